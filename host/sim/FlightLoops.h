// Internal to the substitute host: the flight-loop scheduler.
#pragma once

#include "XPLMDefs.h"

namespace simhost {

// The frame's flight-loop stage: calls every active flight loop that is due.
void RunFlightLoops(double elapsedSeconds, int frame);
// Drops what a plugin registered (its code may be unmapped next).
void ForgetPluginFlightLoops(XPLMPluginID plugin);
void ResetFlightLoops();

}  // namespace simhost
