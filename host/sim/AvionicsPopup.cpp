// A cockpit device's popup: a modern window the host owns, so it takes part in the z-order, the mouse,
// the keyboard focus, popping out and moving like any window; its input goes to the device's callbacks
// in the device's texels (see SimHostAvionics.h).
#include <cmath>
#include <cstring>

#include "AvionicsDevices.h"
#include "Plugins.h"

namespace simhost {
namespace avionics {
namespace {

DeviceRef PopupDevice(void* refcon) { return FindDeviceByHandle(refcon); }

}  // namespace

// Window units to the bezel's texels (the popup may be drawn larger or smaller than the device).
void ToBezel(const Device& d, int x, int y, int* bx, int* by) {
    int l, t, r, b;
    PopupBounds(d, &l, &t, &r, &b);
    const double sx = r > l ? static_cast<double>(d.info.bezelWidth) / (1LL * r - l) : 1.0;
    const double sy = t > b ? static_cast<double>(d.info.bezelHeight) / (1LL * t - b) : 1.0;
    *bx = static_cast<int>(std::floor((1LL * x - l) * sx));
    *by = static_cast<int>(std::floor((1LL * y - b) * sy));
}

bool OnScreen(const Device& d, int bx, int by) {
    return bx >= d.info.screenOffsetX && bx < d.info.screenOffsetX + d.info.screenWidth && by >= d.info.screenOffsetY &&
           by < d.info.screenOffsetY + d.info.screenHeight;
}

namespace {

// One mouse event on the popup: the part a press began on gets the drag and the release too. A built-in
// device's hooks are asked in registration order until one consumes it; what none consumes is the
// simulator's (counted).
int PopupMouse(void* refcon, int x, int y, XPLMMouseStatus status, bool right) {
    DeviceRef d = PopupDevice(refcon);
    if (!d) return 1;
    int bx, by;
    ToBezel(*d, x, y, &bx, &by);
    Part& pressed = right ? d->rightPressed : d->pressed;
    if (status == xplm_MouseDown) pressed = OnScreen(*d, bx, by) ? Part::Screen : Part::Bezel;
    const Part part = pressed;
    if (status == xplm_MouseUp) pressed = Part::None;
    if (part == Part::None) return 1;
    if (part == Part::Screen) bx -= d->info.screenOffsetX, by -= d->info.screenOffsetY;
    bool consumed = false;
    for (const Callbacks& c : CallbacksOf(*d)) {
        XPLMAvionicsMouse_f f = part == Part::Screen ? (right ? c.screenRightTouch : c.screenTouch)
                                                     : (right ? c.bezelRightClick : c.bezelClick);
        if (!f) continue;
        PluginCall call(c.owner);
        if (f(bx, by, status, c.refcon)) {
            consumed = true;
            break;
        }
    }
    if (!consumed && d->info.builtIn && status == xplm_MouseDown) ++d->info.simulatorClicks;
    return 1;
}

int PopupClick(XPLMWindowID, int x, int y, XPLMMouseStatus status, void* refcon) { return PopupMouse(refcon, x, y, status, false); }
int PopupRightClick(XPLMWindowID, int x, int y, XPLMMouseStatus status, void* refcon) {
    return PopupMouse(refcon, x, y, status, true);
}

int PopupWheel(XPLMWindowID, int x, int y, int wheel, int clicks, void* refcon) {
    DeviceRef d = PopupDevice(refcon);
    if (!d) return 1;
    int bx, by;
    ToBezel(*d, x, y, &bx, &by);
    const bool screen = OnScreen(*d, bx, by);
    if (screen) bx -= d->info.screenOffsetX, by -= d->info.screenOffsetY;
    for (const Callbacks& c : CallbacksOf(*d)) {
        XPLMAvionicsMouseWheel_f f = screen ? c.screenScroll : c.bezelScroll;
        if (!f) continue;
        PluginCall call(c.owner);
        if (f(bx, by, wheel, clicks, c.refcon)) break;
    }
    return 1;
}

XPLMCursorStatus PopupCursor(XPLMWindowID, int x, int y, void* refcon) {
    DeviceRef d = PopupDevice(refcon);
    if (!d) return xplm_CursorDefault;
    int bx, by;
    ToBezel(*d, x, y, &bx, &by);
    const bool screen = OnScreen(*d, bx, by);
    if (screen) bx -= d->info.screenOffsetX, by -= d->info.screenOffsetY;
    for (const Callbacks& c : CallbacksOf(*d)) {
        XPLMAvionicsCursor_f f = screen ? c.screenCursor : c.bezelCursor;
        if (!f) continue;
        PluginCall call(c.owner);
        const XPLMCursorStatus status = f(bx, by, c.refcon);
        if (status != xplm_CursorDefault) return status;
    }
    return xplm_CursorDefault;
}

void PopupKey(XPLMWindowID, char key, XPLMKeyFlags flags, char virtualKey, void* refcon, int losingFocus) {
    DeviceRef d = PopupDevice(refcon);
    if (!d) return;
    for (const Callbacks& c : CallbacksOf(*d)) {
        if (!c.keyboard) continue;
        PluginCall call(c.owner);
        // A losing-focus call goes to every keyboard callback; a key stops at the first that consumes it.
        if (c.keyboard(key, flags, virtualKey, c.refcon, losingFocus) && !losingFocus) break;
    }
}

}  // namespace

// The popup's window, made the first time the popup is shown; the host owns it.
HostWindow* OpenPopup(Device& d) {
    if (HostWindow* w = PopupWindow(d)) return w;
    XPLMCreateWindow_t params;
    std::memset(&params, 0, sizeof params);
    params.structSize = sizeof params;
    params.left = d.info.left;
    params.top = d.info.top;
    params.right = d.info.right;
    params.bottom = d.info.bottom;
    params.visible = 0;
    params.drawWindowFunc = DrawPopup;
    params.handleMouseClickFunc = PopupClick;
    params.handleKeyFunc = PopupKey;
    params.handleCursorFunc = PopupCursor;
    params.handleMouseWheelFunc = PopupWheel;
    params.refcon = d.info.handle;
    params.decorateAsFloatingWindow = xplm_WindowDecorationRoundRectangle;
    params.layer = xplm_WindowLayerFloatingWindows;
    params.handleRightClickFunc = PopupRightClick;
    PluginCall asSimulator(XPLM_PLUGIN_XPLANE);
    d.info.popupWindow = CreateWindowEx(&params);
    SetWindowTitle(d.info.popupWindow, d.info.name.c_str());
    return PopupWindow(d);
}

void ClosePopup(Device& d) {
    XPLMWindowID window = d.info.popupWindow;
    d.info.popupWindow = nullptr;
    if (window) DestroyWindow(window);
}

}  // namespace avionics
}  // namespace simhost
