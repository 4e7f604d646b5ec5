// XPLMPlanes' placing and flights: thin entries over sim/Flights.cpp.
#include "Flights.h"
#include "HostSdk.h"
#include "XPLMPlanes.h"

// Passes a position for the user's aircraft, or JSON text that starts or updates a flight,
// straight to simhost after HOST_ENTRY, with no range check or parsing here.
HOST_SDK_API void XPLMPlaceUserAtLocation(double latitudeDegrees, double longitudeDegrees, float elevationMetersMSL,
                                          float headingDegreesTrue, float speedMetersPerSecond) {
    HOST_ENTRY();
    simhost::PlaceUserAtLocation(latitudeDegrees, longitudeDegrees, elevationMetersMSL, headingDegreesTrue,
                                 speedMetersPerSecond);
}

// Null or malformed inJsonData is not caught here; the callee's XPLMInitResult is the plugin's
// answer.
HOST_SDK_API XPLMInitResult XPLMInitFlight(char const* inJsonData) { HOST_ENTRY(); return simhost::InitFlight(inJsonData); }

HOST_SDK_API XPLMInitResult XPLMUpdateFlight(char const* inJsonData) { HOST_ENTRY(); return simhost::UpdateFlight(inJsonData); }
