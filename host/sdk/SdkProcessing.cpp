// XPLMProcessing: thin entries over the flight-loop scheduler (sim/FlightLoops.cpp) and the frame clock.
#include "FlightLoops.h"
#include "HostSdk.h"

// Gives plugins the host's time and frame count and schedules their flight loops. A loop is
// registered in one of two ways: the older calls name it by callback and refcon, the newer ones by
// the id XPLMCreateFlightLoop returns.
HOST_SDK_API float XPLMGetElapsedTime(void) { HOST_ENTRY(); return simhost::GetElapsedTime(); }

HOST_SDK_API int XPLMGetCycleNumber(void) { HOST_ENTRY(); return simhost::GetCycleNumber(); }

HOST_SDK_API void XPLMRegisterFlightLoopCallback(XPLMFlightLoop_f inFlightLoop, float inInterval, void* inRefcon) {
    HOST_ENTRY();
    simhost::RegisterFlightLoopCallback(inFlightLoop, inInterval, inRefcon);
}

HOST_SDK_API void XPLMUnregisterFlightLoopCallback(XPLMFlightLoop_f inFlightLoop, void* inRefcon) {
    HOST_ENTRY();
    simhost::UnregisterFlightLoopCallback(inFlightLoop, inRefcon);
}

// Callback and refcon have to be those given at registering, as they are the loop's only name
// here.
HOST_SDK_API void XPLMSetFlightLoopCallbackInterval(XPLMFlightLoop_f inFlightLoop, float inInterval,
                                                    int inRelativeToNow, void* inRefcon) {
    HOST_ENTRY();
    simhost::SetFlightLoopCallbackInterval(inFlightLoop, inInterval, inRelativeToNow, inRefcon);
}

HOST_SDK_API XPLMFlightLoopID XPLMCreateFlightLoop(XPLMCreateFlightLoop_t* inParams) {
    HOST_ENTRY();
    return simhost::CreateFlightLoop(inParams);
}

HOST_SDK_API void XPLMDestroyFlightLoop(XPLMFlightLoopID inFlightLoopID) {
    HOST_ENTRY();
    simhost::DestroyFlightLoop(inFlightLoopID);
}

// The counterpart of XPLMSetFlightLoopCallbackInterval for loops that have an id.
HOST_SDK_API void XPLMScheduleFlightLoop(XPLMFlightLoopID inFlightLoopID, float inInterval, int inRelativeToNow) {
    HOST_ENTRY();
    simhost::ScheduleFlightLoop(inFlightLoopID, inInterval, inRelativeToNow);
}
