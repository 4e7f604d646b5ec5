// XPLMDisplay's avionics: thin entries over the cockpit's devices (sim/Avionics.cpp).
#include "Avionics.h"
#include "HostSdk.h"

// Passes avionics calls from plugins to the host's device layer, which holds the devices and their
// state; nothing is kept here. Each entry first checks the calling thread, then makes one call
// with its arguments unchanged and returns that call's answer as it is. Once the simulator's
// thread has been noted, a call from another thread aborts the process before the device layer is
// reached. Handles, null pointers and ranges are not tested at this level, so such rules belong in
// the device layer.
HOST_SDK_API XPLMAvionicsID XPLMRegisterAvionicsCallbacksEx(XPLMCustomizeAvionics_t* inParams) {
    HOST_ENTRY();
    return simhost::RegisterAvionicsCallbacksEx(inParams);
}

// Looks up a handle by device id, where the register and create entries take a parameter structure
// instead.
HOST_SDK_API XPLMAvionicsID XPLMGetAvionicsHandle(XPLMDeviceID inDeviceID) {
    HOST_ENTRY();
    return simhost::GetAvionicsHandle(inDeviceID);
}

HOST_SDK_API void XPLMUnregisterAvionicsCallbacks(XPLMAvionicsID inAvionicsId) {
    HOST_ENTRY();
    simhost::UnregisterAvionicsCallbacks(inAvionicsId);
}

HOST_SDK_API XPLMAvionicsID XPLMCreateAvionicsEx(XPLMCreateAvionics_t* inParams) {
    HOST_ENTRY();
    return simhost::CreateAvionicsEx(inParams);
}

HOST_SDK_API void XPLMDestroyAvionics(XPLMAvionicsID inHandle) {
    HOST_ENTRY();
    simhost::DestroyAvionics(inHandle);
}

HOST_SDK_API int XPLMIsAvionicsBound(XPLMAvionicsID inHandle) {
    HOST_ENTRY();
    return simhost::IsAvionicsBound(inHandle);
}

// The brightness goes on as given, with no clamping at this level.
HOST_SDK_API void XPLMSetAvionicsBrightnessRheo(XPLMAvionicsID inHandle, float brightness) {
    HOST_ENTRY();
    simhost::SetAvionicsBrightnessRheo(inHandle, brightness);
}

HOST_SDK_API float XPLMGetAvionicsBrightnessRheo(XPLMAvionicsID inHandle) {
    HOST_ENTRY();
    return simhost::GetAvionicsBrightnessRheo(inHandle);
}

HOST_SDK_API float XPLMGetAvionicsBusVoltsRatio(XPLMAvionicsID inHandle) {
    HOST_ENTRY();
    return simhost::GetAvionicsBusVoltsRatio(inHandle);
}

// Both the answer and the two coordinates come from the device layer; the out pointers are handed
// over untested, null or not.
HOST_SDK_API int XPLMIsCursorOverAvionics(XPLMAvionicsID inHandle, int* outX, int* outY) {
    HOST_ENTRY();
    return simhost::IsCursorOverAvionics(inHandle, outX, outY);
}

HOST_SDK_API void XPLMAvionicsNeedsDrawing(XPLMAvionicsID inHandle) {
    HOST_ENTRY();
    simhost::AvionicsNeedsDrawing(inHandle);
}

HOST_SDK_API void XPLMSetAvionicsPopupVisible(XPLMAvionicsID inHandle, int inVisible) {
    HOST_ENTRY();
    simhost::SetAvionicsPopupVisible(inHandle, inVisible);
}

HOST_SDK_API int XPLMIsAvionicsPopupVisible(XPLMAvionicsID inHandle) {
    HOST_ENTRY();
    return simhost::IsAvionicsPopupVisible(inHandle);
}

HOST_SDK_API void XPLMPopOutAvionics(XPLMAvionicsID inHandle) {
    HOST_ENTRY();
    simhost::PopOutAvionics(inHandle);
}

HOST_SDK_API int XPLMIsAvionicsPoppedOut(XPLMAvionicsID inHandle) {
    HOST_ENTRY();
    return simhost::IsAvionicsPoppedOut(inHandle);
}

HOST_SDK_API void XPLMTakeAvionicsKeyboardFocus(XPLMAvionicsID inHandle) {
    HOST_ENTRY();
    simhost::TakeAvionicsKeyboardFocus(inHandle);
}

HOST_SDK_API int XPLMHasAvionicsKeyboardFocus(XPLMAvionicsID inHandle) {
    HOST_ENTRY();
    return simhost::HasAvionicsKeyboardFocus(inHandle);
}

// Edges travel in the order left, top, right, bottom, in this entry and the three geometry entries
// after it. Swapping two would still compile, as they share one type.
HOST_SDK_API void XPLMGetAvionicsGeometry(XPLMAvionicsID inHandle, int* outLeft, int* outTop, int* outRight, int* outBottom) {
    HOST_ENTRY();
    simhost::GetAvionicsGeometry(inHandle, outLeft, outTop, outRight, outBottom);
}

HOST_SDK_API void XPLMSetAvionicsGeometry(XPLMAvionicsID inHandle, int inLeft, int inTop, int inRight, int inBottom) {
    HOST_ENTRY();
    simhost::SetAvionicsGeometry(inHandle, inLeft, inTop, inRight, inBottom);
}

// The OS pair has device functions of its own; no conversion between the two kinds of coordinates
// happens here.
HOST_SDK_API void XPLMGetAvionicsGeometryOS(XPLMAvionicsID inHandle, int* outLeft, int* outTop, int* outRight, int* outBottom) {
    HOST_ENTRY();
    simhost::GetAvionicsGeometryOS(inHandle, outLeft, outTop, outRight, outBottom);
}

HOST_SDK_API void XPLMSetAvionicsGeometryOS(XPLMAvionicsID inHandle, int inLeft, int inTop, int inRight, int inBottom) {
    HOST_ENTRY();
    simhost::SetAvionicsGeometryOS(inHandle, inLeft, inTop, inRight, inBottom);
}
