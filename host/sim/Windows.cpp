// The window manager: windows with geometry, visibility, a reference value, a z-order and the
// keyboard focus. Windows live in a list from back to front; a new one opens in front. A destroyed
// window is taken out at once and marked dead, so walks over a snapshot skip it.
#include <algorithm>
#include <unordered_map>

#include "Display.h"
#include "Handles.h"
#include "Plugins.h"
#include "SimHostWindows.h"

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
    return w.visible && w.left <= 0 && w.bottom <= 0 && w.right >= kScreenWidth && w.top >= kScreenHeight;
}

// A window goes in front of the others, but behind visible full-screen windows (a popup's menu covers
// the whole screen and stays in front of the rest while it is open).
void PlaceInFront(const WindowRef& window) {
    std::vector<WindowRef>& order = State().order;
    order.erase(std::remove(order.begin(), order.end(), window), order.end());
    auto at = order.end();
    if (!FullScreen(*window))
        at = std::find_if(order.begin(), order.end(), [](const WindowRef& w) { return FullScreen(*w); });
    order.insert(at, window);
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

std::vector<WindowInfo> Windows() {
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
        list.push_back(info);
    }
    return list;
}

XPLMWindowID FocusedWindow() { return State().focused ? State().focused->handle : nullptr; }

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
    if (outWidth) *outWidth = simhost::kScreenWidth;
    if (outHeight) *outHeight = simhost::kScreenHeight;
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

int IsWindowInFront(XPLMWindowID inWindow) {
    const std::vector<simhost::WindowRef>& order = simhost::State().order;
    return !order.empty() && inWindow && order.back()->handle == inWindow;
}

}  // namespace simhost
