// XPLMPlanes: thin entries over the aircraft (sim/Planes.cpp).
#include "HostSdk.h"
#include "Planes.h"

// Lets plugins load and place the user's aircraft, and count, take over, change and draw the other
// planes. Control of those planes is a shared resource, asked for with XPLMAcquirePlanes and given
// back with XPLMReleasePlanes; who holds it is tracked by the host's aircraft code and not here.
HOST_SDK_API void XPLMSetUsersAircraft(const char* inAircraftPath) { HOST_ENTRY(); simhost::SetUsersAircraft(inAircraftPath); }

HOST_SDK_API void XPLMPlaceUserAtAirport(const char* inAirportCode) { HOST_ENTRY(); simhost::PlaceUserAtAirport(inAirportCode); }

HOST_SDK_API void XPLMCountAircraft(int* outTotalAircraft, int* outActiveAircraft, XPLMPluginID* outController) {
    HOST_ENTRY();
    simhost::CountAircraft(outTotalAircraft, outActiveAircraft, outController);
}

HOST_SDK_API void XPLMGetNthAircraftModel(int inIndex, char* outFileName, char* outPath) {
    HOST_ENTRY();
    simhost::GetNthAircraftModel(inIndex, outFileName, outPath);
}

// The callback and its refcon go along so that a plugin that is refused now can be told when the
// planes become free.
HOST_SDK_API int XPLMAcquirePlanes(char** inAircraft, XPLMPlanesAvailable_f inCallback, void* inRefcon) {
    HOST_ENTRY();
    return simhost::AcquirePlanes(inAircraft, inCallback, inRefcon);
}

HOST_SDK_API void XPLMReleasePlanes(void) { HOST_ENTRY(); simhost::ReleasePlanes(); }

HOST_SDK_API void XPLMSetActiveAircraftCount(int inCount) { HOST_ENTRY(); simhost::SetActiveAircraftCount(inCount); }

HOST_SDK_API void XPLMSetAircraftModel(int inIndex, const char* inAircraftPath) {
    HOST_ENTRY();
    simhost::SetAircraftModel(inIndex, inAircraftPath);
}

HOST_SDK_API void XPLMDisableAIForPlane(int inPlaneIndex) { HOST_ENTRY(); simhost::DisableAIForPlane(inPlaneIndex); }

HOST_SDK_API void XPLMDrawAircraft(int inPlaneIndex, float inX, float inY, float inZ, float inPitch, float inRoll,
                                   float inYaw, int inFullDraw, XPLMPlaneDrawState_t* inDrawStateInfo) {
    HOST_ENTRY();
    // Position and attitude are six floats in a row, so a swapped pair would compile and draw the
    // plane in the wrong place or attitude.
    simhost::DrawAircraft(inPlaneIndex, inX, inY, inZ, inPitch, inRoll, inYaw, inFullDraw, inDrawStateInfo);
}

HOST_SDK_API void XPLMReinitUsersPlane(void) { HOST_ENTRY(); simhost::ReinitUsersPlane(); }
