// Internal to the substitute host, shared with its control API: the flight loops plugins registered.
#pragma once

#include "XPLMDefs.h"
#include "XPLMProcessing.h"

namespace simhost {

struct FlightLoopInfo {
    XPLMPluginID plugin = XPLM_NO_PLUGIN_ID;  // the plugin that registered it
    XPLMFlightLoop_f callback = nullptr;
    void* refcon = nullptr;
    bool active = false;         // false once an interval of 0 stopped it
    bool countsFrames = false;   // the interval was a number of frames (below 0)
    double nextCallTime = 0.0;   // simulated seconds of the next call (for frame counts: estimated)
    int nextCallFrame = 0;       // frame of the next call, when it counts frames
    int calls = 0;               // times the host has called it
    float lastResult = 0.0f;     // what its last call answered
    XPLMFlightLoopID object = nullptr;  // the handle of a loop made with XPLMCreateFlightLoop, else null
    XPLMFlightLoopPhaseType phase = xplm_FlightLoop_Phase_BeforeFlightModel;
};

}  // namespace simhost
