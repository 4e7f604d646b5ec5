// Registrations called with the wrong arguments raise the argument error before the host or the
// registry is touched.
#include <gtest/gtest.h>

#include "HostSession.h"
#include "SimHostCamera.h"
#include "SimHostFlightLoops.h"
#include "TestSupport.h"

using namespace scriptorion_test;

// Each bad call sits in a lambda, so its exception surfaces inside the loop's try and the
// remaining calls still run. TypeError is the one type caught: a refusal raised as another
// exception would leave XPluginStart early and cut the output short.
TEST(CallbackArgumentsScenario, WrongArgumentsRaiseAndLeaveHostAndRegistryUntouched) {
    TempRoot root;
    root.WriteScript("SC_bad.py", R"(
        |import XPLMProcessing as P, XPLMCamera as C
        |class Scriptorion:
        |    def XPluginStart(self):
        |        cb = self.callback
        |        calls = [
        |            lambda: P.XPLMRegisterFlightLoopCallback(self, cb, 'soon', 0),
        |            lambda: P.XPLMRegisterFlightLoopCallback(self, cb, 1.0, 1.5),
        |            lambda: P.XPLMRegisterFlightLoopCallback(self, 5, 1.0, 0),
        |            lambda: P.XPLMRegisterFlightLoopCallback(self, cb, 1.0),
        |            lambda: P.XPLMUnregisterFlightLoopCallback(self, cb),
        |            lambda: P.XPLMSetFlightLoopCallbackInterval(cb, 0.5, 'now', 0),
        |            lambda: C.XPLMControlCamera(self, 'forever', cb, 0),
        |            lambda: C.XPLMControlCamera(self, 2, None, 0),
        |            lambda: C.XPLMControlCamera(self, 2, cb),
        |            lambda: C.XPLMDontControlCamera(),
        |            lambda: C.XPLMReadCameraPosition((1, 2)),
        |        ]
        |        for call in calls:
        |            try:
        |                call()
        |                print('accepted')
        |            except TypeError as e:
        |                print('TypeError')
        |        return 'Bad', 'test.bad', ''
        |    def callback(self, *args):
        |        print('called')
        |        return -1.0
    )");
    HostSession session(root, PluginLibrary());
    // A callback that slipped into the host's flight loops would get its chance in these two
    // frames, and its 'called' line would then break the output comparison.
    simhost::StepFrames(2);
    std::string expected;
    // Eleven is the length of the script's calls list; a call added there needs this count raised
    // too.
    for (int i = 0; i < 11; ++i) expected += "TypeError\n";
    EXPECT_EQ(root.Output(), expected);
    EXPECT_TRUE(simhost::FlightLoops().empty());
    // A control call that took the camera before checking its callable or its refCon would leave
    // the plugin's id here.
    EXPECT_EQ(simhost::CameraController().plugin, XPLM_NO_PLUGIN_ID);
}
