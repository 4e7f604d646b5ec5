// Internal to the substitute host: placing the user's aircraft (XPLMPlaceUserAtLocation) and starting
// or changing a flight from its JSON description (XPLMInitFlight, XPLMUpdateFlight).
#pragma once

#include <string>

#include "XPLMDefs.h"
#include "XPLMPlanes.h"

namespace simhost {

// What the last flight the host started is (for tests and the host log): its aircraft and start.
struct FlightState {
    int flights = 0;  // started since the host's reset
    std::string aircraft, livery, start;
};
FlightState CurrentFlight();
void ResetFlights();

// Puts the user's aircraft there, never below the ground: position items follow from the next frame,
// the attitude and the velocities along the heading at once, the engine running.
void PlaceUser(double latitude, double longitude, double elevation, double heading, double speed);

// What the SDK functions do, for the calling plugin.
void PlaceUserAtLocation(double latitude, double longitude, float elevation, float heading, float speed);
XPLMInitResult InitFlight(const char* json);
XPLMInitResult UpdateFlight(const char* json);

}  // namespace simhost
