// Control API of the substitute host: the camera, as tests read and move it.
#pragma once

#include "CameraRecords.h"
#include "XPLMCamera.h"
#include "XPLMDefs.h"

namespace simhost {

XPLMCameraPosition_t CameraPosition();
void SetCameraPosition(const XPLMCameraPosition_t& position);
CameraControllerInfo CameraController();
// The user changes the view: a controller that asked for control until the view changes is told it
// loses control (no position) and the camera is free; a controller asking for ever keeps it.
void SimulateViewChange();

}  // namespace simhost
