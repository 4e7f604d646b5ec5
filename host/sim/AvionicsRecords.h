// Internal to the substitute host, shared with its control API: the cockpit devices as the host keeps
// them.
#pragma once

#include <string>
#include <vector>

#include "WindowRecords.h"
#include "XPLMDefs.h"
#include "XPLMDisplay.h"

namespace simhost {

// Created devices' ids (no spaces) are at most this many bytes.
constexpr std::size_t kMaxAvionicsIdLength = 64;
// A created device's screen and bezel sides, in texels.
constexpr int kMaxAvionicsSide = 4096;
// The nominal voltage of the bus the aircraft's devices are on.
constexpr float kAvionicsBusVolts = 28.0f;

struct AvionicsInfo {
    XPLMAvionicsID handle = nullptr;  // the device's own handle (XPLMGetAvionicsHandle's, or the created one)
    std::string id;                   // "G1000_PFD_1" for a built-in device, the creator's id otherwise
    std::string name;
    bool builtIn = false;
    XPLMDeviceID deviceId = -1;  // built-in devices only
    XPLMPluginID owner = XPLM_PLUGIN_XPLANE;
    int screenWidth = 0, screenHeight = 0, bezelWidth = 0, bezelHeight = 0, screenOffsetX = 0, screenOffsetY = 0;
    bool drawOnDemand = false;
    bool bound = false;  // the user's aircraft uses it
    float brightness = 1.0f;  // the rheostat, 0..1
    float shownBrightness = 1.0f;  // what the brightness callback (or the rheostat) chose at the last frame
    int hooks = 0;            // registrations of callbacks on a built-in device
    int screenDraws = 0;      // frames its screen was drawn (by the device's drawing or the hooks)
    int simulatorDraws = 0;   // of those, frames the simulator drew a built-in screen itself
    int simulatorClicks = 0;  // clicks on a built-in device no callback consumed
    bool popupVisible = false, poppedOut = false, keyboardFocus = false;
    int left = 0, top = 0, right = 0, bottom = 0;          // the popup, global boxels
    int osLeft = 0, osTop = 0, osRight = 0, osBottom = 0;  // the popped-out window, OS pixels
    XPLMWindowID popupWindow = nullptr;  // the window the popup is shown in, once it was shown
    std::vector<ScreenTextLine> text;    // what its screen drew at the last frame, in texels
};

}  // namespace simhost
