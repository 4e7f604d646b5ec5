// The camera: a controller's callback every frame with the position to change, the ways control
// ends (answer 0, giving it back, a view change, another plugin taking it), reading the position.
#include <gtest/gtest.h>

#include <vector>

#include "Plugins.h"
#include "HostSession.h"
#include "SimHost.h"
#include "SimHostCamera.h"
#include "XPLMCamera.h"

namespace {

struct Probe {
    std::vector<int> losing;  // the losing-control flag of each call
    std::vector<bool> hadPosition;
    int answer = 1;
};

int Move(XPLMCameraPosition_t* position, int isLosingControl, void* refcon) {
    Probe& probe = *static_cast<Probe*>(refcon);
    probe.losing.push_back(isLosingControl);
    probe.hadPosition.push_back(position != nullptr);
    if (position) {
        position->x += 1.0f;
        position->zoom = 2.0f;
    }
    return probe.answer;
}

class HostCamera : public ::testing::Test {
protected:
    scriptorion_test::HostSession host_;
};

TEST_F(HostCamera, ControllerMovesTheCameraEveryFrameUntilItGivesItBack) {
    Probe probe;
    XPLMCameraControlDuration duration = 0;
    EXPECT_EQ(XPLMIsCameraBeingControlled(&duration), 0);
    XPLMControlCamera(xplm_ControlCameraForever, Move, &probe);
    EXPECT_EQ(XPLMIsCameraBeingControlled(&duration), 1);
    EXPECT_EQ(duration, xplm_ControlCameraForever);
    simhost::StepFrames(3);
    XPLMCameraPosition_t position{};
    XPLMReadCameraPosition(&position);
    EXPECT_EQ(position.x, 3.0f);
    EXPECT_EQ(position.zoom, 2.0f);
    simhost::SimulateViewChange();  // a controller for ever keeps the camera
    probe.answer = 0;
    simhost::StepFrames(2);  // answers 0 once: control ends, no more calls
    EXPECT_EQ(probe.losing, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(XPLMIsCameraBeingControlled(nullptr), 0);

    XPLMControlCamera(xplm_ControlCameraForever, Move, &probe);
    XPLMDontControlCamera();
    simhost::StepFrame();
    EXPECT_EQ(probe.losing.size(), 4u);
    EXPECT_EQ(simhost::CameraPosition().x, 4.0f);
}

TEST_F(HostCamera, ViewChangeOrAnotherPluginTakesTheCameraFromItsController) {
    Probe first, second;
    XPLMControlCamera(xplm_ControlCameraUntilViewChanges, Move, &first);
    simhost::StepFrame();
    simhost::SimulateViewChange();
    EXPECT_EQ(first.losing, (std::vector<int>{0, 1}));
    EXPECT_EQ(first.hadPosition, (std::vector<bool>{true, false}));
    EXPECT_EQ(simhost::CameraController().plugin, XPLM_NO_PLUGIN_ID);

    XPLMControlCamera(xplm_ControlCameraForever, Move, &first);
    {
        simhost::PluginCall other(42);
        XPLMControlCamera(xplm_ControlCameraUntilViewChanges, Move, &second);
    }
    EXPECT_EQ(first.losing.back(), 1);
    EXPECT_EQ(simhost::CameraController().plugin, 42);
    XPLMDontControlCamera();  // not the controller: nothing changes
    simhost::StepFrame();
    EXPECT_EQ(second.losing, (std::vector<int>{0}));
    EXPECT_EQ(simhost::CameraController().calls, 1);
}

}  // namespace
