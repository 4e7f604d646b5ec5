// Control API of the substitute host's utilities: the prefs path and the fixed versions.
//
// Speech (XPLMSpeakString), command keys and buttons and scenery reloads are written to the host log,
// one line each: "Speak: TEXT", "Command key stroke: N", "Command button press: N",
// "Command button release: N", "Scenery reloaded".
#pragma once

#include <string>

namespace simhost {

// The versions XPLMGetVersions reports (simulator 12.1.0, SDK 4.1.1), with host xplm_Host_XPlane; the
// language is English.
constexpr int kSimulatorVersion = 12100;
constexpr int kSdkVersion = 411;

// What XPLMGetPrefsPath reports: by default ROOT/Output/preferences/Set X-Plane.prf; a test may set
// another text (a path with ":" separators, as older hosts gave). "" restores the default.
void SetPrefsPath(const std::string& path);
std::string PrefsPath();

void ResetUtilities();

}  // namespace simhost
