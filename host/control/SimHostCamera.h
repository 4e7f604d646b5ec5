// Control API of the substitute host: the camera, as tests read and move it.
#pragma once

#include "XPLMCamera.h"
#include "XPLMDefs.h"

namespace simhost {

struct CameraControllerInfo {
    XPLMPluginID plugin = XPLM_NO_PLUGIN_ID;  // XPLM_NO_PLUGIN_ID: nobody controls the camera
    XPLMCameraControlDuration duration = 0;
    XPLMCameraControl_f callback = nullptr;
    void* refcon = nullptr;
    int calls = 0;  // times the host called the controller's callback
};

XPLMCameraPosition_t CameraPosition();
void SetCameraPosition(const XPLMCameraPosition_t& position);
CameraControllerInfo CameraController();
// The user changes the view: a controller that asked for control until the view changes is told it
// loses control (no position) and the camera is free; a controller asking for ever keeps it.
void SimulateViewChange();

}  // namespace simhost
