// Internal to the substitute host: the camera.
#pragma once

#include "CameraRecords.h"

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

// What the control API stands on (its SimHost*.h headers declare the same names in simhost).
namespace sim {
XPLMCameraPosition_t CameraPosition();
void SetCameraPosition(const XPLMCameraPosition_t& position);
CameraControllerInfo CameraController();
void SimulateViewChange();
}  // namespace sim

}  // namespace simhost
