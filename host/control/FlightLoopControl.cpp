// The control API of SimHostFlightLoops.h, over the simulated world.
#include "SimHostFlightLoops.h"

#include "FlightLoops.h"

namespace simhost {

std::vector<FlightLoopInfo> FlightLoops() { return sim::FlightLoops(); }
std::vector<FlightLoopInfo> ActiveFlightLoops() { return sim::ActiveFlightLoops(); }

}  // namespace simhost
