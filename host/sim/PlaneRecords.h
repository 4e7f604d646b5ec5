// Internal to the substitute host, shared with its control API: the aircraft slots and the drawing calls they got.
#pragma once

#include <cstddef>

#include "XPLMDefs.h"
#include "XPLMPlanes.h"

namespace simhost {

constexpr int kAircraftSlots = 20;
constexpr std::size_t kAircraftFileNameBufferSize = 256;
constexpr std::size_t kAircraftPathBufferSize = 512;
constexpr std::size_t kAircraftDrawsKept = 256;

struct AircraftDraw {
    XPLMPluginID plugin = XPLM_NO_PLUGIN_ID;
    int plane = 0;
    float x = 0, y = 0, z = 0, pitch = 0, roll = 0, yaw = 0;
    int fullDraw = 0;
    bool hasState = false;
    XPLMPlaneDrawState_t state{};
};

}  // namespace simhost
