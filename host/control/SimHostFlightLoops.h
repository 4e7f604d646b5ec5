// Control API of the substitute host: the flight loops plugins registered, as tests inspect them.
#pragma once

#include <vector>

#include "FlightLoopRecords.h"
#include "XPLMDefs.h"
#include "XPLMProcessing.h"

namespace simhost {

// Every registration and flight-loop object, active or not, in the order they were first made.
std::vector<FlightLoopInfo> FlightLoops();
// Only those the host will call again.
std::vector<FlightLoopInfo> ActiveFlightLoops();

}  // namespace simhost
