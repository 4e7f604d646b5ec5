// Flight loops on simulated time: seconds and frame intervals, the callback's answer as its next
// interval, registrations named by (callback, refcon), interval changes, and callbacks that change
// the registrations while the host walks them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostSession.h"
#include "SimHost.h"
#include "SimHostFlightLoops.h"
#include "XPLMProcessing.h"

namespace {

// What one test's callbacks saw; each refcon points at its own Probe.
struct Probe {
    std::vector<int> frames;
    std::vector<float> sinceLastCall, sinceLastFlightLoop;
    std::vector<float> answers;  // answered in turn; the last one repeats
    void (*during)(Probe&) = nullptr;
};

float Record(float sinceLastCall, float sinceLastFlightLoop, int counter, void* refcon) {
    Probe& probe = *static_cast<Probe*>(refcon);
    probe.frames.push_back(counter);
    probe.sinceLastCall.push_back(sinceLastCall);
    probe.sinceLastFlightLoop.push_back(sinceLastFlightLoop);
    if (probe.during) probe.during(probe);
    size_t i = probe.frames.size() - 1;
    return probe.answers[i < probe.answers.size() ? i : probe.answers.size() - 1];
}

class HostFlightLoops : public ::testing::Test {
protected:
    scriptorion_test::HostSession host_;
    void SetUp() override {
        simhost::SetFramesPerSecond(10);
    }
};

TEST_F(HostFlightLoops, IntervalsCountSecondsOrFramesAndTheAnswerIsTheNextInterval) {
    struct Case {
        const char* name;
        float registered;
        std::vector<float> answers;
        std::vector<int> expectedFrames;  // over 12 frames at 10 fps
    } cases[] = {
        {"seconds", 0.5f, {0.5f}, {5, 10}},
        {"frames", -3.0f, {-3.0f}, {3, 6, 9, 12}},
        {"answer changes the interval", 0.2f, {-1.0f, -1.0f, 0.4f}, {2, 3, 4, 8, 12}},
        {"answer 0 stops it", -2.0f, {-2.0f, 0.0f}, {2, 4}},
        {"inactive from the start", 0.0f, {1.0f}, {}},
        {"more frames than the counter holds", -3e9f, {-3e9f}, {}},
        {"frames beyond any integer", -1e30f, {-1e30f}, {}},
        {"an answer of more frames than the counter holds", -1.0f, {-3e9f}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scriptorion_test::HostSession caseHost;
        simhost::SetFramesPerSecond(10);
        Probe probe;
        probe.answers = c.answers;
        XPLMRegisterFlightLoopCallback(Record, c.registered, &probe);
        simhost::StepFrames(12);
        EXPECT_EQ(probe.frames, c.expectedFrames);
        bool stillActive = c.registered != 0.0f && c.answers.back() != 0.0f;
        EXPECT_EQ(simhost::ActiveFlightLoops().size(), stillActive ? 1u : 0u);
        EXPECT_EQ(simhost::FlightLoops().size(), 1u);
    }
}

TEST_F(HostFlightLoops, CallbackGetsTimeSinceItsLastCallSinceTheLastFlightLoopAndTheCycle) {
    Probe probe;
    probe.answers = {0.3f};
    simhost::StepFrames(2);
    XPLMRegisterFlightLoopCallback(Record, 0.3f, &probe);
    simhost::StepFrames(6);
    ASSERT_EQ(probe.frames, (std::vector<int>{5, 8}));
    EXPECT_NEAR(probe.sinceLastCall[0], 0.3f, 1e-5);  // since registration at frame 2
    EXPECT_NEAR(probe.sinceLastCall[1], 0.3f, 1e-5);
    EXPECT_NEAR(probe.sinceLastFlightLoop[1], 0.1f, 1e-5);
    EXPECT_NEAR(XPLMGetElapsedTime(), 0.8f, 1e-5);
    EXPECT_EQ(XPLMGetCycleNumber(), 8);
    std::vector<simhost::FlightLoopInfo> loops = simhost::ActiveFlightLoops();
    ASSERT_EQ(loops.size(), 1u);
    EXPECT_NEAR(loops[0].nextCallTime, 1.1, 1e-6);
    EXPECT_EQ(loops[0].calls, 2);
    EXPECT_EQ(loops[0].refcon, &probe);
}

TEST_F(HostFlightLoops, RegistrationsAreNamedByCallbackAndRefcon) {
    Probe a, b;
    a.answers = b.answers = {-1.0f};
    XPLMRegisterFlightLoopCallback(Record, -5.0f, &a);
    XPLMRegisterFlightLoopCallback(Record, -2.0f, &b);
    XPLMRegisterFlightLoopCallback(Record, -1.0f, &a);  // the same pair again: only its interval changes
    ASSERT_EQ(simhost::FlightLoops().size(), 2u);
    simhost::StepFrames(2);
    EXPECT_EQ(a.frames, (std::vector<int>{1, 2}));
    EXPECT_EQ(b.frames, (std::vector<int>{2}));
    XPLMUnregisterFlightLoopCallback(Record, &a);
    XPLMUnregisterFlightLoopCallback(Record, &a);  // unknown now: ignored
    simhost::StepFrames(1);
    EXPECT_EQ(a.frames.size(), 2u);
    EXPECT_EQ(b.frames, (std::vector<int>{2, 3}));
    ASSERT_EQ(simhost::FlightLoops().size(), 1u);
    EXPECT_EQ(simhost::FlightLoops()[0].refcon, &b);
}

TEST_F(HostFlightLoops, IntervalChangesCountFromNowOrFromTheLastCall) {
    Probe probe;
    probe.answers = {0.0f};
    XPLMRegisterFlightLoopCallback(Record, -1.0f, &probe);
    simhost::StepFrames(4);  // called at frame 1, then stopped by its answer
    XPLMSetFlightLoopCallbackInterval(Record, 0.5f, 0, &probe);  // 0.5 s after frame 1: frame 6
    simhost::StepFrames(4);
    XPLMSetFlightLoopCallbackInterval(Record, 0.5f, 1, &probe);  // from now (frame 8): frame 13
    XPLMSetFlightLoopCallbackInterval(Record, 0.5f, 1, &probe + 1);  // not registered: ignored
    simhost::StepFrames(6);
    EXPECT_EQ(probe.frames, (std::vector<int>{1, 6, 13}));
    EXPECT_EQ(simhost::FlightLoops().size(), 1u);
}

TEST_F(HostFlightLoops, CallbacksMayUnregisterThemselvesAndRegisterOthersDuringTheStage) {
    static Probe later;
    later = Probe();
    later.answers = {-1.0f};
    Probe self;
    self.answers = {-1.0f};
    self.during = [](Probe& p) {
        XPLMUnregisterFlightLoopCallback(Record, &p);
        XPLMRegisterFlightLoopCallback(Record, -1.0f, &later);
    };
    XPLMRegisterFlightLoopCallback(Record, -1.0f, &self);
    simhost::StepFrames(3);
    EXPECT_EQ(self.frames, (std::vector<int>{1}));
    EXPECT_EQ(later.frames, (std::vector<int>{2, 3}));  // registered during frame 1: from the next frame on
    ASSERT_EQ(simhost::FlightLoops().size(), 1u);
    simhost::Reset();
    EXPECT_TRUE(simhost::FlightLoops().empty());
}

// A callback that unregisters a loop further on in the stage keeps it from being called; one it
// registers again at once is new, and waits for the next frame; the loops after it still run.
TEST_F(HostFlightLoops, ALoopUnregisteredByAnEarlierCallbackIsNotCalledInTheStage) {
    static Probe first, second, third;
    for (Probe* p : {&first, &second, &third}) {
        *p = Probe();
        p->answers = {-1.0f};
    }
    first.during = [](Probe& p) {
        if (p.frames.size() != 1) return;
        XPLMUnregisterFlightLoopCallback(Record, &second);
        XPLMRegisterFlightLoopCallback(Record, -1.0f, &second);
    };
    for (Probe* p : {&first, &second, &third}) XPLMRegisterFlightLoopCallback(Record, -1.0f, p);
    simhost::StepFrames(2);
    EXPECT_EQ(first.frames, (std::vector<int>{1, 2}));
    EXPECT_EQ(second.frames, (std::vector<int>{2}));
    EXPECT_EQ(third.frames, (std::vector<int>{1, 2}));
}

}  // namespace
