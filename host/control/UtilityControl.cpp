// The control API of SimHostUtilities.h, over the simulated world.
#include "SimHostUtilities.h"

#include "Utilities.h"

namespace simhost {

void SetPrefsPath(const std::string& path) { sim::SetPrefsPath(path); }
std::string PrefsPath() { return sim::PrefsPath(); }
void ResetUtilities() { sim::ResetUtilities(); }
void TogglePause() { sim::TogglePause(); }

}  // namespace simhost
