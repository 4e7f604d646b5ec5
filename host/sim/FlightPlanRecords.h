// Internal to the substitute host, shared with its control API: the flight plans as the host keeps them.
#pragma once

#include <string>
#include <vector>

#include "NavigationRecords.h"

namespace simhost {

// Plans 0 to 5 (XPLMNavFlightPlan): the pilot's and the co-pilot's primary, approach and temporary
// plans. The host's aircraft has every one of them; the legacy FMS calls act on the pilot's primary.
constexpr int kFlightPlanCount = 6;
// The AIRAC cycle written into saved flight-plan files.
constexpr const char* kFlightPlanCycle = "2501";

struct FlightPlanInfo {
    std::vector<FmsEntry> entries;  // up to the last entry in use (empty ones inside it included)
    int displayed = 0;
    int destination = 0;
    // A direct-to flies to the destination from where the aircraft was when it was set.
    bool directTo = false;
    double directFromLatitude = 0.0, directFromLongitude = 0.0;
};

}  // namespace simhost
