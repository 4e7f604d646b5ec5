// Internal to the substitute host: the simulator root folder.
#pragma once

#include <cstddef>

namespace simhost {

// Longest root XPLMGetSystemPath reports, trailing "/" included; callers give it buffers of 512 bytes
// or more, so a longer root is refused by SetRoot rather than cut.
constexpr std::size_t kMaxRootLength = 511;

void ResetRoot();

}  // namespace simhost
