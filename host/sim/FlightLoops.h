// Internal to the substitute host: the flight-loop scheduler.
#pragma once

#include <vector>

#include "FlightLoopRecords.h"

#include "XPLMDefs.h"
#include "XPLMProcessing.h"

namespace simhost {

// The frame's flight-loop stage: calls every active flight loop that is due, those before the flight
// model (the old registrations among them) first, then those after it.
void RunFlightLoops(double elapsedSeconds, int frame);
// Drops what a plugin registered (its code may be unmapped next).
void ForgetPluginFlightLoops(XPLMPluginID plugin);
void ResetFlightLoops();

// What the SDK functions do, for the calling plugin (CurrentPlugin).
float GetElapsedTime();
int GetCycleNumber();
void RegisterFlightLoopCallback(XPLMFlightLoop_f inFlightLoop, float inInterval, void* inRefcon);
void UnregisterFlightLoopCallback(XPLMFlightLoop_f inFlightLoop, void* inRefcon);
void SetFlightLoopCallbackInterval(XPLMFlightLoop_f inFlightLoop, float inInterval, int inRelativeToNow,
                                   void* inRefcon);
// Flight-loop objects: made unscheduled; null for a missing structure, a structure smaller than its
// fields, an unknown phase or no callback.
XPLMFlightLoopID CreateFlightLoop(const XPLMCreateFlightLoop_t* inParams);
void DestroyFlightLoop(XPLMFlightLoopID inFlightLoopID);
void ScheduleFlightLoop(XPLMFlightLoopID inFlightLoopID, float inInterval, int inRelativeToNow);

// What the control API stands on (its SimHost*.h headers declare the same names in simhost).
namespace sim {
std::vector<FlightLoopInfo> FlightLoops();
std::vector<FlightLoopInfo> ActiveFlightLoops();
}  // namespace sim

}  // namespace simhost
