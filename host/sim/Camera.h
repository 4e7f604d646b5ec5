// Internal to the substitute host: the camera.
#pragma once

#include "XPLMCamera.h"
#include "XPLMDefs.h"

namespace simhost {

// The frame's camera stage: the controller's callback may move the camera or give it up.
void RunCameraControl();
// What XPLMControlCamera, XPLMDontControlCamera and XPLMIsCameraBeingControlled do, for the calling plugin.
void ControlCamera(XPLMCameraControlDuration howLong, XPLMCameraControl_f callback, void* refcon);
void StopControllingCamera();
bool CameraControlled(XPLMCameraControlDuration* duration);
void ForgetPluginCamera(XPLMPluginID plugin);
void ResetCamera();

}  // namespace simhost
