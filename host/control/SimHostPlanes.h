// Control API of the substitute host's aircraft: the user's plane and the other planes, which one
// plugin at a time may take over.
//
// There are 20 plane slots; slot 0 is the user's aircraft. At start the user flies a fixture model
// and planes 1 to 3 carry fixture AI models (paths under the simulator root; the files need not
// exist), with 4 planes active and no plugin in control.
//
// Acquiring: the first plugin to call XPLMAcquirePlanes gets the planes (answer 1) and its list of
// models is loaded into planes 1, 2, ... (an empty text leaves a plane alone; at most 19 entries are
// read, the last slots' worth). A plugin that already holds them asks again with the same answer: the
// host keeps one acquisition per plugin. Any other plugin is refused (answer 0) and waits, keeping the
// callback it gave last. When the holder releases the planes (or is unloaded) AI control comes back to
// every plane and the waiting plugins' callbacks are called in the order they asked, until one of them
// acquires the planes.
//
// Placing the user at an airport of the navigation database puts the user's position items there
// (latitude, longitude, elevation of the airport, speeds 0); an unknown airport is logged and ignored.
//
// Only the holder may set the active count (1 to 20) and load models into planes 1 to 19; other
// callers are ignored with a line in the host log. Texts are written to the caller's buffers cut to
// the SDK's documented sizes: file names to 256 bytes, paths to 512 bytes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "PlaneRecords.h"
#include "XPLMDefs.h"
#include "XPLMPlanes.h"

namespace simhost {

// The model of a plane as XPLMGetNthAircraftModel reports its path ("" for an empty slot or an index
// outside the slots); relative paths are under the simulator root.
std::string AircraftModelPath(int plane);
int ActiveAircraftCount();
// The plugin holding the planes, or XPLM_NO_PLUGIN_ID.
XPLMPluginID PlanesController();
// Plugins refused the planes and waiting for them, in the order they asked.
std::vector<XPLMPluginID> PlanesWaiting();
bool AIDisabled(int plane);
// The latest XPLMDrawAircraft calls (up to kAircraftDrawsKept), oldest first, and the count of all.
std::vector<AircraftDraw> AircraftDraws();
int AircraftDrawCount();
int UserPlaneReinitCount();
// The airport code the user was last placed at ("" when never).
std::string UserAirport();

// Acquires or releases the planes on behalf of a plugin (for instance a traffic plugin a test stands
// in for), as that plugin's own SDK calls would; such a plugin is never called back.
int AcquirePlanesAs(XPLMPluginID plugin, const std::vector<std::string>& aircraft);
void ReleasePlanesAs(XPLMPluginID plugin);

}  // namespace simhost
