// XPLMDisplay's monitors and the OS and VR geometry of windows: thin entries over the desktop and the
// window manager (sim/Desktop.cpp, sim/Windows.cpp).
#include "Desktop.h"
#include "Display.h"
#include "HostSdk.h"

// Forwards monitor queries and the OS and VR geometry of windows to the desktop and window code,
// keeping nothing itself. Each entry checks the calling thread, then passes its arguments on
// unchanged, so window ids, callbacks and out pointers are not tested here.
HOST_SDK_API void XPLMGetAllMonitorBoundsGlobal(XPLMReceiveMonitorBoundsGlobal_f inMonitorBoundsCallback,
                                                void* inRefcon) {
    HOST_ENTRY();
    simhost::GetAllMonitorBoundsGlobal(inMonitorBoundsCallback, inRefcon);
}

HOST_SDK_API void XPLMGetAllMonitorBoundsOS(XPLMReceiveMonitorBoundsOS_f inMonitorBoundsCallback, void* inRefcon) {
    HOST_ENTRY();
    simhost::GetAllMonitorBoundsOS(inMonitorBoundsCallback, inRefcon);
}

// Edges go in the order left, top, right, bottom, as in the matching setter; with one shared type,
// a swap would compile unnoticed.
HOST_SDK_API void XPLMGetWindowGeometryOS(XPLMWindowID inWindowID, int* outLeft, int* outTop, int* outRight,
                                          int* outBottom) {
    HOST_ENTRY();
    simhost::GetWindowGeometryOS(inWindowID, outLeft, outTop, outRight, outBottom);
}

HOST_SDK_API void XPLMSetWindowGeometryOS(XPLMWindowID inWindowID, int inLeft, int inTop, int inRight, int inBottom) {
    HOST_ENTRY();
    simhost::SetWindowGeometryOS(inWindowID, inLeft, inTop, inRight, inBottom);
}

// VR geometry is a width and a height in boxels, with no position, unlike the four edges of the OS
// form.
HOST_SDK_API void XPLMGetWindowGeometryVR(XPLMWindowID inWindowID, int* outWidthBoxels, int* outHeightBoxels) {
    HOST_ENTRY();
    simhost::GetWindowGeometryVR(inWindowID, outWidthBoxels, outHeightBoxels);
}

HOST_SDK_API void XPLMSetWindowGeometryVR(XPLMWindowID inWindowID, int widthBoxels, int heightBoxels) {
    HOST_ENTRY();
    simhost::SetWindowGeometryVR(inWindowID, widthBoxels, heightBoxels);
}

HOST_SDK_API int XPLMWindowIsInVR(XPLMWindowID inWindowID) { HOST_ENTRY(); return simhost::WindowIsInVR(inWindowID); }
