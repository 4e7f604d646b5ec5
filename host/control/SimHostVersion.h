// Control API of the substitute host: the simulator version it stands in for (simhost --sim-version).
//
//   12 (the default): X-Plane 12.4.1 with SDK 4.3.0 (XPLMGetVersions: 12410, 430). It draws with Vulkan:
//      the legacy 3-D phases (xplm_Phase_FirstScene to xplm_Phase_LastScene) are never called; the
//      modern 3-D phase and the cockpit phases are. Features: XPLM_USE_NATIVE_PATHS,
//      XPLM_USE_NATIVE_WIDGET_WINDOWS, XPLM_WANTS_DATAREF_NOTIFICATIONS.
//   11: X-Plane 11.55 with SDK 3.0.3 (11550, 303), drawing with OpenGL: every phase is called, the
//      legacy 3-D ones too. Features: XPLM_WANTS_REFLECTIONS, XPLM_USE_NATIVE_PATHS,
//      XPLM_USE_NATIVE_WIDGET_WINDOWS.
// Neither calls the map phases (the host shows no map). A draw callback registered for a phase the
// chosen version never calls is accepted, and the registration writes one line to the host log:
// "Draw callback for phase N (NAME): X-Plane 12 never calls this phase".
#pragma once
#include "VersionRecords.h"

namespace simhost {

// 11 or 12; false (and nothing changes) for another number. Choose before plugins load.
bool SetSimVersion(int major);
int SimVersion();

}  // namespace simhost
