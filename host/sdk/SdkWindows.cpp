// XPLMDisplay's windows: thin entries over the window manager (sim/Windows.cpp).
#include "Display.h"
#include "HostSdk.h"

// Connects the SDK's exported window functions to the window manager. Each one runs HOST_ENTRY
// first and then makes a single call into simhost, passing its arguments in the same order and
// handing back any result as it came. Nothing is stored or checked at this level: ids, null output
// pointers and ranges reach the window manager as the plugin gave them, so any rule about them has
// to be kept there.
HOST_SDK_API void XPLMGetScreenSize(int* outWidth, int* outHeight) { HOST_ENTRY(); simhost::GetScreenSize(outWidth, outHeight); }

// The older form of creation, with separate arguments and just the draw, key and mouse callbacks;
// XPLMCreateWindowEx takes its settings in a structure instead. Both return the id that the other
// calls here expect.
HOST_SDK_API XPLMWindowID XPLMCreateWindow(int inLeft, int inTop, int inRight, int inBottom, int inIsVisible,
                                           XPLMDrawWindow_f inDrawCallback, XPLMHandleKey_f inKeyCallback,
                                           XPLMHandleMouseClick_f inMouseCallback, void* inRefcon) {
    HOST_ENTRY();
    return simhost::CreateWindow(inLeft, inTop, inRight, inBottom, inIsVisible, inDrawCallback, inKeyCallback,
                                 inMouseCallback, inRefcon);
}

HOST_SDK_API void XPLMDestroyWindow(XPLMWindowID inWindowID) { HOST_ENTRY(); simhost::DestroyWindow(inWindowID); }

// The four outputs have the same type, so a swapped pair would still compile; keep the order left,
// top, right, bottom here and in the setter.
HOST_SDK_API void XPLMGetWindowGeometry(XPLMWindowID inWindowID, int* outLeft, int* outTop, int* outRight,
                                        int* outBottom) {
    HOST_ENTRY();
    simhost::GetWindowGeometry(inWindowID, outLeft, outTop, outRight, outBottom);
}

HOST_SDK_API void XPLMSetWindowGeometry(XPLMWindowID inWindowID, int inLeft, int inTop, int inRight, int inBottom) {
    HOST_ENTRY();
    simhost::SetWindowGeometry(inWindowID, inLeft, inTop, inRight, inBottom);
}

HOST_SDK_API int XPLMGetWindowIsVisible(XPLMWindowID inWindowID) { HOST_ENTRY(); return simhost::GetWindowIsVisible(inWindowID); }

// The flag goes on as the plugin's int, not reduced to 0 or 1.
HOST_SDK_API void XPLMSetWindowIsVisible(XPLMWindowID inWindowID, int inIsVisible) {
    HOST_ENTRY();
    simhost::SetWindowIsVisible(inWindowID, inIsVisible);
}

HOST_SDK_API void* XPLMGetWindowRefCon(XPLMWindowID inWindowID) { HOST_ENTRY(); return simhost::GetWindowRefCon(inWindowID); }

// The refcon is the plugin's own pointer; it is passed along here without being read.
HOST_SDK_API void XPLMSetWindowRefCon(XPLMWindowID inWindowID, void* inRefcon) {
    HOST_ENTRY();
    simhost::SetWindowRefCon(inWindowID, inRefcon);
}

HOST_SDK_API void XPLMTakeKeyboardFocus(XPLMWindowID inWindow) { HOST_ENTRY(); simhost::TakeKeyboardFocus(inWindow); }

HOST_SDK_API int XPLMHasKeyboardFocus(XPLMWindowID inWindow) { HOST_ENTRY(); return simhost::HasKeyboardFocus(inWindow); }

HOST_SDK_API void XPLMBringWindowToFront(XPLMWindowID inWindow) { HOST_ENTRY(); simhost::BringWindowToFront(inWindow); }

HOST_SDK_API int XPLMIsWindowInFront(XPLMWindowID inWindow) { HOST_ENTRY(); return simhost::IsWindowInFront(inWindow); }

// ---- modern windows ------------------------------------------------------------------------------

HOST_SDK_API XPLMWindowID XPLMCreateWindowEx(XPLMCreateWindow_t* inParams) { HOST_ENTRY(); return simhost::CreateWindowEx(inParams); }

// The monitor index goes along with every mode, even one that may have no use for it.
HOST_SDK_API void XPLMSetWindowPositioningMode(XPLMWindowID inWindowID, XPLMWindowPositioningMode inPositioningMode,
                                               int inMonitorIndex) {
    HOST_ENTRY();
    simhost::SetWindowPositioningMode(inWindowID, inPositioningMode, inMonitorIndex);
}

// One factor for each edge, in the same left, top, right, bottom order as the geometry calls.
HOST_SDK_API void XPLMSetWindowGravity(XPLMWindowID inWindowID, float inLeftGravity, float inTopGravity,
                                       float inRightGravity, float inBottomGravity) {
    HOST_ENTRY();
    simhost::SetWindowGravity(inWindowID, inLeftGravity, inTopGravity, inRightGravity, inBottomGravity);
}

// Both minimums come before both maximums, not width by width; the four ints would compile in any
// order.
HOST_SDK_API void XPLMSetWindowResizingLimits(XPLMWindowID inWindowID, int inMinWidthBoxels, int inMinHeightBoxels,
                                              int inMaxWidthBoxels, int inMaxHeightBoxels) {
    HOST_ENTRY();
    simhost::SetWindowResizingLimits(inWindowID, inMinWidthBoxels, inMinHeightBoxels, inMaxWidthBoxels,
                                     inMaxHeightBoxels);
}

// The title pointer is passed on without a null test or a copy.
HOST_SDK_API void XPLMSetWindowTitle(XPLMWindowID inWindowID, const char* inWindowTitle) {
    HOST_ENTRY();
    simhost::SetWindowTitle(inWindowID, inWindowTitle);
}

HOST_SDK_API int XPLMWindowIsPoppedOut(XPLMWindowID inWindowID) { HOST_ENTRY(); return simhost::WindowIsPoppedOut(inWindowID); }

// Answers with four edges, where XPLMGetScreenSize gives only a width and a height.
HOST_SDK_API void XPLMGetScreenBoundsGlobal(int* outLeft, int* outTop, int* outRight, int* outBottom) {
    HOST_ENTRY();
    simhost::GetScreenBoundsGlobal(outLeft, outTop, outRight, outBottom);
}

HOST_SDK_API void XPLMGetMouseLocationGlobal(int* outX, int* outY) { HOST_ENTRY(); simhost::GetMouseLocationGlobal(outX, outY); }
