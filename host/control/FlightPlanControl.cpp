// The control API of SimHostFlightPlans.h, over the simulated world.
#include "SimHostFlightPlans.h"

#include "FlightPlans.h"

namespace simhost {

FlightPlanInfo FlightPlan(int plan) { return sim::FlightPlan(plan); }
std::string FlightPlanText(int device) { return sim::FlightPlanText(device); }
bool LoadFlightPlanText(int device, const std::string& text, std::string* error) {
    return sim::LoadFlightPlanText(device, text, error);
}

}  // namespace simhost
