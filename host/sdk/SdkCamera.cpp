// XPLMCamera: thin entries over the camera (sim/Camera.cpp).
#include "Camera.h"
#include "HostSdk.h"

// Hands camera control requests and queries from plugins to the host's camera after the thread
// check, keeping no state here.
HOST_SDK_API void XPLMControlCamera(XPLMCameraControlDuration inHowLong, XPLMCameraControl_f inControlFunc,
                                    void* inRefcon) {
    HOST_ENTRY();
    simhost::ControlCamera(inHowLong, inControlFunc, inRefcon);
}

HOST_SDK_API void XPLMDontControlCamera(void) { HOST_ENTRY(); simhost::StopControllingCamera(); }

HOST_SDK_API int XPLMIsCameraBeingControlled(XPLMCameraControlDuration* outCameraControlDuration) {
    HOST_ENTRY();
    return simhost::CameraControlled(outCameraControlDuration) ? 1 : 0;
}

HOST_SDK_API void XPLMReadCameraPosition(XPLMCameraPosition_t* outCameraPosition) {
    HOST_ENTRY();
    // The whole structure is overwritten in one assignment, so nothing the caller put in it
    // survives; a null pointer makes the call do nothing.
    if (outCameraPosition != nullptr) *outCameraPosition = simhost::sim::CameraPosition();
}
