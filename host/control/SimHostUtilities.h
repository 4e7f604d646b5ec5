// Control API of the substitute host's utilities: the prefs path.
//
// Speech (XPLMSpeakString), command keys and buttons, simulated key presses and scenery reloads are
// written to the host log, one line each: "Speak: TEXT", "Command key stroke: N", "Command button
// press: N", "Command button release: N", "Simulated key press: TYPE KEY", "Scenery reloaded".
// The pause key (xplm_key_pause) and the pause button (xplm_joy_pause) also toggle the pause (TogglePause).
#pragma once

#include <string>

namespace simhost {

// XPLMGetVersions reports the chosen simulator version's numbers (SimHostVersion.h) with host
// xplm_Host_XPlane; the language is English.

// What XPLMGetPrefsPath reports: by default ROOT/Output/preferences/Set X-Plane.prf; a test may set
// another text (a path with ":" separators, as older hosts gave). "" restores the default.
void SetPrefsPath(const std::string& path);
std::string PrefsPath();

void ResetUtilities();
// As the simulator's pause key: runs the command sim/operation/pause_toggle once (its handlers hear it;
// the simulator's handling turns sim/time/paused from 0 to 1 or back).
void TogglePause();

}  // namespace simhost
