// Internal to the substitute host, shared with its control API: the simulator version a run starts with.
#pragma once

namespace simhost {

constexpr int kDefaultSimVersion = 12;

}  // namespace simhost
