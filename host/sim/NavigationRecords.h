// Internal to the substitute host, shared with its control API: the navigation database's and the FMS's records.
#pragma once

#include <cstddef>
#include <string>

#include "XPLMNavigation.h"

namespace simhost {

constexpr int kFmsEntryCount = 100;
constexpr std::size_t kNavIdBufferSize = 32;
constexpr std::size_t kNavNameBufferSize = 256;
constexpr std::size_t kFmsIdBufferSize = 256;

struct NavAid {
    XPLMNavType type = xplm_Nav_Unknown;
    std::string id;
    std::string name;
    float latitude = 0.0f;
    float longitude = 0.0f;
    float height = 0.0f;
    int frequency = 0;
    float heading = 0.0f;
    bool inRegion = true;  // inside the loaded scenery region (the region flag)
};

struct FmsEntry {
    XPLMNavType type = xplm_Nav_Unknown;  // xplm_Nav_Unknown: the entry is not in use
    std::string id;
    XPLMNavRef ref = XPLM_NAV_NOT_FOUND;  // XPLM_NAV_NOT_FOUND for lat/lon entries
    int altitude = 0;                      // feet
    float latitude = 0.0f;
    float longitude = 0.0f;
};

}  // namespace simhost
