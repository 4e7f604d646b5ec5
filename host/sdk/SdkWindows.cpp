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
