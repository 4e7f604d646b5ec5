// One frame of the substitute host as scripts see it: the simulator's items follow the clock first,
// then the frame's input, the flight loops, the camera's controller and the drawing, in that order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostSession.h"
#include "SimHostWindows.h"
#include "TestSupport.h"

using namespace scriptorion_test;

// One script hooks a key sniffer, a flight loop, a camera controller and a draw callback, and each
// prints a line when called. The order of the calls can then be read straight from the output. A
// single key event is queued for frame 1 and two frames are stepped, so the second frame shows the
// same sequence without input.
TEST(FrameOrderScenario, InputFlightLoopsCameraAndDrawingRunInTheFramesOrder) {
    TempRoot root;
    root.WriteScript("SC_order.py", R"(
        |import XPLMCamera as C, XPLMDataAccess as A, XPLMDisplay as D, XPLMProcessing as P
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.fns = [self.loop, self.camera, self.draw, self.sniff]
        |        self.clock = A.XPLMFindDataRef('sim/time/total_running_time_sec')
        |        return 'Order', 'test.order', ''
        |    def XPluginEnable(self):
        |        P.XPLMRegisterFlightLoopCallback(self, self.loop, -1.0, 0)
        |        C.XPLMControlCamera(self, C.xplm_ControlCameraForever, self.camera, 0)
        |        D.XPLMRegisterDrawCallback(self, self.draw, D.xplm_Phase_Window, 0, 0)
        |        D.XPLMRegisterKeySniffer(self, self.sniff, 1, 0)
        |    def loop(self, sinceCall, sinceLoop, counter, refCon):
        |        print('loop', counter, round(A.XPLMGetDataf(self.clock), 3))
        |        return -1.0
        |    def camera(self, position, losing, refCon):
        |        print('camera')
        |        return 1
        |    def draw(self, phase, before, refCon):
        |        print('draw')
        |        return 1
        |    def sniff(self, key, flags, vkey, refCon):
        |        print('key', key)
        |        return 1
    )");
    HostSession session(root, PluginLibrary());
    std::vector<simhost::InputEvent> events;
    std::string error;
    ASSERT_TRUE(simhost::ParseEvents("1 key 97 8 65\n", &events, &error)) << error;
    // The event has to be queued before stepping, because it is meant for the first frame.
    simhost::QueueEvents(events);
    simhost::StepFrames(2);
    // The loop in frame 1 already reads 0.017 s (1/60 rounded) and in frame 2 0.033 s (2/60), so
    // the clock moved before the callbacks ran. The key line comes once, ahead of loop 1.
    EXPECT_EQ(root.Output(), "key 97\nloop 1 0.017\ncamera\ndraw\nloop 2 0.033\ncamera\ndraw\n") << root.Log();
}
