// Scripts' flight-loop objects in the substitute host: made unscheduled, run in their phase on the one
// clock with the old flight loops, rescheduled in frames and seconds, destroyed; bad input.
#include <gtest/gtest.h>

#include <string>

#include "HostSession.h"
#include "SimHostFlightLoops.h"
#include "TestMessages.h"
#include "TestSupport.h"

using namespace scriptorion_test;

namespace {

int Objects() {
    int count = 0;
    for (const simhost::FlightLoopInfo& loop : simhost::FlightLoops()) count += loop.object != nullptr;
    return count;
}

}  // namespace

TEST(FlightLoopObjectsScenario, AnAfterLoopRunsAfterTheOldLoopsRescheduledInFramesAndSecondsThenDestroyed) {
    TempRoot root;
    root.WriteScript("SC_objects.py", R"(
        |import XPLMProcessing as P
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.old, self.late, self.idle = self.before, self.after, self.never
        |        P.XPLMRegisterFlightLoopCallback(self, self.old, -1.0, 0)
        |        self.loop = P.XPLMCreateFlightLoop(self, P.xplm_FlightLoop_Phase_AfterFlightModel, self.late, 5)
        |        self.waiting = P.XPLMCreateFlightLoop(self, P.xplm_FlightLoop_Phase_BeforeFlightModel, self.idle, 0)
        |        print('made', self.loop >= 2**32, self.waiting != self.loop, P.XPLMScheduleFlightLoop(self.loop, -1, 1))
        |        self.answers = [-2.0, 0.25, 0.0, 0.0]
        |        return 'Objects', 'test.objects', ''
        |    def before(self, sinceCall, sinceLoop, counter, refCon):
        |        print('old', counter)
        |        return -1.0
        |    def after(self, sinceCall, sinceLoop, counter, refCon):
        |        print('after', counter, refCon, round(sinceCall, 3))
        |        return self.answers.pop(0)
        |    def never(self, *args):
        |        print('unscheduled loop called')
        |        return 0
        |    def XPluginReceiveMessage(self, sender, message, param):
        |        if message == 1:
        |            print('again', P.XPLMScheduleFlightLoop(self.loop, 0.2, 1))
        |        if message == 2:
        |            print('destroyed', P.XPLMDestroyFlightLoop(self, self.loop), P.XPLMScheduleFlightLoop(self.loop, -1, 1))
    )");
    HostSession session(root, PluginLibrary());
    simhost::SetFramesPerSecond(10);
    OutputReader output(root);
    EXPECT_EQ(output.Next(), "made True True 1\n");
    // Frame 1: the old loop, then the object after the flight model; its -2 skips frame 2; its 0.25 s
    // from frame 3 (0.3 s) falls due at frame 6 (0.55 s rounded up to the frame), whose 0 stops it.
    simhost::StepFrames(7);
    EXPECT_EQ(output.Next(),
              "old 1\nafter 1 5 0.1\nold 2\nold 3\nafter 3 5 0.2\nold 4\nold 5\nold 6\nafter 6 5 0.3\nold 7\n");
    EXPECT_EQ(Objects(), 2);

    SendFromHost(session.Id(), kFirstCue);
    simhost::StepFrames(2);
    // Rescheduled in seconds from now (0.7 s): due at 0.9 s, frame 9, after that frame's old loop.
    EXPECT_EQ(output.Next(), "again 1\nold 8\nold 9\nafter 9 5 0.3\n");

    // Destroyed: gone from the host, never called again, and its handle is no longer scheduled.
    SendFromHost(session.Id(), kSecondCue);
    EXPECT_EQ(Objects(), 1);
    simhost::StepFrames(3);
    EXPECT_EQ(output.Next(), "destroyed 1 0\nold 10\nold 11\nold 12\n");
}

TEST(FlightLoopObjectsScenario, BadInputRaisesOrIsRefusedWithoutTouchingTheHostAndADisabledScriptsLoopWaits) {
    TempRoot root;
    root.WriteScript("SC_badloops.py", R"(
        |import XPLMProcessing as P
        |import PythonScriptMessaging as M
        |class Scriptorion:
        |    def XPluginStart(self):
        |        for call in (lambda: P.XPLMCreateFlightLoop(self, 0, 'not callable', 0),
        |                     lambda: P.XPLMCreateFlightLoop(self, 0.5, self.loop, 0),
        |                     lambda: P.XPLMScheduleFlightLoop('loop', 1.0, 1)):
        |            try:
        |                call()
        |            except TypeError as e:
        |                print('TypeError', e)
        |        print('phase 7', P.XPLMCreateFlightLoop(self, 7, self.loop, 0))
        |        print('unknown', P.XPLMScheduleFlightLoop(2**40, 1.0, 1), P.XPLMDestroyFlightLoop(self, 2**40))
        |        self.waiting = P.XPLMCreateFlightLoop(self, 1, self.loop, 0)
        |        P.XPLMScheduleFlightLoop(self.waiting, -1, 1)
        |        M.SC_DisableScript(self)
        |        return 'Bad loops', 'test.badloops', ''
        |    def loop(self, *args):
        |        print('disabled loop called')
        |        return 0
    )");
    HostSession session(root, PluginLibrary());
    EXPECT_EQ(root.Output(),
              "TypeError XPLMCreateFlightLoop() argument 3: callback must be callable, not str\n"
              "TypeError XPLMCreateFlightLoop() argument 2: 'float' object cannot be interpreted as an integer\n"
              "TypeError XPLMScheduleFlightLoop() argument 1: handle must be an int, not str\n"
              "phase 7 0\nunknown 0 1\n");
    // The disabled script's loop is asked again every frame (-1), without calling the script.
    simhost::StepFrames(3);
    ASSERT_EQ(Objects(), 1);
    for (const simhost::FlightLoopInfo& loop : simhost::FlightLoops()) {
        EXPECT_EQ(loop.calls, 3);
        EXPECT_EQ(loop.lastResult, -1.0f);
    }
    EXPECT_EQ(CountOf(root.Output(), "disabled loop called"), 0);
}
