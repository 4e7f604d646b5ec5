// The utilities' state: the prefs path, and the pause as its key toggles it.
#include "Utilities.h"

#include "Commands.h"
#include "DataStore.h"
#include "Root.h"

namespace simhost {
namespace {

struct UtilityState {
    std::string prefsPath;  // "" : the default under the root
};

UtilityState& State() {
    static UtilityState state;
    return state;
}

}  // namespace

void sim::SetPrefsPath(const std::string& path) { State().prefsPath = path; }

std::string sim::PrefsPath() {
    return State().prefsPath.empty() ? sim::Root() + "Output/preferences/Set X-Plane.prf" : State().prefsPath;
}

void sim::ResetUtilities() { State() = UtilityState(); }

// Through the simulator's pause command, so that plugins handling the command hear the key too.
void sim::TogglePause() {
    if (XPLMCommandRef command = FindCommand("sim/operation/pause_toggle")) {
        CommandOnce(command);
        return;
    }
    int paused = 0;
    if (sim::GetInt("sim/time/paused", &paused)) sim::SetInt("sim/time/paused", paused == 0 ? 1 : 0);
}

}  // namespace simhost
