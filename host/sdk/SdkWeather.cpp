// XPLMWeather: thin entries over the world's weather (sim/Weather.cpp).
#include "HostSdk.h"
#include "Weather.h"
#include "XPLMWeather.h"

// Forwards weather reading and writing to simhost, by airport id or by latitude and longitude, and
// holds no weather here. Structures and ids are passed as pointers without a null check. An update
// is bracketed by XPLMBeginWeatherUpdate and XPLMEndWeatherUpdate, with the set and erase calls
// between them, but these entries do not enforce that order.
HOST_SDK_API void XPLMGetMETARForAirport(const char* airport_id, XPLMFixedString150_t* outMETAR) {
    HOST_ENTRY();
    simhost::GetMetar(airport_id, outMETAR);
}

HOST_SDK_API int XPLMGetWeatherAtLocation(double latitude, double longitude, double altitude_m,
                                          XPLMWeatherInfo_t* out_info) {
    HOST_ENTRY();
    return simhost::GetWeatherAtLocation(latitude, longitude, altitude_m, out_info);
}

HOST_SDK_API void XPLMBeginWeatherUpdate(void) { HOST_ENTRY(); simhost::BeginWeatherUpdate(); }

// Both flags are handed on as ints, so how a value other than 0 or 1 is read is up to the callee.
HOST_SDK_API void XPLMEndWeatherUpdate(int isIncremental, int updateImmediately) {
    HOST_ENTRY();
    simhost::EndWeatherUpdate(isIncremental, updateImmediately);
}

HOST_SDK_API void XPLMSetWeatherAtLocation(double latitude, double longitude, double ground_altitude_msl,
                                           XPLMWeatherInfo_t* in_info) {
    HOST_ENTRY();
    simhost::SetWeatherAtLocation(latitude, longitude, ground_altitude_msl, in_info);
}

HOST_SDK_API void XPLMEraseWeatherAtLocation(double latitude, double longitude) {
    HOST_ENTRY();
    simhost::EraseWeatherAtLocation(latitude, longitude);
}

HOST_SDK_API void XPLMSetWeatherAtAirport(const char* airport_id, XPLMWeatherInfo_t* in_info) {
    HOST_ENTRY();
    simhost::SetWeatherAtAirport(airport_id, in_info);
}

HOST_SDK_API void XPLMEraseWeatherAtAirport(const char* airport_id) { HOST_ENTRY(); simhost::EraseWeatherAtAirport(airport_id); }
