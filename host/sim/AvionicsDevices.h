// Internal to the substitute host's avionics (Avionics.cpp: the devices and the SDK functions,
// AvionicsDrawing.cpp: their screens and popups drawn, AvionicsPopup.cpp: the popup's window and input):
// a device as they keep it.
#pragma once

#include <memory>
#include <vector>

#include "AvionicsRecords.h"
#include "Display.h"
#include "XPLMDisplay.h"

namespace simhost {
namespace avionics {

// The callbacks a device calls, whoever gave them: a registration on a built-in device or the creator.
struct Callbacks {
    XPLMAvionicsCallback_f before = nullptr, after = nullptr;
    XPLMAvionicsMouse_f bezelClick = nullptr, bezelRightClick = nullptr, screenTouch = nullptr, screenRightTouch = nullptr;
    XPLMAvionicsMouseWheel_f bezelScroll = nullptr, screenScroll = nullptr;
    XPLMAvionicsCursor_f bezelCursor = nullptr, screenCursor = nullptr;
    XPLMAvionicsKeyboard_f keyboard = nullptr;
    XPLMAvionicsScreenCallback_f screen = nullptr;
    XPLMAvionicsBezelCallback_f bezel = nullptr;
    XPLMAvionicsBrightness_f brightness = nullptr;
    void* refcon = nullptr;
    XPLMPluginID owner = XPLM_NO_PLUGIN_ID;
};

struct Hook {
    XPLMAvionicsID handle = nullptr;
    XPLMAvionicsID device = nullptr;
    Callbacks callbacks;
};

enum class Part { None, Screen, Bezel };

struct Device {
    AvionicsInfo info;
    Callbacks own;  // a created device's callbacks
    bool needsDrawing = true;
    unsigned int texture = 0;  // its screen's texture, once pictures are drawn
    Part pressed = Part::None, rightPressed = Part::None;
};
using DeviceRef = std::shared_ptr<Device>;

DeviceRef FindDeviceByHandle(const void* handle);
// Callbacks are called while their plugin is enabled.
bool Enabled(XPLMPluginID plugin);
// The callbacks a device calls now (a built-in device's registrations in order, a created device's own).
std::vector<Callbacks> CallbacksOf(const Device& d);
HostWindow* PopupWindow(const Device& d);
void PopupBounds(const Device& d, int* l, int* t, int* r, int* b);
float Rheostat(const Device& d);
float BusVoltsRatio(const Device& d);

// Drawing (AvionicsDrawing.cpp): one device's screen into its texture, its brightness for the frame,
// the popup window's draw callback.
void DrawScreen(Device& d);
void ChooseBrightness(Device& d);
void DeleteTexture(Device& d);
void DrawPopup(XPLMWindowID window, void* refcon);

// The popup (AvionicsPopup.cpp): window units to the bezel's texels, the screen's part of the bezel, the
// window made the first time the popup is shown, and closed with its device.
void ToBezel(const Device& d, int x, int y, int* bx, int* by);
bool OnScreen(const Device& d, int bx, int by);
HostWindow* OpenPopup(Device& d);
void ClosePopup(Device& d);

}  // namespace avionics
}  // namespace simhost
