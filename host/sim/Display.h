// Internal to the substitute host: what its window manager, drawing, input and frame code share.
#pragma once

#include "WindowRecords.h"

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "XPLMDefs.h"
#include "XPLMDisplay.h"

namespace simhost {

struct HostWindow {
    XPLMWindowID handle = nullptr;
    int left = 0, top = 0, right = 0, bottom = 0;
    int visible = 0;
    XPLMDrawWindow_f draw = nullptr;
    XPLMHandleKey_f key = nullptr;
    XPLMHandleMouseClick_f mouse = nullptr;
    void* refcon = nullptr;
    XPLMPluginID owner = XPLM_NO_PLUGIN_ID;
    bool alive = true;  // false once destroyed; snapshot walks skip it
    void* widget = nullptr;  // the root widget this window shows, for a widget window
    // Modern windows (XPLMCreateWindowEx) add these; old windows keep the defaults, in the lowest layer.
    bool modern = false;
    XPLMWindowLayer layer = xplm_WindowLayerFlightOverlay;
    XPLMWindowDecoration decoration = xplm_WindowDecorationNone;
    XPLMHandleCursor_f cursor = nullptr;
    XPLMHandleMouseWheel_f wheel = nullptr;
    XPLMHandleMouseClick_f rightClick = nullptr;
    std::string title;
    XPLMWindowPositioningMode positioning = xplm_WindowPositionFree;
    float gravity[4] = {0.0f, 1.0f, 0.0f, 1.0f};  // left, top, right, bottom
    int minWidth = 0, minHeight = 0, maxWidth = INT_MAX, maxHeight = INT_MAX;
    // A popped-out window's bounds on the desktop in OS pixels, set when it pops out.
    int osLeft = 0, osTop = 0, osRight = 0, osBottom = 0;
    // The size a window has in VR, in boxels: its own size until a plugin sets one.
    bool vrSizeSet = false;
    int vrWidth = 0, vrHeight = 0;

    bool Contains(int x, int y) const { return x >= left && x <= right && y >= bottom && y <= top; }
    // A decorated modern window stops every click on it, taken or not; the others let untaken clicks
    // through to what lies below.
    bool StopsClicks() const { return modern && decoration != xplm_WindowDecorationNone; }
    bool HasTitleBar() const { return modern && decoration == xplm_WindowDecorationRoundRectangle; }
    bool Resizable() const {
        return modern && (decoration == xplm_WindowDecorationRoundRectangle ||
                          decoration == xplm_WindowDecorationSelfDecoratedResizable);
    }
};
using WindowRef = std::shared_ptr<HostWindow>;

// The live windows from back to front, copied: callbacks may create or destroy windows meanwhile.
std::vector<WindowRef> WindowSnapshot();
WindowRef FindWindowRef(XPLMWindowID handle);
WindowRef FocusedWindowRef();

// Calls into a window's callbacks, as its plugin.
void CallWindowDraw(const HostWindow& window);
void CallWindowKey(const HostWindow& window, char key, XPLMKeyFlags flags, char virtualKey, int losingFocus);
int CallWindowMouse(const HostWindow& window, int x, int y, XPLMMouseStatus status);
int CallWindowRightClick(const HostWindow& window, int x, int y, XPLMMouseStatus status);
XPLMCursorStatus CallWindowCursor(const HostWindow& window, int x, int y);
int CallWindowWheel(const HostWindow& window, int x, int y, int wheel, int clicks);
// True while a visible modal window is open: windows of the lower layers get no mouse events.
bool ModalWindowOpen();
// Geometry changes the user makes on a decorated window: dragging its title bar moves it, dragging
// its resize corner resizes it within its limits.
void MoveWindowBy(HostWindow& window, long long dx, long long dy);
void ResizeWindowTo(HostWindow& window, int right, int bottom);
bool OnTitleBar(const HostWindow& window, int x, int y);
bool OnResizeCorner(const HostWindow& window, int x, int y);

// A root widget's window that the simulator moved (a positioning mode) takes its widgets along.
void MoveRootWidgetWithWindow(void* root, int left, int top, int right, int bottom);

// The drawing stage of a frame: every phase with its before and after callbacks, the windows inside
// the window phase.
void DrawFrame();

// What a plugin left behind goes when it is unloaded (no call into its code remains).
void ForgetPluginWindows(XPLMPluginID plugin);
void ForgetPluginDrawing(XPLMPluginID plugin);
void ForgetPluginInput(XPLMPluginID plugin);

void ResetWindows();
void ResetDrawing();
void ResetInput();

// What the SDK functions do, for the calling plugin (CurrentPlugin): drawing callbacks (Drawing.cpp),
int RegisterDrawCallback(XPLMDrawCallback_f inCallback, XPLMDrawingPhase inPhase, int inWantsBefore, void* inRefcon);
int UnregisterDrawCallback(XPLMDrawCallback_f inCallback, XPLMDrawingPhase inPhase, int inWantsBefore, void* inRefcon);

// ... the mouse location, key sniffers and hot keys (Input.cpp),
void GetMouseLocation(int* outX, int* outY);
int RegisterKeySniffer(XPLMKeySniffer_f inCallback, int inBeforeWindows, void* inRefcon);
int UnregisterKeySniffer(XPLMKeySniffer_f inCallback, int inBeforeWindows, void* inRefcon);
XPLMHotKeyID RegisterHotKey(char inVirtualKey, XPLMKeyFlags inFlags, const char* inDescription, XPLMHotKey_f inCallback,
                            void* inRefcon);
void UnregisterHotKey(XPLMHotKeyID inHotKey);
int CountHotKeys();
XPLMHotKeyID GetNthHotKey(int inIndex);
void GetHotKeyInfo(XPLMHotKeyID inHotKey, char* outVirtualKey, XPLMKeyFlags* outFlags, char* outDescription,
                   XPLMPluginID* outPlugin);
void SetHotKeyCombination(XPLMHotKeyID inHotKey, char inVirtualKey, XPLMKeyFlags inFlags);

// ... the windows (Windows.cpp).
void GetScreenSize(int* outWidth, int* outHeight);
XPLMWindowID CreateWindow(int inLeft, int inTop, int inRight, int inBottom, int inIsVisible,
                          XPLMDrawWindow_f inDrawCallback, XPLMHandleKey_f inKeyCallback,
                          XPLMHandleMouseClick_f inMouseCallback, void* inRefcon);
void DestroyWindow(XPLMWindowID inWindowID);
void GetWindowGeometry(XPLMWindowID inWindowID, int* outLeft, int* outTop, int* outRight, int* outBottom);
void SetWindowGeometry(XPLMWindowID inWindowID, int inLeft, int inTop, int inRight, int inBottom);
int GetWindowIsVisible(XPLMWindowID inWindowID);
void SetWindowIsVisible(XPLMWindowID inWindowID, int inIsVisible);
void* GetWindowRefCon(XPLMWindowID inWindowID);
void SetWindowRefCon(XPLMWindowID inWindowID, void* inRefcon);
void TakeKeyboardFocus(XPLMWindowID inWindow);
int HasKeyboardFocus(XPLMWindowID inWindow);
void BringWindowToFront(XPLMWindowID inWindow);
int IsWindowInFront(XPLMWindowID inWindow);
XPLMWindowID CreateWindowEx(const XPLMCreateWindow_t* inParams);
void SetWindowPositioningMode(XPLMWindowID inWindowID, XPLMWindowPositioningMode inPositioningMode,
                              int inMonitorIndex);
void SetWindowGravity(XPLMWindowID inWindowID, float inLeftGravity, float inTopGravity, float inRightGravity,
                      float inBottomGravity);
void SetWindowResizingLimits(XPLMWindowID inWindowID, int inMinWidthBoxels, int inMinHeightBoxels,
                             int inMaxWidthBoxels, int inMaxHeightBoxels);
void SetWindowTitle(XPLMWindowID inWindowID, const char* inWindowTitle);
int WindowIsPoppedOut(XPLMWindowID inWindowID);
void GetScreenBoundsGlobal(int* outLeft, int* outTop, int* outRight, int* outBottom);
void GetMouseLocationGlobal(int* outX, int* outY);
void GetWindowGeometryOS(XPLMWindowID inWindowID, int* outLeft, int* outTop, int* outRight, int* outBottom);
void SetWindowGeometryOS(XPLMWindowID inWindowID, int inLeft, int inTop, int inRight, int inBottom);
void GetWindowGeometryVR(XPLMWindowID inWindowID, int* outWidthBoxels, int* outHeightBoxels);
void SetWindowGeometryVR(XPLMWindowID inWindowID, int widthBoxels, int heightBoxels);
int WindowIsInVR(XPLMWindowID inWindowID);

// What the control API stands on (its SimHost*.h headers declare the same names in simhost).
namespace sim {
std::vector<WindowInfo> Windows();
XPLMWindowID FocusedWindow();
int DrawCallbackCount();
int KeySnifferCount();
void MouseMove(int x, int y);
XPLMWindowID MouseDown(int x, int y);
void MouseDrag(int x, int y);
void MouseUp(int x, int y);
XPLMWindowID MouseClick(int x, int y);
XPLMWindowID RightClick(int x, int y);
XPLMWindowID MouseWheel(int x, int y, int wheel, int clicks);
XPLMCursorStatus CursorStatus();
bool KeyEvent(char key, XPLMKeyFlags flags, char virtualKey);
void TypeText(const std::string& text);
}  // namespace sim

}  // namespace simhost
