// The fixed functions registered with the host for command handlers and flight-loop objects. The
// host's reference value is the registration's token (ModernRows.h), which leads to the row, its
// owner and the script's refCon.
#pragma once

#include "XPLMProcessing.h"
#include "XPLMUtilities.h"

// callable(command, phase, refCon) answers 1 to let the command go on, 0 to stop it. A command
// whose handler has no enabled owner, or whose call fails, goes on (1).
int SC_CommandHandlerCallback(XPLMCommandRef inCommand, XPLMCommandPhase inPhase, void* inRefcon);
// callable(sinceLastCall, sinceLastFlightLoop, counter, refCon) answers the next interval, as the old
// flight loops do: a loop without an owner stops (0), a disabled owner's loop waits a frame (-1).
float SC_FlightLoopObjectCallback(float inElapsedSinceLastCall, float inElapsedTimeSinceLastFlightLoop, int inCounter,
                                  void* inRefcon);

int CallUserCommandHandlerCallback(XPLMCommandRef inCommand, XPLMCommandPhase inPhase, void* inRefcon);
float CallUserFlightLoopObjectCallback(float inElapsedSinceLastCall, float inElapsedTimeSinceLastFlightLoop,
                                       int inCounter, void* inRefcon);
