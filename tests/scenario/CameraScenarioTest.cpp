// A script controlling the camera in the substitute host: the list it edits reaches the camera, the
// host's control and its end, reading the position, and a camera callable that fails.
#include <gtest/gtest.h>

#include "HostSession.h"
#include "SimHostCamera.h"
#include "TestMessages.h"
#include "TestSupport.h"

using namespace scriptorion_test;

// The script stores self.camera and self.failing in attributes because each access to a bound
// method builds a new object; this gives one lasting object per callable.
TEST(CameraScenario, ScriptMovesTheCameraThroughTheListAndLosesItOnAViewChange) {
    TempRoot root;
    root.WriteScript("SC_camera.py", R"(
        |import XPLMCamera as C
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.cam = self.camera
        |        self.bad = self.failing
        |        return 'Camera', 'test.camera', ''
        |    def XPluginReceiveMessage(self, sender, message, param):
        |        if message == 1:
        |            print(C.XPLMControlCamera(self, C.xplm_ControlCameraUntilViewChanges, self.cam, 5),
        |                  C.XPLMIsCameraBeingControlled())
        |        elif message == 2:
        |            position = ['kept']
        |            print(C.XPLMReadCameraPosition(position), C.XPLMReadCameraPosition(position), len(position),
        |                  position[1], position[7])
        |        elif message == 3:
        |            print(C.XPLMControlCamera(self, C.xplm_ControlCameraForever, self.cam, 5),
        |                  C.XPLMIsCameraBeingControlled())
        |            print(C.XPLMDontControlCamera(self), C.XPLMDontControlCamera(self), C.XPLMIsCameraBeingControlled())
        |        elif message == 4:
        |            C.XPLMControlCamera(self, C.xplm_ControlCameraForever, self.bad, 6)
        |    def camera(self, position, losing, refCon):
        |        print('camera', position if position == 0 else position[0], losing, refCon)
        |        if position != 0:
        |            position[0] += 1.0
        |            position[6] = 2.0
        |        return 1
        |    def failing(self, position, losing, refCon):
        |        raise ValueError('camera boom')
    )");
    HostSession session(root, PluginLibrary());
    XPLMPluginID id = session.Id();
    simhost::SetCameraPosition({1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f});
    SendFromHost(id, kFirstCue);
    // Each frame calls the camera once, and its edit feeds the next call: x goes 1.0, 2.0, 3.0
    // over the two frames, while zoom is set to 2.0 both times. The script leaves y alone, so it
    // keeps its 2.0.
    simhost::StepFrames(2);
    XPLMCameraPosition_t position = simhost::CameraPosition();
    EXPECT_EQ(position.x, 3.0f);
    EXPECT_EQ(position.y, 2.0f);
    EXPECT_EQ(position.zoom, 2.0f);
    // Each read appends seven values and keeps what the list held: 1 + 7 + 7 gives the length 15,
    // so position[1] is x and position[7] the zoom of the first read.
    SendFromHost(id, kSecondCue);
    // On a view change the callable gets 0 for the position and 1 for losing, so the script must
    // test position before it indexes it.
    simhost::SimulateViewChange();
    EXPECT_EQ(simhost::CameraController().plugin, XPLM_NO_PLUGIN_ID);
    // Control is taken and given up within one message, with no frame between, so the camera
    // callable prints nothing. The second XPLMDontControlCamera still answers 1.
    SendFromHost(id, kThirdCue);
    EXPECT_EQ(simhost::CameraController().plugin, XPLM_NO_PLUGIN_ID);
    EXPECT_EQ(root.Output(),
              "1 1\n"
              "camera 1.0 0 5\ncamera 2.0 0 5\n"
              "(1,) (1,) 15 3.0 2.0\n"
              "camera 0 1 5\n"
              "1 2\n1 1 0\n");

    // A camera callable that raises gives the camera up.
    SendFromHost(id, kFourthCue);
    EXPECT_EQ(simhost::CameraController().plugin, id);
    // Control is granted at the request; the callable first runs, and raises, in this frame.
    simhost::StepFrame();
    EXPECT_EQ(simhost::CameraController().plugin, XPLM_NO_PLUGIN_ID);
    EXPECT_EQ(simhost::CameraPosition().x, 3.0f);
    EXPECT_NE(root.Log().find("ValueError: camera boom\nUserCameraControlCallback Call failed\n"), std::string::npos)
        << root.Log();
}
