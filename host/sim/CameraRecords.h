// Internal to the substitute host, shared with its control API: who controls the camera.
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

}  // namespace simhost
