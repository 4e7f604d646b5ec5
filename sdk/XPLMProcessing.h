// Our own declarations of the host SDK's processing interface: elapsed time and flight loops.
#pragma once

#include "XPLMDefs.h"

XPLM_BEGIN_DECLS

// Called by the host on its flight loop; the result is the next interval: above 0 seconds, below 0 a
// number of flight loops, 0 stops the callback.
typedef float (*XPLMFlightLoop_f)(float inElapsedSinceLastCall, float inElapsedTimeSinceLastFlightLoop,
                                  int inCounter, void* inRefcon);

XPLM_END_DECLS
