// The camera: one position, and at most one plugin controlling it through a callback that the host
// calls every frame with the position to change.
#include "Camera.h"

#include "HostSdk.h"
#include "Plugins.h"
#include "SimHostCamera.h"

namespace simhost {
namespace {

constexpr XPLMCameraPosition_t kStartPosition{0.0f, 10.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};

struct CameraState {
    XPLMCameraPosition_t position = kStartPosition;
    CameraControllerInfo controller;
};

CameraState& State() {
    static CameraState state;
    return state;
}

bool Controlled() { return State().controller.plugin != XPLM_NO_PLUGIN_ID; }

void Release() { State().controller = CameraControllerInfo(); }

// Tells the controller it is losing the camera (no position), and frees the camera.
void TakeAway() {
    CameraControllerInfo lost = State().controller;
    Release();
    PluginCall call(lost.plugin);
    lost.callback(nullptr, 1, lost.refcon);
}

}  // namespace

void RunCameraControl() {
    if (!Controlled()) return;
    CameraControllerInfo controller = State().controller;
    XPLMCameraPosition_t position = State().position;
    int keep;
    {
        PluginCall call(controller.plugin);
        keep = controller.callback(&position, 0, controller.refcon);
    }
    State().position = position;
    CameraControllerInfo& now = State().controller;
    // The callback may have handed control elsewhere meanwhile; only its own control ends here.
    if (now.plugin != controller.plugin || now.callback != controller.callback || now.refcon != controller.refcon)
        return;
    ++now.calls;
    if (keep == 0) Release();
}

void ForgetPluginCamera(XPLMPluginID plugin) {
    if (State().controller.plugin == plugin) Release();
}

void ResetCamera() { State() = CameraState(); }

XPLMCameraPosition_t CameraPosition() { return State().position; }

void SetCameraPosition(const XPLMCameraPosition_t& position) { State().position = position; }

CameraControllerInfo CameraController() { return State().controller; }

void SimulateViewChange() {
    if (Controlled() && State().controller.duration == xplm_ControlCameraUntilViewChanges) TakeAway();
}

}  // namespace simhost

using namespace simhost;

HOST_SDK_API void XPLMControlCamera(XPLMCameraControlDuration inHowLong, XPLMCameraControl_f inControlFunc,
                                    void* inRefcon) {
    if (inControlFunc == nullptr) return;
    if (inHowLong != xplm_ControlCameraUntilViewChanges && inHowLong != xplm_ControlCameraForever) return;
    // Another plugin holding the camera loses it first.
    if (Controlled() && State().controller.plugin != CurrentPlugin()) TakeAway();
    CameraControllerInfo& controller = State().controller;
    controller = CameraControllerInfo();
    controller.plugin = CurrentPlugin();
    controller.duration = inHowLong;
    controller.callback = inControlFunc;
    controller.refcon = inRefcon;
}

// Frees the camera when the caller controls it; its callback is not called again.
HOST_SDK_API void XPLMDontControlCamera(void) {
    if (Controlled() && State().controller.plugin == CurrentPlugin()) Release();
}

HOST_SDK_API int XPLMIsCameraBeingControlled(XPLMCameraControlDuration* outCameraControlDuration) {
    if (!Controlled()) return 0;
    if (outCameraControlDuration != nullptr) *outCameraControlDuration = State().controller.duration;
    return 1;
}

HOST_SDK_API void XPLMReadCameraPosition(XPLMCameraPosition_t* outCameraPosition) {
    if (outCameraPosition != nullptr) *outCameraPosition = State().position;
}
