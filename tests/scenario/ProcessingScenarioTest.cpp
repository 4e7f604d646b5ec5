// Scripts' flight loops in the substitute host: what each kind of answer makes the host do, refCons,
// callables shared between scripts, per-callable host unregistration, temporary callables, bad input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostSession.h"
#include "SimHostFlightLoops.h"
#include "TestMessages.h"
#include "TestSupport.h"

using namespace scriptorion_test;

namespace {

// One entry per loop the host still holds, in the host's listing order, so a single comparison
// covers both the values and which loop gave them.
std::vector<float> LastResults() {
    std::vector<float> results;
    for (const simhost::FlightLoopInfo& loop : simhost::FlightLoops()) results.push_back(loop.lastResult);
    return results;
}

std::vector<int> Calls() {
    std::vector<int> calls;
    for (const simhost::FlightLoopInfo& loop : simhost::FlightLoops()) calls.push_back(loop.calls);
    return calls;
}

}  // namespace

TEST(ProcessingScenario, EachAnswerOfAFlightLoopReachesTheHostAsItsNextInterval) {
    TempRoot root;
    // Each refCon is the loop's index in self.loops, and the expected vectors follow that order:
    // returns, raises, wrong, frames, exits. The list also keeps the bound methods referenced by
    // the script itself.
    root.WriteScript("SC_loops.py", R"(
        |import sys
        |import XPLMProcessing as P
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.loops = [self.returns, self.raises, self.wrong, self.frames, self.exits]
        |        for refCon, loop in enumerate(self.loops):
        |            P.XPLMRegisterFlightLoopCallback(self, loop, -1.0, refCon)
        |        return 'Loops', 'test.loops', 'flight loops'
        |    def returns(self, sinceCall, sinceLoop, counter, refCon):
        |        print('returns', counter, refCon, round(sinceCall, 4), round(sinceLoop, 4))
        |        return 2.5
        |    def raises(self, sinceCall, sinceLoop, counter, refCon):
        |        raise RuntimeError('flight loop boom')
        |    def wrong(self, sinceCall, sinceLoop, counter, refCon):
        |        return None
        |    def frames(self, sinceCall, sinceLoop, counter, refCon):
        |        print('frames', counter, refCon)
        |        return -2
        |    def exits(self, sinceCall, sinceLoop, counter, refCon):
        |        sys.exit(4)
    )");
    HostSession session(root, PluginLibrary());
    // At 10 frames a second the six steps cover 0.6 s, less than the 1.0 s default and the 2.5 s
    // answer, so a loop that waits in seconds gets one call.
    simhost::SetFramesPerSecond(10);
    simhost::StepFrames(6);
    // 2.5 s; the default 1.0 for a raise, a result that is no number, and sys.exit; -2 frames.
    EXPECT_EQ(LastResults(), (std::vector<float>{2.5f, 1.0f, 1.0f, -2.0f, 1.0f}));
    // An answer of -2 makes the fourth loop run in frames 1, 3 and 5.
    EXPECT_EQ(Calls(), (std::vector<int>{1, 1, 1, 3, 1}));
    // Failing loops stay active: an error becomes an interval of 1.0 and not 0, which would stop
    // the loop.
    EXPECT_EQ(simhost::ActiveFlightLoops().size(), 5u);
    EXPECT_EQ(root.Output(), "returns 1 0 0.1 0.1\nframes 1 3\nframes 3 3\nframes 5 3\n");
    std::string log = root.Log();
    EXPECT_NE(log.find("RuntimeError: flight loop boom\n"), std::string::npos) << log;
    EXPECT_NE(log.find("TypeError: callback must return a number, not NoneType\n"), std::string::npos);
    EXPECT_NE(log.find("SystemExit: 4\n"), std::string::npos);
    // The None result is reported by its TypeError line alone, as no line of the script raised it.
    EXPECT_EQ(CountOf(log, "Traceback (most recent call last):"), 2);  // the raise and the exit
    session.Unload();
    EXPECT_TRUE(simhost::FlightLoops().empty());  // what the plugin left behind goes with it
}

TEST(ProcessingScenario, TimeCycleAndIntervalChangesReachTheHost) {
    TempRoot root;
    // The loop sleeps from the start and is woken by the message handler, which sets 0.5 s counted
    // from now. tick answers 0.0, so it goes back to sleep after one call.
    root.WriteScript("SC_clock.py", R"(
        |import XPLMProcessing as P
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.loop = self.tick
        |        print(P.XPLMRegisterFlightLoopCallback(self, self.loop, 0.0, 1))
        |        return 'Clock', 'test.clock', ''
        |    def XPluginReceiveMessage(self, sender, message, param):
        |        print(round(P.XPLMGetElapsedTime(), 3), P.XPLMGetCycleNumber(),
        |              P.XPLMSetFlightLoopCallbackInterval(self.loop, 0.5, 1, 0))
        |    def tick(self, sinceCall, sinceLoop, counter, refCon):
        |        print('tick', counter)
        |        return 0.0
    )");
    HostSession session(root, PluginLibrary());
    simhost::SetFramesPerSecond(10);
    simhost::StepFrames(3);
    ASSERT_EQ(simhost::ActiveFlightLoops().size(), 0u);  // registered with 0: inactive
    SendFromHost(session.Id(), kFirstCue);
    ASSERT_EQ(simhost::ActiveFlightLoops().size(), 1u);
    // Three frames put the clock at 0.3 s, and 0.3 + 0.5 = 0.8. The tolerance covers
    // floating-point rounding.
    EXPECT_NEAR(simhost::ActiveFlightLoops()[0].nextCallTime, 0.8, 1e-6);
    // These frames reach 0.9 s, one frame past the due time, so a loop that kept running after its
    // answer of 0.0 would show a second tick.
    simhost::StepFrames(6);
    EXPECT_EQ(root.Output(), "1\n0.3 3 1\ntick 8\n");
}

TEST(ProcessingScenario, OneCallableInTwoScriptsGoesOutWithTheLaterRefConAndLeavesTheHostWithItsLastRow) {
    TempRoot root;
    // A helper module in the script folder, not itself a script: both scripts register its function.
    root.WriteScript("shared_tick.py", R"(
        |def tick(sinceCall, sinceLoop, counter, refCon):
        |    print('tick', counter, refCon)
        |    return -1.0
    )");
    // REFCON is also the message number a script reacts to, so each cue makes one script
    // unregister. self.own holds the bound method because every read of self.mine makes a new
    // object.
    const char* script = R"(
        |import XPLMProcessing as P
        |import shared_tick
        |REFCON = %d
        |class Scriptorion:
        |    def XPluginStart(self):
        |        self.own = self.mine
        |        P.XPLMRegisterFlightLoopCallback(self, shared_tick.tick, -1.0, REFCON)
        |        P.XPLMRegisterFlightLoopCallback(self, self.own, -1.0, REFCON)
        |        return 'S%d', 'test.s%d', ''
        |    def mine(self, sinceCall, sinceLoop, counter, refCon):
        |        return -1.0
        |    def XPluginReceiveMessage(self, sender, message, param):
        |        if message == REFCON:
        |            P.XPLMUnregisterFlightLoopCallback(self, shared_tick.tick, 0)
        |            P.XPLMUnregisterFlightLoopCallback(self, self.own, 0)
    )";
    for (int n : {1, 2}) {
        char text[2048];
        // The three %d take the same number: REFCON, name and signature. Another percent sign in
        // the script would have to be doubled, and text beyond 2047 characters would be cut off.
        std::snprintf(text, sizeof(text), script, n, n, n);
        root.WriteScript("SC_s" + std::to_string(n) + ".py", text);
    }
    HostSession session(root, PluginLibrary());
    ASSERT_EQ(simhost::FlightLoops().size(), 3u);  // the shared callable is one host registration
    // Which script registers later follows the folder listing's order.
    std::vector<std::string> order = LoadedScripts(root.Log());
    ASSERT_EQ(order.size(), 2u) << root.Log();
    // The shared callable has one host registration for two scripts and gets the refCon of the
    // script that registered last, so the first expected tick depends on the load order.
    const int later = order[1] == "SC_s2" ? 2 : 1;
    simhost::StepFrame();
    // Script 1 lets go: its own callable leaves the host, the shared one stays for script 2.
    SendFromHost(session.Id(), kFirstCue);
    EXPECT_EQ(simhost::FlightLoops().size(), 2u);
    // With script 1 gone, the shared callable gets refCon 2 in either load order, even if the
    // frame before still used 1.
    simhost::StepFrame();
    SendFromHost(session.Id(), kSecondCue);
    EXPECT_TRUE(simhost::FlightLoops().empty());
    simhost::StepFrame();
    EXPECT_EQ(root.Output(), "tick 1 " + std::to_string(later) + "\ntick 2 2\n");
}

TEST(ProcessingScenario, TemporaryCallablesStayAliveWhileTheHostCanCallThem) {
    TempRoot root;
    // The gc.collect() calls would expose a callable that nobody holds. quit loses its
    // registration and the script's reference while it runs, yet must reach its print, and its
    // answer of -1.0 must not bring it back.
    root.WriteScript("SC_temp.py", R"(
        |import gc
        |import XPLMProcessing as P
        |class Scriptorion:
        |    def XPluginStart(self):
        |        # Bound methods made on the spot: only the plugin keeps them.
        |        P.XPLMRegisterFlightLoopCallback(self, self.tick, -1.0, 7)
        |        self.quitter = self.quit
        |        P.XPLMRegisterFlightLoopCallback(self, self.quitter, -1.0, 8)
        |        gc.collect()
        |        return 'Temp', 'test.temp', ''
        |    def tick(self, sinceCall, sinceLoop, counter, refCon):
        |        gc.collect()
        |        print('tick', counter, refCon)
        |        return -1.0
        |    def quit(self, sinceCall, sinceLoop, counter, refCon):
        |        # Unregisters itself and drops the last reference the script had, within its own call.
        |        P.XPLMUnregisterFlightLoopCallback(self, self.quitter, 0)
        |        self.quitter = None
        |        gc.collect()
        |        print('quit', counter, refCon)
        |        return -1.0
    )");
    HostSession session(root, PluginLibrary());
    simhost::StepFrames(3);
    EXPECT_EQ(root.Output(), "tick 1 7\nquit 1 8\ntick 2 7\ntick 3 7\n");
    // Only tick is left; quit removed itself in the first frame.
    EXPECT_EQ(simhost::FlightLoops().size(), 1u);
}
