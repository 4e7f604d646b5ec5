// Internal to the substitute host: the utilities' state.
#pragma once

#include <string>

namespace simhost {

// What the control API stands on (its SimHost*.h headers declare the same names in simhost).
namespace sim {
void SetPrefsPath(const std::string& path);
std::string PrefsPath();
void ResetUtilities();
void TogglePause();
}  // namespace sim

}  // namespace simhost
