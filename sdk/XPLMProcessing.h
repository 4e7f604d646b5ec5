// Our own declarations of the host SDK's processing interface: elapsed time and flight loops.
#pragma once

#include "XPLMDefs.h"

XPLM_BEGIN_DECLS

// Called by the host on its flight loop; the result is the next interval: above 0 seconds, below 0 a
// number of flight loops, 0 stops the callback.
typedef float (*XPLMFlightLoop_f)(float inElapsedSinceLastCall, float inElapsedTimeSinceLastFlightLoop,
                                  int inCounter, void* inRefcon);

// Seconds since the simulator started, and the number of its frames so far.
XPLM_API float XPLMGetElapsedTime(void);
XPLM_API int XPLMGetCycleNumber(void);
// A flight loop is named by (callback, refcon); registering the pair again sets its interval anew.
XPLM_API void XPLMRegisterFlightLoopCallback(XPLMFlightLoop_f inFlightLoop, float inInterval, void* inRefcon);
XPLM_API void XPLMUnregisterFlightLoopCallback(XPLMFlightLoop_f inFlightLoop, void* inRefcon);
// The interval counts from now when inRelativeToNow is nonzero, else from the callback's last call.
XPLM_API void XPLMSetFlightLoopCallbackInterval(XPLMFlightLoop_f inFlightLoop, float inInterval,
                                                int inRelativeToNow, void* inRefcon);

// ---- flight-loop objects -------------------------------------------------------------------------
#if defined(XPLM210)
typedef void* XPLMFlightLoopID;
typedef int XPLMFlightLoopPhaseType;
enum { xplm_FlightLoop_Phase_BeforeFlightModel = 0, xplm_FlightLoop_Phase_AfterFlightModel = 1 };

// structSize is the size of the structure the caller compiled against.
typedef struct {
    int structSize;
    XPLMFlightLoopPhaseType phase;
    XPLMFlightLoop_f callbackFunc;
    void* refcon;
} XPLMCreateFlightLoop_t;

// The loop starts unscheduled.
XPLM_API XPLMFlightLoopID XPLMCreateFlightLoop(XPLMCreateFlightLoop_t* inParams);
XPLM_API void XPLMDestroyFlightLoop(XPLMFlightLoopID inFlightLoopID);
// inInterval above 0: seconds, below 0: frames, 0: not scheduled; counted from now when
// inRelativeToNow is nonzero, else from the loop's last call (or its creation).
XPLM_API void XPLMScheduleFlightLoop(XPLMFlightLoopID inFlightLoopID, float inInterval, int inRelativeToNow);
#endif

XPLM_END_DECLS
