// The cockpit's devices: the simulator's own (found by their device ids, each with a screen the host
// draws every frame it is used) and the ones plugins create (their screens drawn by the plugin into a
// texture of their own), with the SDK functions over them. Drawing is in AvionicsDrawing.cpp, the popup's
// window in AvionicsPopup.cpp. See SimHostAvionics.h.
#include "Avionics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "AvionicsDevices.h"
#include "CallerBuffers.h"
#include "DataStore.h"
#include "Desktop.h"
#include "Display.h"
#include "FailedEvents.h"
#include "Handles.h"
#include "HostLog.h"
#include "PluginRecords.h"
#include "Plugins.h"
#include "ScreenText.h"

namespace simhost {
namespace avionics {
namespace {

// ---- the simulator's own devices -------------------------------------------------------------------

struct BuiltIn {
    // This is not the row's position: the ids run from 0 to 19 and then jump to 24, so a device is
    // looked up by comparing this value.
    XPLMDeviceID id;
    const char* key;   // the id string the host reports it by
    const char* name;  // the popup's title
    // The offsets place the screen inside the bezel. For the GNS 430, 120 + 240 = 360 of 480
    // leaves 120 texels on the far side, and 32 + 128 = 160 of 192 leaves 32.
    int screenWidth, screenHeight, bezelWidth, bezelHeight, offsetX, offsetY;
    bool bound;  // the user's aircraft (a G1000 single) has it
};

// Screen and bezel sizes in texels, made up but in the proportions of the instruments.
constexpr BuiltIn kBuiltIns[] = {
    {0, "GNS430_1", "GNS 430 1", 240, 128, 480, 192, 120, 32, false},
    {1, "GNS430_2", "GNS 430 2", 240, 128, 480, 192, 120, 32, false},
    {2, "GNS530_1", "GNS 530 1", 320, 240, 560, 320, 120, 40, false},
    {3, "GNS530_2", "GNS 530 2", 320, 240, 560, 320, 120, 40, false},
    {4, "CDU739_1", "CDU 1", 320, 280, 400, 560, 40, 240, false},
    {5, "CDU739_2", "CDU 2", 320, 280, 400, 560, 40, 240, false},
    {6, "G1000_PFD_1", "G1000 PFD 1", 640, 480, 800, 560, 80, 40, true},
    {7, "G1000_MFD", "G1000 MFD", 640, 480, 800, 560, 80, 40, true},
    {8, "G1000_PFD_2", "G1000 PFD 2", 640, 480, 800, 560, 80, 40, false},
    {9, "CDU815_1", "Primus CDU 1", 320, 280, 400, 560, 40, 240, false},
    {10, "CDU815_2", "Primus CDU 2", 320, 280, 400, 560, 40, 240, false},
    {11, "Primus_PFD_1", "Primus PFD 1", 480, 640, 560, 720, 40, 40, false},
    {12, "Primus_PFD_2", "Primus PFD 2", 480, 640, 560, 720, 40, 40, false},
    {13, "Primus_MFD_1", "Primus MFD 1", 480, 640, 560, 720, 40, 40, false},
    {14, "Primus_MFD_2", "Primus MFD 2", 480, 640, 560, 720, 40, 40, false},
    {15, "Primus_MFD_3", "Primus MFD 3", 480, 640, 560, 720, 40, 40, false},
    {16, "Primus_RMU_1", "Primus RMU 1", 320, 320, 400, 400, 40, 40, false},
    {17, "Primus_RMU_2", "Primus RMU 2", 320, 320, 400, 400, 40, 40, false},
    {18, "MCDU_1", "MCDU 1", 320, 280, 400, 560, 40, 240, false},
    {19, "MCDU_2", "MCDU 2", 320, 280, 400, 560, 40, 240, false},
    {24, "MCDU_3", "MCDU 3", 320, 280, 400, 560, 40, 240, false},
};

// An array with one slot for each device id; Rheostat reads a bound device's slot and
// SetAvionicsBrightnessRheo writes it.
constexpr const char* kBrightnessItem = "sim/cockpit2/switches/instrument_brightness_ratio";
// Also an array, of which BusVoltsRatio reads slot 0 for every bound device.
constexpr const char* kBusVoltsItem = "sim/cockpit2/electrical/bus_volts";


// A queued wish to have the screens' text written to a file, served by FinishAvionicsTextFrame.
struct TextRequest {
    std::string path;
    // Zero means that no events line asked for it, and a failure is then logged without a line
    // number.
    int line = 0;
};

// devices and byHandle share the same Device objects, so adding or removing one must change both.
// Hooks name their device by handle and do not keep it alive.
struct AvionicsState {
    std::vector<DeviceRef> devices;  // the built-in ones in id order, then the created ones
    std::unordered_map<const void*, DeviceRef> byHandle;
    std::vector<Hook> hooks;  // registration order
    std::vector<TextRequest> requests;
    bool seeded = false;
};

// Gives the state without filling in the built-in devices. ResetAvionics uses it so that a reset
// does not create them just to drop them; other code goes through State().
AvionicsState& RawState() {
    static AvionicsState state;
    return state;
}

// The popup's default place: its bezel's size (shrunk to fit three quarters of the main monitor),
// centred on the main monitor.
void DefaultPopupGeometry(AvionicsInfo& info) {
    // The 1.0 keeps small bezels from being enlarged. A 560 x 720 bezel on a 1024 x 768 monitor
    // gives 768 / 560 = 1.37 and 576 / 720 = 0.8, so the popup is 448 x 576 with left 288 and
    // bottom 96.
    const double fit = std::min({1.0, 0.75 * ScreenWidth() / info.bezelWidth, 0.75 * ScreenHeight() / info.bezelHeight});
    // At least 1, so that a very thin bezel still has left below right after shrinking.
    const int width = std::max(1, static_cast<int>(info.bezelWidth * fit));
    const int height = std::max(1, static_cast<int>(info.bezelHeight * fit));
    info.left = (ScreenWidth() - width) / 2;
    info.bottom = (ScreenHeight() - height) / 2;
    info.right = info.left + width;
    info.top = info.bottom + height;
}

// Takes info by value because it fills in the handle and the default place before storing it. The
// id is not checked here; CreateAvionicsEx does that before calling.
DeviceRef AddDevice(AvionicsState& state, AvionicsInfo info) {
    auto device = std::make_shared<Device>();
    info.handle = NewHandle();
    DefaultPopupGeometry(info);
    device->info = info;
    state.devices.push_back(device);
    state.byHandle[info.handle] = device;
    return device;
}

// Fills in the built-in devices on first use, and again on the first use after a reset. Since they
// are added before State() returns, created devices always follow them in the list.
AvionicsState& State() {
    AvionicsState& state = RawState();
    if (!state.seeded) {
        // Set before the loop, so a call that came back into State() while it runs would not start
        // a second filling.
        state.seeded = true;
        for (const BuiltIn& b : kBuiltIns) {
            AvionicsInfo info;
            info.id = b.key;
            info.name = b.name;
            info.builtIn = true;
            info.deviceId = b.id;
            info.screenWidth = b.screenWidth;
            info.screenHeight = b.screenHeight;
            info.bezelWidth = b.bezelWidth;
            info.bezelHeight = b.bezelHeight;
            info.screenOffsetX = b.offsetX;
            info.screenOffsetY = b.offsetY;
            info.bound = b.bound;
            AddDevice(state, info);
        }
    }
    return state;
}

// The builtIn test is needed because CreateAvionicsEx never sets deviceId, so a created device's
// value there means nothing.
DeviceRef BuiltInDevice(XPLMDeviceID id) {
    for (const DeviceRef& d : State().devices)
        if (d->info.builtIn && d->info.deviceId == id) return d;
    return nullptr;
}

// The pointer goes into the hooks vector, so it must be used before anything registers or
// unregisters.
Hook* FindHook(const void* handle) {
    for (Hook& h : State().hooks)
        if (h.handle == handle) return &h;
    return nullptr;
}

// A device by its own handle or by the handle of a registration on it; refused in the host log.
DeviceRef DeviceFor(XPLMAvionicsID handle, const char* caller) {
    // Looking at devices first and hooks second lets a plugin pass the handle from
    // XPLMGetAvionicsHandle, XPLMCreateAvionicsEx or XPLMRegisterAvionicsCallbacksEx to the same
    // functions.
    if (DeviceRef d = FindDeviceByHandle(handle)) return d;
    if (const Hook* hook = FindHook(handle)) return FindDeviceByHandle(hook->device);
    sim::HostLog(std::string(caller) + ": not a device handle; ignored");
    return nullptr;
}

// ---- data items behind bound devices ------------------------------------------------------------

float ReadArray(const char* name, int index, float fallback) {
    const DataItem* item = FindItem(name);
    float value = fallback;
    // Exactly one value must have been read; a missing item or a slot past the array's end gives
    // the fallback.
    if (item && ReadFloats(*item, &value, index, 1) == 1) return value;
    return fallback;
}




// Taken out of the tables first: the window's last calls find no device to call into.
void RemoveDevice(const DeviceRef& d) {
    AvionicsState& state = State();
    state.byHandle.erase(d->info.handle);
    // d is still used after this erase, so it must not refer to an element of state.devices.
    // DestroyAvionics passes its own local pointer and ForgetPluginAvionics one from a copied
    // list.
    state.devices.erase(std::remove(state.devices.begin(), state.devices.end(), d), state.devices.end());
    state.hooks.erase(std::remove_if(state.hooks.begin(), state.hooks.end(),
                                     [&](const Hook& h) { return h.device == d->info.handle; }),
                      state.hooks.end());
    ClosePopup(*d);
    DeleteTexture(*d);
}

// Starts from the stored info and replaces what can change outside it: bounds, brightness, hook
// count, visibility and focus. The result is a copy and does not follow later changes.
AvionicsInfo Snapshot(const Device& d) {
    AvionicsInfo info = d.info;
    PopupBounds(d, &info.left, &info.top, &info.right, &info.bottom);
    info.brightness = Rheostat(d);
    info.hooks = 0;
    // Each comparison adds 1 or 0, so this counts the registrations on the device, including those
    // of disabled plugins.
    for (const Hook& h : State().hooks) info.hooks += h.device == d.info.handle;
    const HostWindow* w = PopupWindow(d);
    info.popupVisible = w && w->visible;
    info.poppedOut = w && w->positioning == xplm_WindowPopOut;
    info.keyboardFocus = w && sim::FocusedWindow() == w->handle;
    GetWindowGeometryOS(d.info.popupWindow, &info.osLeft, &info.osTop, &info.osRight, &info.osBottom);
    // Without a window there are no bounds of its own on the OS desktop, so the ordinary ones
    // stand in for whatever the call above left.
    if (!w) info.osLeft = info.left, info.osTop = info.top, info.osRight = info.right, info.osBottom = info.bottom;
    return info;
}

// Spaces and line ends are refused; inside an id they would break the "DEVICE X Y TEXT" lines of
// FinishAvionicsTextFrame.
bool ValidId(const char* id) {
    if (!id) return false;
    const std::size_t length = std::strlen(id);
    return length > 0 && length <= kMaxAvionicsIdLength && std::strpbrk(id, " \t\r\n") == nullptr;
}

// The built-in keys count too, so a plugin cannot create a second "G1000_MFD". The comparison is
// exact, so a different case is a different id.
bool IdTaken(const std::string& id) {
    for (const DeviceRef& d : State().devices)
        if (d->info.id == id) return true;
    return false;
}

bool Side(int value, int low) { return value >= low && value <= kMaxAvionicsSide; }

}  // namespace

// Returns a shared pointer, so a caller that keeps it has a live Device even if a callback
// destroys the device meanwhile.
DeviceRef FindDeviceByHandle(const void* handle) {
    AvionicsState& state = State();
    auto it = state.byHandle.find(handle);
    return it == state.byHandle.end() ? nullptr : it->second;
}

// Callbacks are called while their plugin is enabled (the simulator and the host's own callers, which
// are no plugin of the directory, always are).
bool Enabled(XPLMPluginID plugin) {
    const PluginInfo* info = sim::FindPlugin(plugin);
    return !info || info->enabled;
}

// The callbacks a device calls now, copied: a callback may register or unregister meanwhile.
std::vector<Callbacks> CallbacksOf(const Device& d) {
    std::vector<Callbacks> list;
    // A created device has just the callbacks it was made with; a built-in one has those of its
    // hooks, in registration order. The list is empty when the owners are disabled.
    if (!d.info.builtIn) {
        if (Enabled(d.own.owner)) list.push_back(d.own);
        return list;
    }
    for (const Hook& h : State().hooks)
        if (h.device == d.info.handle && Enabled(h.callbacks.owner)) list.push_back(h.callbacks);
    return list;
}

// The local reference ends on return, so the plain pointer does not keep the window alive. Fetch
// it again after any call that may close the popup.
HostWindow* PopupWindow(const Device& d) {
    WindowRef w = d.info.popupWindow ? FindWindowRef(d.info.popupWindow) : nullptr;
    return w.get();
}

// The popup's bounds: its window's once it has one (the user may have moved it), else the stored ones.
void PopupBounds(const Device& d, int* l, int* t, int* r, int* b) {
    if (const HostWindow* w = PopupWindow(d)) {
        *l = w->left, *t = w->top, *r = w->right, *b = w->bottom;
        return;
    }
    *l = d.info.left, *t = d.info.top, *r = d.info.right, *b = d.info.bottom;
}

// -1 stands for a device the aircraft does not have. If the volts item cannot be read, the
// fallback divides by itself and gives 1, which is full power.
float BusVoltsRatio(const Device& d) {
    if (!d.info.bound) return -1.0f;
    return ReadArray(kBusVoltsItem, 0, kAvionicsBusVolts) / kAvionicsBusVolts;
}

// A bound built-in device's rheostat is its slot (its device id) of the brightness array; the others
// keep their own.
float Rheostat(const Device& d) {
    // The stored brightness is the fallback when the item or the slot is missing.
    if (d.info.builtIn && d.info.bound) return ReadArray(kBrightnessItem, d.info.deviceId, d.info.brightness);
    return d.info.brightness;
}

}  // namespace avionics

using namespace avionics;

// ---- the frame ------------------------------------------------------------------------------------

void DrawAvionicsScreens() {
    // A copy of the list, since drawing calls plugins, which may create or destroy devices. The
    // shared pointers keep each Device alive until the loop ends.
    const std::vector<DeviceRef> devices = State().devices;
    for (const DeviceRef& d : devices) {
        if (!FindDeviceByHandle(d->info.handle)) continue;  // destroyed by a callback before it
        // needsDrawing is left as it is, so a request made before the plugin was disabled is
        // served once it is enabled again.
        if (!d->info.builtIn && !Enabled(d->own.owner)) continue;
        const HostWindow* popup = PopupWindow(*d);
        const bool shown = popup && popup->visible;
        // A built-in device is drawn when it is bound or its popup shows. A created one is drawn
        // every frame, unless it is drawn on demand; then it waits for needsDrawing, even with its
        // popup open.
        const bool due = d->info.builtIn ? d->info.bound || shown : !d->info.drawOnDemand || d->needsDrawing;
        if (due) {
            // Cleared before drawing, so that a request made by the draw callback itself counts
            // for the next frame instead of being lost.
            d->needsDrawing = false;
            DrawScreen(*d);
        }
        // Runs in frames without a drawing too, so brightness is chosen even for an on-demand
        // screen that is not due.
        ChooseBrightness(*d);
    }
}

// Drops what a plugin leaves behind: first its registrations on any device, then the devices it
// created. Built-in devices stay.
void ForgetPluginAvionics(XPLMPluginID plugin) {
    AvionicsState& state = State();
    state.hooks.erase(std::remove_if(state.hooks.begin(), state.hooks.end(),
                                     [&](const Hook& h) { return h.callbacks.owner == plugin; }),
                      state.hooks.end());
    // Copied because RemoveDevice erases from state.devices during the loop.
    const std::vector<DeviceRef> devices = state.devices;
    for (const DeviceRef& d : devices)
        if (!d->info.builtIn && d->own.owner == plugin) RemoveDevice(d);
}

void ResetAvionics() {
    AvionicsState& state = RawState();
    for (const DeviceRef& d : state.devices) DeleteTexture(*d);  // their windows went with the windows' reset
    // This clears seeded as well, so the next State() builds the built-in devices afresh. Hooks
    // and waiting text requests are gone.
    state = AvionicsState();
}

// ---- what the SDK functions do (host/sdk/ holds their entries) ------------------------------------

// Accepts the 4.0 structure (32 bytes: the draw hooks, the reference value at 24) and the 4.1 one
// (104 bytes, the reference value at 96); the 4.0 one has no input callbacks.
XPLMAvionicsID RegisterAvionicsCallbacksEx(const XPLMCustomizeAvionics_t* inParams) {
    constexpr int kSize40 = 32, kRefcon40 = 24;
    const char* caller = "XPLMRegisterAvionicsCallbacksEx";
    if (!inParams || (inParams->structSize != kSize40 && inParams->structSize != static_cast<int>(sizeof(XPLMCustomizeAvionics_t)))) {
        sim::HostLog(std::string(caller) + ": bad structure size (32 or 104 bytes); no handle");
        return nullptr;
    }
    DeviceRef d = BuiltInDevice(inParams->deviceId);
    if (!d) {
        sim::HostLog(std::string(caller) + ": no built-in device " + std::to_string(inParams->deviceId) + "; no handle");
        return nullptr;
    }
    Hook hook;
    hook.handle = NewHandle();
    hook.device = d->info.handle;
    Callbacks& c = hook.callbacks;
    c.owner = CurrentPlugin();
    c.before = inParams->drawCallbackBefore;
    c.after = inParams->drawCallbackAfter;
    // With the short structure, the input callbacks keep the defaults of Callbacks.
    if (inParams->structSize == kSize40) {
        // Copied by offset because the refcon member lies at 96 in the current structure, past the
        // 32 bytes such a plugin supplied.
        std::memcpy(&c.refcon, reinterpret_cast<const char*>(inParams) + kRefcon40, sizeof c.refcon);
    } else {
        c.bezelClick = inParams->bezelClickCallback;
        c.bezelRightClick = inParams->bezelRightClickCallback;
        c.bezelScroll = inParams->bezelScrollCallback;
        c.bezelCursor = inParams->bezelCursorCallback;
        c.screenTouch = inParams->screenTouchCallback;
        c.screenRightTouch = inParams->screenRightTouchCallback;
        c.screenScroll = inParams->screenScrollCallback;
        c.screenCursor = inParams->screenCursorCallback;
        c.keyboard = inParams->keyboardCallback;
        c.refcon = inParams->refcon;
    }
    // There is no check for an earlier registration: registering twice for a device gives two
    // hooks with separate handles, each to be unregistered by itself.
    State().hooks.push_back(hook);
    return hook.handle;
}

// Gives the device's own handle, the same for every caller, and registers nothing. It therefore
// needs no unregistering.
XPLMAvionicsID GetAvionicsHandle(XPLMDeviceID inDeviceID) {
    if (DeviceRef d = BuiltInDevice(inDeviceID)) return d->info.handle;
    sim::HostLog("XPLMGetAvionicsHandle: no built-in device " + std::to_string(inDeviceID) + "; no handle");
    return nullptr;
}

// A registration's hooks go; a built-in device's own handle has none to remove.
void UnregisterAvionicsCallbacks(XPLMAvionicsID inAvionicsId) {
    AvionicsState& state = State();
    for (auto it = state.hooks.begin(); it != state.hooks.end(); ++it) {
        if (it->handle != inAvionicsId) continue;
        // Only the plugin that registered may remove the hook, because the callbacks in it are
        // that plugin's.
        if (it->callbacks.owner != CurrentPlugin()) {
            sim::HostLog("XPLMUnregisterAvionicsCallbacks: another plugin's registration; ignored");
            return;
        }
        state.hooks.erase(it);
        // The erase has made the iterator invalid, so the loop must end here.
        return;
    }
    const DeviceRef d = FindDeviceByHandle(inAvionicsId);
    if (d && d->info.builtIn) return;
    sim::HostLog(d ? "XPLMUnregisterAvionicsCallbacks: a created device goes with XPLMDestroyAvionics; ignored"
                   : "XPLMUnregisterAvionicsCallbacks: not a registration; ignored");
}

XPLMAvionicsID CreateAvionicsEx(const XPLMCreateAvionics_t* inParams) {
    auto refuse = [](const std::string& why) -> XPLMAvionicsID {
        sim::HostLog("XPLMCreateAvionicsEx: " + why + "; no device made");
        return nullptr;
    };
    if (!inParams || inParams->structSize != static_cast<int>(sizeof(XPLMCreateAvionics_t)))
        return refuse("bad structure size (152 bytes)");
    const XPLMCreateAvionics_t& p = *inParams;
    if (!Side(p.screenWidth, 1) || !Side(p.screenHeight, 1))
        return refuse("a screen is 1 to " + std::to_string(kMaxAvionicsSide) + " texels a side");
    // One nonzero side is enough to mean a bezel, so 800 x 0 is refused below instead of being
    // taken as no bezel.
    const bool bezel = p.bezelWidth != 0 || p.bezelHeight != 0;
    // 1LL makes the sums 64 bits wide, so a huge offset cannot overflow int and pass. A 640 wide
    // screen at offset 80 in an 800 wide bezel ends at 720 and fits; at offset 200 it ends at 840
    // and is refused.
    if (bezel && (!Side(p.bezelWidth, 1) || !Side(p.bezelHeight, 1) || p.screenOffsetX < 0 || p.screenOffsetY < 0 ||
                  1LL * p.screenOffsetX + p.screenWidth > p.bezelWidth ||
                  1LL * p.screenOffsetY + p.screenHeight > p.bezelHeight))
        return refuse("the screen does not lie inside the bezel");
    // Must come before IdTaken, which builds a std::string from the id and so needs it not to be
    // null.
    if (!ValidId(p.deviceID)) return refuse("a device id is 1 to 64 characters without spaces");
    if (IdTaken(p.deviceID)) return refuse(std::string("the device id ") + p.deviceID + " is taken");
    AvionicsInfo info;
    info.id = p.deviceID;
    // A missing name becomes an empty one; only the id is required.
    info.name = p.deviceName ? CutAtCharacter(p.deviceName, 255) : "";
    info.owner = CurrentPlugin();
    info.screenWidth = p.screenWidth;
    info.screenHeight = p.screenHeight;
    // No bezel: the popup is the screen alone.
    info.bezelWidth = bezel ? p.bezelWidth : p.screenWidth;
    info.bezelHeight = bezel ? p.bezelHeight : p.screenHeight;
    info.screenOffsetX = bezel ? p.screenOffsetX : 0;
    info.screenOffsetY = bezel ? p.screenOffsetY : 0;
    info.drawOnDemand = p.drawOnDemand != 0;
    DeviceRef d = AddDevice(State(), info);
    // Filled directly in the stored device. The owner is kept here as well as in info, since
    // Enabled and DestroyAvionics are asked about own.owner.
    Callbacks& c = d->own;
    c.owner = info.owner;
    c.screen = p.drawCallback;
    c.bezel = p.bezelDrawCallback;
    c.bezelClick = p.bezelClickCallback;
    c.bezelRightClick = p.bezelRightClickCallback;
    c.bezelScroll = p.bezelScrollCallback;
    c.bezelCursor = p.bezelCursorCallback;
    c.screenTouch = p.screenTouchCallback;
    c.screenRightTouch = p.screenRightTouchCallback;
    c.screenScroll = p.screenScrollCallback;
    c.screenCursor = p.screenCursorCallback;
    c.keyboard = p.keyboardCallback;
    c.brightness = p.brightnessCallback;
    c.refcon = p.refcon;
    return d->info.handle;
}

// Looks the handle up with FindDeviceByHandle and not DeviceFor, so a registration's handle never
// leads to the device under it. The local pointer keeps the Device alive while RemoveDevice takes
// it out of the tables.
void DestroyAvionics(XPLMAvionicsID inHandle) {
    DeviceRef d = FindDeviceByHandle(inHandle);
    if (!d || d->info.builtIn || d->own.owner != CurrentPlugin()) {
        sim::HostLog(d && d->info.builtIn ? "XPLMDestroyAvionics: a built-in device is never destroyed; ignored"
                                          : "XPLMDestroyAvionics: not a device of this plugin; ignored");
        return;
    }
    RemoveDevice(d);
}

int IsAvionicsBound(XPLMAvionicsID inHandle) {
    DeviceRef d = DeviceFor(inHandle, "XPLMIsAvionicsBound");
    // An unknown handle answers 0, just like a device that is not bound.
    return d && d->info.bound;
}

void SetAvionicsBrightnessRheo(XPLMAvionicsID inHandle, float brightness) {
    DeviceRef d = DeviceFor(inHandle, "XPLMSetAvionicsBrightnessRheo");
    if (!d) return;
    // The clamp below would hide such values: not-a-number would come out as 0 and positive
    // infinity as 1.
    if (!std::isfinite(brightness)) return sim::HostLog("XPLMSetAvionicsBrightnessRheo: not a number; ignored");
    brightness = std::max(0.0f, std::min(brightness, 1.0f));
    // Stored for bound devices too: Rheostat falls back on it when the array cannot be read, and
    // uses it once the device is no longer bound.
    d->info.brightness = brightness;
    // The device id is the slot, so the G1000 MFD with id 7 writes slot 7 and leaves the others
    // alone.
    if (d->info.builtIn && d->info.bound)
        if (DataItem* item = FindItem(kBrightnessItem)) WriteFloats(*item, &brightness, d->info.deviceId, 1);
}

float GetAvionicsBrightnessRheo(XPLMAvionicsID inHandle) {
    DeviceRef d = DeviceFor(inHandle, "XPLMGetAvionicsBrightnessRheo");
    return d ? Rheostat(*d) : 0.0f;
}

float GetAvionicsBusVoltsRatio(XPLMAvionicsID inHandle) {
    DeviceRef d = DeviceFor(inHandle, "XPLMGetAvionicsBusVoltsRatio");
    // -1 covers both an unknown handle and an unbound device; only the first is logged here.
    return d ? BusVoltsRatio(*d) : -1.0f;
}

int IsCursorOverAvionics(XPLMAvionicsID inHandle, int* outX, int* outY) {
    DeviceRef d = DeviceFor(inHandle, "XPLMIsCursorOverAvionics");
    const HostWindow* w = d ? PopupWindow(*d) : nullptr;
    // A popped-out popup answers 0 wherever the mouse is, because the test below uses the mouse
    // position on the simulator's own desktop.
    if (!w || !w->visible || w->positioning == xplm_WindowPopOut) return 0;
    int x = 0, y = 0, bx = 0, by = 0;
    GetMouseLocation(&x, &y);
    if (!w->Contains(x, y)) return 0;
    ToBezel(*d, x, y, &bx, &by);
    if (!OnScreen(*d, bx, by)) return 0;
    // Counted from the screen's corner, not the bezel's: on a G1000, bezel point 100, 60 becomes
    // 20, 20. Both outputs stay untouched whenever the answer is 0.
    if (outX) *outX = bx - d->info.screenOffsetX;
    if (outY) *outY = by - d->info.screenOffsetY;
    return 1;
}

void AvionicsNeedsDrawing(XPLMAvionicsID inHandle) {
    // Only matters for a created device drawn on demand; DrawAvionicsScreens does not consult the
    // flag for the others.
    if (DeviceRef d = DeviceFor(inHandle, "XPLMAvionicsNeedsDrawing")) d->needsDrawing = true;
}

void SetAvionicsPopupVisible(XPLMAvionicsID inHandle, int inVisible) {
    DeviceRef d = DeviceFor(inHandle, "XPLMSetAvionicsPopupVisible");
    if (!d) return;
    // Hiding a popup that has no window is already done. Without this line, OpenPopup would be
    // asked for a window just to hide it.
    if (!inVisible && !PopupWindow(*d)) return;
    if (HostWindow* w = OpenPopup(*d)) {
        SetWindowIsVisible(w->handle, inVisible != 0);
        if (inVisible) BringWindowToFront(w->handle);
    }
}

int IsAvionicsPopupVisible(XPLMAvionicsID inHandle) {
    DeviceRef d = DeviceFor(inHandle, "XPLMIsAvionicsPopupVisible");
    const HostWindow* w = d ? PopupWindow(*d) : nullptr;
    return w && w->visible;
}

// Shows the popup if it is hidden, as its own OS window where it was; there is no way back in.
void PopOutAvionics(XPLMAvionicsID inHandle) {
    DeviceRef d = DeviceFor(inHandle, "XPLMPopOutAvionics");
    if (!d) return;
    HostWindow* w = OpenPopup(*d);
    if (!w) return;
    SetWindowIsVisible(w->handle, 1);
    // In force until the function ends, so the positioning call below is made as the simulator and
    // not as the calling plugin.
    PluginCall asSimulator(XPLM_PLUGIN_XPLANE);
    SetWindowPositioningMode(w->handle, xplm_WindowPopOut, -1);
}

int IsAvionicsPoppedOut(XPLMAvionicsID inHandle) {
    DeviceRef d = DeviceFor(inHandle, "XPLMIsAvionicsPoppedOut");
    const HostWindow* w = d ? PopupWindow(*d) : nullptr;
    return w && w->positioning == xplm_WindowPopOut;
}

void TakeAvionicsKeyboardFocus(XPLMAvionicsID inHandle) {
    DeviceRef d = DeviceFor(inHandle, "XPLMTakeAvionicsKeyboardFocus");
    if (!d) return;
    const HostWindow* w = PopupWindow(*d);
    // A popup without a window and a hidden one are refused alike, so a plugin shows the popup
    // before taking the focus.
    if (!w || !w->visible) return sim::HostLog("XPLMTakeAvionicsKeyboardFocus: the popup is not shown; ignored");
    TakeKeyboardFocus(w->handle);
}

int HasAvionicsKeyboardFocus(XPLMAvionicsID inHandle) {
    DeviceRef d = DeviceFor(inHandle, "XPLMHasAvionicsKeyboardFocus");
    const HostWindow* w = d ? PopupWindow(*d) : nullptr;
    return w && sim::FocusedWindow() == w->handle;
}

void GetAvionicsGeometry(XPLMAvionicsID inHandle, int* outLeft, int* outTop, int* outRight, int* outBottom) {
    DeviceRef d = DeviceFor(inHandle, "XPLMGetAvionicsGeometry");
    // On an unknown handle the four outputs keep what the caller had in them.
    if (!d) return;
    int l, t, r, b;
    PopupBounds(*d, &l, &t, &r, &b);
    if (outLeft) *outLeft = l;
    if (outTop) *outTop = t;
    if (outRight) *outRight = r;
    if (outBottom) *outBottom = b;
}

void SetAvionicsGeometry(XPLMAvionicsID inHandle, int inLeft, int inTop, int inRight, int inBottom) {
    DeviceRef d = DeviceFor(inHandle, "XPLMSetAvionicsGeometry");
    if (!d) return;
    // Equal sides are refused too, so an accepted popup is at least one unit wide and high.
    if (inRight <= inLeft || inTop <= inBottom)
        return sim::HostLog("XPLMSetAvionicsGeometry: right must lie right of left and top above bottom; ignored");
    // Stored even when a window is open, though PopupBounds answers from the window as long as
    // there is one.
    d->info.left = inLeft, d->info.top = inTop, d->info.right = inRight, d->info.bottom = inBottom;
    if (HostWindow* w = PopupWindow(*d)) SetWindowGeometry(w->handle, inLeft, inTop, inRight, inBottom);
}

void GetAvionicsGeometryOS(XPLMAvionicsID inHandle, int* outLeft, int* outTop, int* outRight, int* outBottom) {
    DeviceRef d = DeviceFor(inHandle, "XPLMGetAvionicsGeometryOS");
    if (!d) return;
    // Uses the snapshot for its fallback: a device without a window answers with its ordinary
    // bounds.
    const AvionicsInfo info = Snapshot(*d);
    if (outLeft) *outLeft = info.osLeft;
    if (outTop) *outTop = info.osTop;
    if (outRight) *outRight = info.osRight;
    if (outBottom) *outBottom = info.osBottom;
}

void SetAvionicsGeometryOS(XPLMAvionicsID inHandle, int inLeft, int inTop, int inRight, int inBottom) {
    DeviceRef d = DeviceFor(inHandle, "XPLMSetAvionicsGeometryOS");
    if (!d) return;
    const HostWindow* w = PopupWindow(*d);
    // Stricter than XPLMGetAvionicsGeometryOS, which also answers for a popup that is not popped
    // out.
    if (!w || w->positioning != xplm_WindowPopOut)
        return sim::HostLog("XPLMSetAvionicsGeometryOS: the popup is not popped out; ignored");
    SetWindowGeometryOS(w->handle, inLeft, inTop, inRight, inBottom);
}

// ---- control ---------------------------------------------------------------------------------------

std::vector<AvionicsInfo> sim::AvionicsDevices() {
    std::vector<AvionicsInfo> list;
    for (const DeviceRef& d : State().devices) list.push_back(Snapshot(*d));
    return list;
}

bool sim::FindAvionics(const std::string& id, AvionicsInfo* info) {
    for (const DeviceRef& d : State().devices) {
        if (d->info.id != id) continue;
        // A null info just asks whether the device exists.
        if (info) *info = Snapshot(*d);
        return true;
    }
    return false;
}

bool sim::SetAvionicsBound(const std::string& id, bool bound) {
    for (const DeviceRef& d : State().devices) {
        if (d->info.id != id) continue;
        // Only the flag changes. From then on Rheostat and BusVoltsRatio follow it, and an unbound
        // built-in device is drawn only while its popup shows.
        d->info.bound = bound;
        return true;
    }
    return false;
}

bool sim::SetAvionicsPopup(const std::string& id, const std::string& action, std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    // Keeps its own reference, so the search is over before an action opens or changes windows.
    DeviceRef device;
    for (const DeviceRef& d : State().devices)
        if (d->info.id == id) device = d;
    if (!device) return fail("no device " + id);
    if (action == "show") SetAvionicsPopupVisible(device->info.handle, 1);
    else if (action == "hide") SetAvionicsPopupVisible(device->info.handle, 0);
    else if (action == "pop-out") PopOutAvionics(device->info.handle);
    else return fail("a popup is shown with show, hidden with hide, popped out with pop-out, not \"" + action + "\"");
    // True means that the device and the action were known; whether a window really opened is not
    // looked at.
    return true;
}

// Only queues the request; nothing is written until FinishAvionicsTextFrame runs.
void sim::RequestAvionicsText(const std::string& path, int line) { State().requests.push_back({path, line}); }

// "DEVICE X Y TEXT" a line: what each device's screen showed at its last drawing, devices in order.
void FinishAvionicsTextFrame() {
    AvionicsState& state = State();
    const std::vector<TextRequest> requests = state.requests;
    // Emptied before any writing, so each request is tried once and a failed one is not repeated
    // in the next frame.
    state.requests.clear();
    for (const TextRequest& request : requests) {
        std::string out;
        for (const DeviceRef& d : state.devices)
            for (const ScreenTextLine& line : d->info.text)
                out += d->info.id + " " + std::to_string(line.x) + " " + std::to_string(line.y) + " " +
                       EscapedScreenText(line.text) + "\n";
        // The file is made even when no screen has text, and is then empty.
        std::FILE* file = std::fopen(request.path.c_str(), "wb");
        bool ok = file && std::fwrite(out.data(), 1, out.size(), file) == out.size();
        // fclose stands before ok so that the file is closed after a failed write too. Its result
        // counts because buffered text may reach the disk only then.
        if (file) ok = std::fclose(file) == 0 && ok;
        if (ok) continue;
        NoteFailedEvent();
        sim::HostLog((request.line ? "events line " + std::to_string(request.line) + ": " : std::string()) +
                     "cannot write the avionics text to " + request.path);
    }
}

}  // namespace simhost
