// The camera: one position, and at most one plugin controlling it through a callback that the host
// calls every frame with the position to change.
#include "Camera.h"

#include "CameraRecords.h"
#include "Plugins.h"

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

XPLMCameraPosition_t sim::CameraPosition() { return State().position; }

void sim::SetCameraPosition(const XPLMCameraPosition_t& position) { State().position = position; }

CameraControllerInfo sim::CameraController() { return State().controller; }

void sim::SimulateViewChange() {
    if (Controlled() && State().controller.duration == xplm_ControlCameraUntilViewChanges) TakeAway();
}

// The caller takes the camera; another plugin holding it loses it first.
void ControlCamera(XPLMCameraControlDuration howLong, XPLMCameraControl_f callback, void* refcon) {
    if (callback == nullptr) return;
    if (howLong != xplm_ControlCameraUntilViewChanges && howLong != xplm_ControlCameraForever) return;
    if (Controlled() && State().controller.plugin != CurrentPlugin()) TakeAway();
    CameraControllerInfo& controller = State().controller;
    controller = CameraControllerInfo();
    controller.plugin = CurrentPlugin();
    controller.duration = howLong;
    controller.callback = callback;
    controller.refcon = refcon;
}

// Frees the camera when the caller controls it; its callback is not called again.
void StopControllingCamera() {
    if (Controlled() && State().controller.plugin == CurrentPlugin()) Release();
}

bool CameraControlled(XPLMCameraControlDuration* duration) {
    if (!Controlled()) return false;
    if (duration != nullptr) *duration = State().controller.duration;
    return true;
}

}  // namespace simhost
