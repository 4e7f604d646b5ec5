// The window manager: windows with geometry, visibility, a reference value, a z-order and the
// keyboard focus. Windows live in a list from back to front; a new one opens in front. A destroyed
// window is taken out at once and marked dead, so walks over a snapshot skip it.
//
// Old and modern windows share the one z-order, ordered by layer: old windows live in the lowest
// layer (flight overlay), modern ones in the layer they ask for (floating windows by default), then
// modal windows, then growl notifications; a visible full-screen old window (a popup's menu, which
// takes the next release anywhere) is ordered with the floating windows. Bringing a window to the
// front moves it to the front of its own layer. The global desktop is the main monitor's screen: boxels are pixels, (0, 0) its lower left.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>
#include <unordered_map>

#include "CallerBuffers.h"
#include "Desktop.h"
#include "Display.h"
#include "Handles.h"
#include "HostDrawing.h"
#include "HostLog.h"
#include "PluginRecords.h"
#include "Plugins.h"
#include "Widgets.h"
#include "WindowRecords.h"
#include "XPUIGraphics.h"

namespace simhost {
namespace {

struct WindowState {
    std::vector<WindowRef> order;  // back to front
    std::unordered_map<const void*, WindowRef> byHandle;
    WindowRef focused;
};

WindowState& State() {
    static WindowState state;
    return state;
}

HostWindow* Find(XPLMWindowID handle) {
    auto it = State().byHandle.find(handle);
    return it == State().byHandle.end() ? nullptr : it->second.get();
}

// Takes the focus from the focused window (if any) and tells it, with the losing-focus flag. A window
// that is hearing this already is not told again: two windows that each take the focus back would
// otherwise tell each other without end.
void DropFocus(const WindowRef& next) {
    static std::vector<const HostWindow*> telling;
    WindowRef previous = State().focused;
    State().focused = next;
    if (!previous || previous == next || !previous->alive) return;
    if (std::find(telling.begin(), telling.end(), previous.get()) != telling.end()) return;
    telling.push_back(previous.get());
    CallWindowKey(*previous, 0, 0, 0, 1);
    telling.pop_back();
}

bool FullScreen(const HostWindow& w) {
    return w.visible && w.left <= 0 && w.bottom <= 0 && w.right >= ScreenWidth() && w.top >= ScreenHeight();
}

// A visible full-screen window (a popup's menu covers the whole screen and takes the next release
// anywhere) is ordered with the floating windows at least, so that an old-style one is not left
// behind them.
int OrderLayer(const HostWindow& w) {
    return FullScreen(w) ? std::max<int>(w.layer, xplm_WindowLayerFloatingWindows) : w.layer;
}

// A window goes in front of the others of its layer, but behind that layer's visible full-screen
// windows, which stay in front of the rest while they are open.
void PlaceInFront(const WindowRef& window) {
    std::vector<WindowRef>& order = State().order;
    order.erase(std::remove(order.begin(), order.end(), window), order.end());
    const bool fullScreen = FullScreen(*window);
    const int layer = OrderLayer(*window);
    auto at = std::find_if(order.begin(), order.end(), [&](const WindowRef& w) {
        const int other = OrderLayer(*w);
        return other > layer || (other == layer && !fullScreen && FullScreen(*w));
    });
    order.insert(at, window);
}

// Titles are kept to this many bytes, cut at a character boundary.
constexpr std::size_t kMaxTitle = 255;
// The round-rectangle decoration's title bar above the client area, and the resize corner inside it.
constexpr int kTitleBarHeight = 20;
constexpr int kResizeCorner = 10;

std::string CutTitle(const char* text) { return CutAtCharacter(text, kMaxTitle); }

long long Clamp(long long value, long long low, long long high) { return std::max(low, std::min(value, high)); }

// Window edges may lie anywhere an int reaches: an edge plus an offset is worked out in 64 bits and
// brought back within the int range.
int Within(long long value) { return static_cast<int>(Clamp(value, INT_MIN, INT_MAX)); }

void DrawDecoration(const HostWindow& w) {
    if (!w.HasTitleBar()) return;
    DrawUiWindow(w.left, w.bottom, w.right, Within(1LL * w.top + kTitleBarHeight), xpWindow_MainWindow);
    // Painted where the screen text says it is, in the interface's text colour.
    if (!w.title.empty()) DrawWidgetText(Within(w.left + 8LL), Within(w.top + 6LL), w.title, UiColour::MenuText);
}

void ApplyPositioning(HostWindow& w) {
    const long long width = 1LL * w.right - w.left, height = 1LL * w.top - w.bottom;
    switch (w.positioning) {
    case xplm_WindowCenterOnMonitor:
        w.left = Within((ScreenWidth() - width) / 2);
        w.right = Within(w.left + width);
        w.bottom = Within((ScreenHeight() - height) / 2);
        w.top = Within(w.bottom + height);
        break;
    case xplm_WindowFullScreenOnMonitor:
    case xplm_WindowFullScreenOnAllMonitors:
        w.left = 0;
        w.bottom = 0;
        w.right = ScreenWidth();
        w.top = ScreenHeight();
        break;
    default:  // free, popped out and VR keep their geometry
        break;
    }
}

void Destroy(XPLMWindowID handle) {
    WindowState& state = State();
    auto it = state.byHandle.find(handle);
    if (it == state.byHandle.end()) return;
    WindowRef window = it->second;
    // The focused window hears that it loses the focus while it still exists.
    if (state.focused == window) DropFocus(nullptr);
    if (!window->alive) return;  // its losing-focus call destroyed it already
    window->alive = false;
    // Its losing-focus call may have taken the focus back; a window that is gone holds none.
    if (state.focused == window) state.focused = nullptr;
    state.byHandle.erase(handle);
    state.order.erase(std::remove(state.order.begin(), state.order.end(), window), state.order.end());
}

}  // namespace

std::vector<WindowRef> WindowSnapshot() { return State().order; }

WindowRef FindWindowRef(XPLMWindowID handle) {
    auto it = State().byHandle.find(handle);
    return it == State().byHandle.end() ? nullptr : it->second;
}

WindowRef FocusedWindowRef() { return State().focused; }

void CallWindowDraw(const HostWindow& window) {
    DrawDecoration(window);
    if (!window.draw) return;
    PluginCall call(window.owner);
    window.draw(window.handle, window.refcon);
}

void CallWindowKey(const HostWindow& window, char key, XPLMKeyFlags flags, char virtualKey, int losingFocus) {
    if (!window.key) return;
    PluginCall call(window.owner);
    window.key(window.handle, key, flags, virtualKey, window.refcon, losingFocus);
}

int CallWindowMouse(const HostWindow& window, int x, int y, XPLMMouseStatus status) {
    if (!window.mouse) return 0;
    PluginCall call(window.owner);
    return window.mouse(window.handle, x, y, status, window.refcon);
}

int CallWindowRightClick(const HostWindow& window, int x, int y, XPLMMouseStatus status) {
    if (!window.rightClick) return 0;
    PluginCall call(window.owner);
    return window.rightClick(window.handle, x, y, status, window.refcon);
}

XPLMCursorStatus CallWindowCursor(const HostWindow& window, int x, int y) {
    if (!window.cursor) return xplm_CursorDefault;
    PluginCall call(window.owner);
    return window.cursor(window.handle, x, y, window.refcon);
}

int CallWindowWheel(const HostWindow& window, int x, int y, int wheel, int clicks) {
    if (!window.wheel) return 0;
    PluginCall call(window.owner);
    return window.wheel(window.handle, x, y, wheel, clicks, window.refcon);
}

bool ModalWindowOpen() {
    for (const WindowRef& w : State().order)
        if (w->visible && w->layer == xplm_WindowLayerModal) return true;
    return false;
}

// A move stops at the ends of the int range, keeping the window's size.
void MoveWindowBy(HostWindow& window, long long dx, long long dy) {
    dx = Clamp(dx, 1LL * INT_MIN - std::min(window.left, window.right), 1LL * INT_MAX - std::max(window.left, window.right));
    dy = Clamp(dy, 1LL * INT_MIN - std::min(window.bottom, window.top), 1LL * INT_MAX - std::max(window.bottom, window.top));
    window.left = Within(window.left + dx);
    window.right = Within(window.right + dx);
    window.top = Within(window.top + dy);
    window.bottom = Within(window.bottom + dy);
}

void ResizeWindowTo(HostWindow& window, int right, int bottom) {
    const long long width = Clamp(1LL * right - window.left, window.minWidth, window.maxWidth);
    const long long height = Clamp(1LL * window.top - bottom, window.minHeight, window.maxHeight);
    window.right = Within(window.left + width);
    window.bottom = Within(window.top - height);
}

bool OnTitleBar(const HostWindow& w, int x, int y) {
    return w.HasTitleBar() && x >= w.left && x <= w.right && y > w.top && 1LL * y <= 1LL * w.top + kTitleBarHeight;
}

bool OnResizeCorner(const HostWindow& w, int x, int y) {
    return w.Resizable() && w.Contains(x, y) && 1LL * x >= 1LL * w.right - kResizeCorner &&
           1LL * y <= 1LL * w.bottom + kResizeCorner;
}

std::vector<WindowInfo> sim::Windows() {
    std::vector<WindowInfo> list;
    for (const WindowRef& w : State().order) {
        WindowInfo info;
        info.handle = w->handle;
        info.left = w->left;
        info.top = w->top;
        info.right = w->right;
        info.bottom = w->bottom;
        info.visible = w->visible != 0;
        info.refcon = w->refcon;
        info.owner = w->owner;
        info.focused = State().focused == w;
        info.widget = w->widget;
        info.modern = w->modern;
        info.layer = w->layer;
        info.decoration = w->decoration;
        info.title = w->title;
        info.positioning = w->positioning;
        std::memcpy(info.gravity, w->gravity, sizeof(info.gravity));
        info.minWidth = w->minWidth;
        info.minHeight = w->minHeight;
        info.maxWidth = w->maxWidth;
        info.maxHeight = w->maxHeight;
        info.osLeft = w->osLeft;
        info.osTop = w->osTop;
        info.osRight = w->osRight;
        info.osBottom = w->osBottom;
        GetWindowGeometryVR(w->handle, &info.vrWidth, &info.vrHeight);
        list.push_back(info);
    }
    return list;
}

XPLMWindowID sim::FocusedWindow() { return State().focused ? State().focused->handle : nullptr; }

void ForgetPluginWindows(XPLMPluginID plugin) {
    // Its windows are destroyed without calling into it: its code may be gone.
    WindowState& state = State();
    if (state.focused && state.focused->owner == plugin) state.focused = nullptr;
    for (const WindowRef& w : WindowSnapshot()) {
        if (w->owner != plugin) continue;
        w->alive = false;
        state.byHandle.erase(w->handle);
        state.order.erase(std::remove(state.order.begin(), state.order.end(), w), state.order.end());
    }
}

void ResetWindows() {
    for (const WindowRef& w : State().order) w->alive = false;
    State() = WindowState();
}

// ---- what the SDK functions do (host/sdk/ holds their entries) ------------------------------

void GetScreenSize(int* outWidth, int* outHeight) {
    if (outWidth) *outWidth = ScreenWidth();
    if (outHeight) *outHeight = ScreenHeight();
}

XPLMWindowID CreateWindow(int inLeft, int inTop, int inRight, int inBottom, int inIsVisible,
                          XPLMDrawWindow_f inDrawCallback, XPLMHandleKey_f inKeyCallback,
                          XPLMHandleMouseClick_f inMouseCallback, void* inRefcon) {
    auto window = std::make_shared<HostWindow>();
    window->handle = simhost::NewHandle();
    window->left = inLeft;
    window->top = inTop;
    window->right = inRight;
    window->bottom = inBottom;
    window->visible = inIsVisible != 0;
    window->draw = inDrawCallback;
    window->key = inKeyCallback;
    window->mouse = inMouseCallback;
    window->refcon = inRefcon;
    window->owner = simhost::CurrentPlugin();
    simhost::State().byHandle[window->handle] = window;
    simhost::PlaceInFront(window);  // in front of the older ones
    return window->handle;
}

void DestroyWindow(XPLMWindowID inWindowID) { simhost::Destroy(inWindowID); }

void GetWindowGeometry(XPLMWindowID inWindowID, int* outLeft, int* outTop, int* outRight, int* outBottom) {
    const HostWindow* w = Find(inWindowID);
    if (!w) return;
    if (outLeft) *outLeft = w->left;
    if (outTop) *outTop = w->top;
    if (outRight) *outRight = w->right;
    if (outBottom) *outBottom = w->bottom;
}

void SetWindowGeometry(XPLMWindowID inWindowID, int inLeft, int inTop, int inRight, int inBottom) {
    HostWindow* w = Find(inWindowID);
    if (!w) return;
    w->left = inLeft;
    w->top = inTop;
    w->right = inRight;
    w->bottom = inBottom;
}

int GetWindowIsVisible(XPLMWindowID inWindowID) {
    const HostWindow* w = Find(inWindowID);
    return w ? w->visible : 0;
}

void SetWindowIsVisible(XPLMWindowID inWindowID, int inIsVisible) {
    if (HostWindow* w = Find(inWindowID)) w->visible = inIsVisible != 0;
}

void* GetWindowRefCon(XPLMWindowID inWindowID) {
    const HostWindow* w = Find(inWindowID);
    return w ? w->refcon : nullptr;
}

void SetWindowRefCon(XPLMWindowID inWindowID, void* inRefcon) {
    if (HostWindow* w = Find(inWindowID)) w->refcon = inRefcon;
}

void TakeKeyboardFocus(XPLMWindowID inWindow) {
    // Null gives the focus back to the simulator; an unknown window changes nothing.
    simhost::WindowRef next = inWindow ? simhost::FindWindowRef(inWindow) : nullptr;
    if (inWindow && !next) return;
    if (next == simhost::State().focused) return;
    simhost::DropFocus(next);
}

int HasKeyboardFocus(XPLMWindowID inWindow) {
    const simhost::WindowRef& focused = simhost::State().focused;
    return inWindow ? (focused && focused->handle == inWindow) : !focused;
}

void BringWindowToFront(XPLMWindowID inWindow) {
    simhost::WindowRef window = simhost::FindWindowRef(inWindow);
    if (window) simhost::PlaceInFront(window);
}

// The front-most visible window of its own layer (hidden windows in front of it do not count).
int IsWindowInFront(XPLMWindowID inWindow) {
    const HostWindow* w = Find(inWindow);
    if (!w || !w->visible) return 0;
    const std::vector<simhost::WindowRef>& order = simhost::State().order;
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if ((*it)->layer == w->layer && (*it)->visible) return (*it)->handle == inWindow;
    return 0;
}

// A structure of the first SDK's size (72 bytes) has no decoration, layer or right click: such a
// window is made as an old plugin expects, undecorated in the lowest layer.
XPLMWindowID CreateWindowEx(const XPLMCreateWindow_t* inParams) {
    constexpr int kFirstSize = static_cast<int>(offsetof(XPLMCreateWindow_t, decorateAsFloatingWindow));
    if (!inParams || inParams->structSize < kFirstSize) {
        sim::HostLog("XPLMCreateWindowEx: bad structure size; no window made");
        return nullptr;
    }
    const bool full = inParams->structSize >= static_cast<int>(sizeof(XPLMCreateWindow_t));
    if (full && (inParams->layer < xplm_WindowLayerFlightOverlay ||
                 inParams->layer > xplm_WindowLayerGrowlNotifications ||
                 inParams->decorateAsFloatingWindow < xplm_WindowDecorationNone ||
                 inParams->decorateAsFloatingWindow > xplm_WindowDecorationSelfDecoratedResizable)) {
        sim::HostLog("XPLMCreateWindowEx: unknown layer or decoration; no window made");
        return nullptr;
    }
    XPLMWindowID handle = CreateWindow(inParams->left, inParams->top, inParams->right, inParams->bottom,
                                       inParams->visible, inParams->drawWindowFunc, inParams->handleKeyFunc,
                                       inParams->handleMouseClickFunc, inParams->refcon);
    WindowRef window = FindWindowRef(handle);
    window->cursor = inParams->handleCursorFunc;
    window->wheel = inParams->handleMouseWheelFunc;
    if (full) {
        window->modern = true;
        window->layer = inParams->layer;
        window->decoration = inParams->decorateAsFloatingWindow;
        window->rightClick = inParams->handleRightClickFunc;
        PlaceInFront(window);  // in front of its own layer
    }
    return handle;
}

// The simulator is full screen on the main monitor only (index 0; a negative index means it too): a
// window asked onto another monitor is placed on the main one. VR is never active here, so a window
// cannot go into VR. Popping out puts the window where it was, as an OS window of that size.
void SetWindowPositioningMode(XPLMWindowID inWindowID, XPLMWindowPositioningMode inPositioningMode,
                              int inMonitorIndex) {
    HostWindow* w = Find(inWindowID);
    if (!w) return;
    if (!w->modern || inPositioningMode < xplm_WindowPositionFree || inPositioningMode > xplm_WindowVR) {
        sim::HostLog("XPLMSetWindowPositioningMode: not for this window or mode; ignored");
        return;
    }
    if (inPositioningMode == xplm_WindowVR) {
        sim::HostLog("XPLMSetWindowPositioningMode: VR is not active (sim/graphics/VR/enabled is 0); ignored");
        return;
    }
    if (inMonitorIndex > 0 && (inPositioningMode == xplm_WindowCenterOnMonitor ||
                               inPositioningMode == xplm_WindowFullScreenOnMonitor))
        sim::HostLog("XPLMSetWindowPositioningMode: the simulator is not on monitor " +
                     std::to_string(inMonitorIndex) + "; the main monitor is used");
    if (inPositioningMode == xplm_WindowPopOut && w->positioning != xplm_WindowPopOut) {
        w->osLeft = w->left;
        w->osTop = w->top;
        w->osRight = w->right;
        w->osBottom = w->bottom;
    }
    w->positioning = inPositioningMode;
    ApplyPositioning(*w);
    if (w->widget) MoveRootWidgetWithWindow(w->widget, w->left, w->top, w->right, w->bottom);
}

// The screen never changes size here, so gravity is kept (and reported) but moves nothing.
void SetWindowGravity(XPLMWindowID inWindowID, float inLeftGravity, float inTopGravity, float inRightGravity,
                      float inBottomGravity) {
    HostWindow* w = Find(inWindowID);
    if (!w) return;
    const float gravity[4] = {inLeftGravity, inTopGravity, inRightGravity, inBottomGravity};
    for (int i = 0; i < 4; ++i) w->gravity[i] = std::isfinite(gravity[i]) ? std::max(0.0f, std::min(gravity[i], 1.0f)) : 0.0f;
}

// Limits the sizes the user can resize to; a maximum below its minimum is raised to it.
void SetWindowResizingLimits(XPLMWindowID inWindowID, int inMinWidthBoxels, int inMinHeightBoxels,
                             int inMaxWidthBoxels, int inMaxHeightBoxels) {
    HostWindow* w = Find(inWindowID);
    if (!w) return;
    w->minWidth = std::max(0, inMinWidthBoxels);
    w->minHeight = std::max(0, inMinHeightBoxels);
    w->maxWidth = std::max(w->minWidth, inMaxWidthBoxels);
    w->maxHeight = std::max(w->minHeight, inMaxHeightBoxels);
}

void SetWindowTitle(XPLMWindowID inWindowID, const char* inWindowTitle) {
    if (HostWindow* w = Find(inWindowID)) w->title = CutTitle(inWindowTitle);
}

int WindowIsPoppedOut(XPLMWindowID inWindowID) {
    const HostWindow* w = Find(inWindowID);
    return w && w->positioning == xplm_WindowPopOut;
}

void GetScreenBoundsGlobal(int* outLeft, int* outTop, int* outRight, int* outBottom) {
    if (outLeft) *outLeft = 0;
    if (outTop) *outTop = ScreenHeight();
    if (outRight) *outRight = ScreenWidth();
    if (outBottom) *outBottom = 0;
}

void GetMouseLocationGlobal(int* outX, int* outY) { GetMouseLocation(outX, outY); }

// A window inside the simulator's screen is on the main monitor, where OS pixels and global boxels agree.
void GetWindowGeometryOS(XPLMWindowID inWindowID, int* outLeft, int* outTop, int* outRight, int* outBottom) {
    const HostWindow* w = Find(inWindowID);
    if (!w) return;
    const bool out = w->positioning == xplm_WindowPopOut;
    if (outLeft) *outLeft = out ? w->osLeft : w->left;
    if (outTop) *outTop = out ? w->osTop : w->top;
    if (outRight) *outRight = out ? w->osRight : w->right;
    if (outBottom) *outBottom = out ? w->osBottom : w->bottom;
}

// Only a popped-out window moves this way, and only onto a monitor.
void SetWindowGeometryOS(XPLMWindowID inWindowID, int inLeft, int inTop, int inRight, int inBottom) {
    HostWindow* w = Find(inWindowID);
    if (!w) return;
    if (w->positioning != xplm_WindowPopOut) {
        sim::HostLog("XPLMSetWindowGeometryOS: the window is not popped out; ignored");
        return;
    }
    if (inRight < inLeft || inTop < inBottom || !OnSomeMonitor(inLeft, inTop, inRight, inBottom)) {
        sim::HostLog("XPLMSetWindowGeometryOS: the bounds lie on no monitor; ignored");
        return;
    }
    w->osLeft = inLeft;
    w->osTop = inTop;
    w->osRight = inRight;
    w->osBottom = inBottom;
}

void GetWindowGeometryVR(XPLMWindowID inWindowID, int* outWidthBoxels, int* outHeightBoxels) {
    const HostWindow* w = Find(inWindowID);
    if (!w) return;
    if (outWidthBoxels) *outWidthBoxels = w->vrSizeSet ? w->vrWidth : Within(1LL * w->right - w->left);
    if (outHeightBoxels) *outHeightBoxels = w->vrSizeSet ? w->vrHeight : Within(1LL * w->top - w->bottom);
}

// Kept for when the window would be in VR; VR never starts here.
void SetWindowGeometryVR(XPLMWindowID inWindowID, int widthBoxels, int heightBoxels) {
    HostWindow* w = Find(inWindowID);
    if (!w) return;
    if (widthBoxels < 0 || heightBoxels < 0) {
        sim::HostLog("XPLMSetWindowGeometryVR: a negative size; ignored");
        return;
    }
    w->vrSizeSet = true;
    w->vrWidth = widthBoxels;
    w->vrHeight = heightBoxels;
}

int WindowIsInVR(XPLMWindowID inWindowID) {
    const HostWindow* w = Find(inWindowID);
    return w && w->positioning == xplm_WindowVR;
}

}  // namespace simhost
