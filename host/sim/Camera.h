// Internal to the substitute host: the camera.
#pragma once

#include "XPLMDefs.h"

namespace simhost {

// The frame's camera stage: the controller's callback may move the camera or give it up.
void RunCameraControl();
void ForgetPluginCamera(XPLMPluginID plugin);
void ResetCamera();

}  // namespace simhost
