// The control API of SimHostPlanes.h, over the simulated world.
#include "SimHostPlanes.h"

#include "Planes.h"

namespace simhost {

// Hands every call to the sim function of the same name, passing arguments and results through
// unchanged. The sim:: qualifier matters: without it each name would resolve to the wrapper itself
// and recurse without end.
std::string AircraftModelPath(int plane) { return sim::AircraftModelPath(plane); }
int ActiveAircraftCount() { return sim::ActiveAircraftCount(); }
XPLMPluginID PlanesController() { return sim::PlanesController(); }
std::vector<XPLMPluginID> PlanesWaiting() { return sim::PlanesWaiting(); }
bool AIDisabled(int plane) { return sim::AIDisabled(plane); }
std::vector<AircraftDraw> AircraftDraws() { return sim::AircraftDraws(); }
int AircraftDrawCount() { return sim::AircraftDrawCount(); }
int UserPlaneReinitCount() { return sim::UserPlaneReinitCount(); }
std::string UserAirport() { return sim::UserAirport(); }
// The plugin id is an explicit argument, so the caller chooses on whose behalf the planes are
// requested.
int AcquirePlanesAs(XPLMPluginID plugin, const std::vector<std::string>& aircraft) {
    return sim::AcquirePlanesAs(plugin, aircraft);
}
void ReleasePlanesAs(XPLMPluginID plugin) { sim::ReleasePlanesAs(plugin); }

}  // namespace simhost
