// Internal to the substitute host: frame state.
#pragma once

namespace simhost {

void ResetFrames();

}  // namespace simhost
