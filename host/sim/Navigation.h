// Internal to the substitute host: navigation state.
#pragma once

namespace simhost {

// Back to the fixture database, an empty FMS and the default GPS destination.
void ResetNavigation();

}  // namespace simhost
