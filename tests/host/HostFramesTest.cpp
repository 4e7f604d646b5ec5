// Frames on simulated time and the built-in items that follow it.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "SimHost.h"

namespace {

// Steps the host by whole frames and checks that the frame count, the elapsed seconds and the time
// data items move together. A frame adds one over the rate in force when it is stepped, so a new
// rate affects later frames only. The exact counts need a clock that starts at zero.
TEST(HostFrames, FramesAdvanceSimulatedTimeByOneOverFps) {
    EXPECT_EQ(simhost::FramesPerSecond(), 60.0);
    simhost::StepFrames(30);
    EXPECT_EQ(simhost::FrameCount(), 30);
    EXPECT_NEAR(simhost::ElapsedSeconds(), 0.5, 1e-9);
    float time = 0, period = 0;
    ASSERT_TRUE(simhost::GetFloat("sim/time/total_running_time_sec", &time));
    ASSERT_TRUE(simhost::GetFloat("sim/operation/misc/frame_rate_period", &period));
    EXPECT_NEAR(time, 0.5f, 1e-6);
    EXPECT_NEAR(period, 1.0f / 60.0f, 1e-7);

    // Thirty frames at 60 gave 0.5 s; one more at 10 adds 0.1 s. The total is 0.6, not 31 / 10,
    // because past frames keep their length.
    simhost::SetFramesPerSecond(10);
    simhost::StepFrame();
    EXPECT_EQ(simhost::FrameCount(), 31);
    EXPECT_NEAR(simhost::ElapsedSeconds(), 0.6, 1e-9);
    ASSERT_TRUE(simhost::GetFloat("sim/time/total_running_time_sec", &time));
    EXPECT_NEAR(time, 0.6f, 1e-6);
}

TEST(HostFrames, BadRatesAndCountsChangeNothing) {
    for (double bad : {0.0, -30.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        simhost::SetFramesPerSecond(bad);
        EXPECT_EQ(simhost::FramesPerSecond(), 60.0) << bad;
    }
    simhost::StepFrames(0);
    simhost::StepFrames(-5);
    EXPECT_EQ(simhost::FrameCount(), 0);
    EXPECT_EQ(simhost::ElapsedSeconds(), 0.0);
}

TEST(HostFrames, ResetReturnsTheClockToZero) {
    simhost::SetFramesPerSecond(25);
    simhost::StepFrames(3);
    simhost::Reset();
    EXPECT_EQ(simhost::FrameCount(), 0);
    EXPECT_EQ(simhost::ElapsedSeconds(), 0.0);
    EXPECT_EQ(simhost::FramesPerSecond(), 60.0);
    // Starts at -1 so that the zero below must come from the read.
    float time = -1;
    ASSERT_TRUE(simhost::GetFloat("sim/time/total_running_time_sec", &time));
    EXPECT_EQ(time, 0.0f);
}

}  // namespace
