// XPLMDisplay's windows: thin entries over the window manager (sim/Windows.cpp).
#include "Display.h"
#include "HostSdk.h"

HOST_SDK_API void XPLMGetScreenSize(int* outWidth, int* outHeight) { simhost::GetScreenSize(outWidth, outHeight); }

HOST_SDK_API XPLMWindowID XPLMCreateWindow(int inLeft, int inTop, int inRight, int inBottom, int inIsVisible,
                                           XPLMDrawWindow_f inDrawCallback, XPLMHandleKey_f inKeyCallback,
                                           XPLMHandleMouseClick_f inMouseCallback, void* inRefcon) {
    return simhost::CreateWindow(inLeft, inTop, inRight, inBottom, inIsVisible, inDrawCallback, inKeyCallback,
                                 inMouseCallback, inRefcon);
}

HOST_SDK_API void XPLMDestroyWindow(XPLMWindowID inWindowID) { simhost::DestroyWindow(inWindowID); }

HOST_SDK_API void XPLMGetWindowGeometry(XPLMWindowID inWindowID, int* outLeft, int* outTop, int* outRight,
                                        int* outBottom) {
    simhost::GetWindowGeometry(inWindowID, outLeft, outTop, outRight, outBottom);
}

HOST_SDK_API void XPLMSetWindowGeometry(XPLMWindowID inWindowID, int inLeft, int inTop, int inRight, int inBottom) {
    simhost::SetWindowGeometry(inWindowID, inLeft, inTop, inRight, inBottom);
}

HOST_SDK_API int XPLMGetWindowIsVisible(XPLMWindowID inWindowID) { return simhost::GetWindowIsVisible(inWindowID); }

HOST_SDK_API void XPLMSetWindowIsVisible(XPLMWindowID inWindowID, int inIsVisible) {
    simhost::SetWindowIsVisible(inWindowID, inIsVisible);
}

HOST_SDK_API void* XPLMGetWindowRefCon(XPLMWindowID inWindowID) { return simhost::GetWindowRefCon(inWindowID); }

HOST_SDK_API void XPLMSetWindowRefCon(XPLMWindowID inWindowID, void* inRefcon) {
    simhost::SetWindowRefCon(inWindowID, inRefcon);
}

HOST_SDK_API void XPLMTakeKeyboardFocus(XPLMWindowID inWindow) { simhost::TakeKeyboardFocus(inWindow); }

HOST_SDK_API int XPLMHasKeyboardFocus(XPLMWindowID inWindow) { return simhost::HasKeyboardFocus(inWindow); }

HOST_SDK_API void XPLMBringWindowToFront(XPLMWindowID inWindow) { simhost::BringWindowToFront(inWindow); }

HOST_SDK_API int XPLMIsWindowInFront(XPLMWindowID inWindow) { return simhost::IsWindowInFront(inWindow); }

// ---- modern windows ------------------------------------------------------------------------------

HOST_SDK_API XPLMWindowID XPLMCreateWindowEx(XPLMCreateWindow_t* inParams) { return simhost::CreateWindowEx(inParams); }

HOST_SDK_API void XPLMSetWindowPositioningMode(XPLMWindowID inWindowID, XPLMWindowPositioningMode inPositioningMode,
                                               int inMonitorIndex) {
    simhost::SetWindowPositioningMode(inWindowID, inPositioningMode, inMonitorIndex);
}

HOST_SDK_API void XPLMSetWindowGravity(XPLMWindowID inWindowID, float inLeftGravity, float inTopGravity,
                                       float inRightGravity, float inBottomGravity) {
    simhost::SetWindowGravity(inWindowID, inLeftGravity, inTopGravity, inRightGravity, inBottomGravity);
}

HOST_SDK_API void XPLMSetWindowResizingLimits(XPLMWindowID inWindowID, int inMinWidthBoxels, int inMinHeightBoxels,
                                              int inMaxWidthBoxels, int inMaxHeightBoxels) {
    simhost::SetWindowResizingLimits(inWindowID, inMinWidthBoxels, inMinHeightBoxels, inMaxWidthBoxels,
                                     inMaxHeightBoxels);
}

HOST_SDK_API void XPLMSetWindowTitle(XPLMWindowID inWindowID, const char* inWindowTitle) {
    simhost::SetWindowTitle(inWindowID, inWindowTitle);
}

HOST_SDK_API int XPLMWindowIsPoppedOut(XPLMWindowID inWindowID) { return simhost::WindowIsPoppedOut(inWindowID); }

HOST_SDK_API void XPLMGetScreenBoundsGlobal(int* outLeft, int* outTop, int* outRight, int* outBottom) {
    simhost::GetScreenBoundsGlobal(outLeft, outTop, outRight, outBottom);
}

HOST_SDK_API void XPLMGetMouseLocationGlobal(int* outX, int* outY) { simhost::GetMouseLocationGlobal(outX, outY); }
