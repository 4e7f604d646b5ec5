// Internal to the substitute host: the simulator root folder.
#pragma once

#include <string>

#include <cstddef>

namespace simhost {

// Longest root XPLMGetSystemPath reports, trailing "/" included; callers give it buffers of 512 bytes
// or more, so a longer root is refused by SetRoot rather than cut.
constexpr std::size_t kMaxRootLength = 511;

void ResetRoot();

// What the control API stands on (its SimHost*.h headers declare the same names in simhost).
namespace sim {
bool SetRoot(const std::string& dir, std::string* error);
std::string Root();
}  // namespace sim

}  // namespace simhost
