// The control API of SimHostCamera.h, over the simulated world.
#include "SimHostCamera.h"

#include "Camera.h"

namespace simhost {

XPLMCameraPosition_t CameraPosition() { return sim::CameraPosition(); }
void SetCameraPosition(const XPLMCameraPosition_t& position) { sim::SetCameraPosition(position); }
CameraControllerInfo CameraController() { return sim::CameraController(); }
void SimulateViewChange() { sim::SimulateViewChange(); }

}  // namespace simhost
