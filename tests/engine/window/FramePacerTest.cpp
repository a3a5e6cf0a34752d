#include <chrono>
#include <vector>

#include <gtest/gtest.h>

#include "engine/window/FramePacer.h"

using engine::FramePacer;
using namespace std::chrono_literals;

namespace {

// A clock that moves only when the frame "works" or the pacer sleeps.
class FramePacerTest : public testing::Test {
protected:
    FramePacer::Clock::time_point now{};
    std::vector<FramePacer::Clock::duration> sleeps;
    FramePacer pacer{FramePacer::TimeSource{[this] { return now; },
                                            [this](FramePacer::Clock::time_point until) {
                                                sleeps.push_back(until - now);
                                                now = until + 300us;  // sleeping overshoots a little
                                            }}};
};

TEST_F(FramePacerTest, QuickFrameSleepsUntilItsTimeIsUp) {
    now += 5ms;
    EXPECT_NEAR(pacer.EndFrame(50), 0.020, 1e-9);
    ASSERT_EQ(sleeps.size(), 1u);
    EXPECT_EQ(sleeps[0], 15ms);
    // The overshoot is not carried into the next frame's length.
    now += 5ms;
    EXPECT_NEAR(pacer.EndFrame(50), 0.020, 1e-9);
    EXPECT_EQ(sleeps[1], 15ms - 300us);
}

TEST_F(FramePacerTest, SlightlyLateFrameKeepsTheCadenceWithoutSleeping) {
    now += 25ms;
    EXPECT_NEAR(pacer.EndFrame(50), 0.020, 1e-9);
    now += 5ms;  // 30 ms in: the next frame is due at 40 ms
    EXPECT_NEAR(pacer.EndFrame(50), 0.020, 1e-9);
    EXPECT_EQ(sleeps.back(), 10ms);
}

TEST_F(FramePacerTest, StallRestartsTheScheduleInsteadOfHurrying) {
    now += 100ms;
    EXPECT_NEAR(pacer.EndFrame(50), 0.100, 1e-9);
    EXPECT_TRUE(sleeps.empty());
    now += 1ms;
    EXPECT_NEAR(pacer.EndFrame(50), 0.020, 1e-9);
    EXPECT_EQ(sleeps.back(), 19ms);
}

TEST_F(FramePacerTest, WithoutATargetItNeverSleeps) {
    now += 3ms;
    EXPECT_NEAR(pacer.EndFrame(-1), 0.003, 1e-9);
    now += 4ms;
    EXPECT_NEAR(pacer.EndFrame(0), 0.004, 1e-9);
    EXPECT_TRUE(sleeps.empty());
}

}  // namespace
