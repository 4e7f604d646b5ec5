// Internal to the substitute host: placing the user's aircraft (XPLMPlaceUserAtLocation) and starting
// or changing a flight from its JSON description (XPLMInitFlight, XPLMUpdateFlight).
#pragma once

#include <string>

#include "XPLMDefs.h"
#include "XPLMPlanes.h"
#include "WorldRecords.h"

namespace simhost {

namespace sim {
FlightState CurrentFlight();
}  // namespace sim
void ResetFlights();

// Puts the user's aircraft there, never below the ground: position items follow from the next frame,
// the attitude and the velocities along the heading at once, the engine running.
void PlaceUser(double latitude, double longitude, double elevation, double heading, double speed);

// What the SDK functions do, for the calling plugin.
void PlaceUserAtLocation(double latitude, double longitude, float elevation, float heading, float speed);
XPLMInitResult InitFlight(const char* json);
XPLMInitResult UpdateFlight(const char* json);

}  // namespace simhost
