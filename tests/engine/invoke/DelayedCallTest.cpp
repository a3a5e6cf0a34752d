/*
 * Exercises calls that a component schedules on itself, once or repeatedly, and can query and
 * cancel by member function. The world advances in fixed frames of 0.1 seconds, so a delay
 * translates into a frame number. Caller notes that number with each call, and the tests compare
 * the notes after a number of steps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/TestWorld.h"

using testing::ElementsAre;
using testing_support::TestWorld;

namespace {

struct Caller : engine::Component {
    std::vector<std::string> fired;

    void Ping() { Record("ping"); }
    void Pong() { Record("pong"); }
    void Record(const std::string& what) {
        fired.push_back(what + "@" + std::to_string(engine::Engine::Get().time().frameCount()));
    }
};

class DelayedCallTest : public testing::Test {
protected:
    TestWorld world{{.frameSeconds = 0.1}};
    // The component lives in the world, so the world must be declared first and outlive this
    // reference.
    Caller& caller = world.Create().AddComponent<Caller>();
};

TEST_F(DelayedCallTest, InvokeFiresOnceWhenItsDelayHasPassed) {
    // Scaled time reaches 0.2 in frame 2 and 0.3 in frame 3, the first at or past 0.25. The two
    // further steps show that the call does not repeat.
    caller.Invoke(&Caller::Ping, 0.25);
    EXPECT_TRUE(caller.IsInvoking(&Caller::Ping));
    world.Step(5);
    EXPECT_THAT(caller.fired, ElementsAre("ping@3"));
    EXPECT_FALSE(caller.IsInvoking(&Caller::Ping));
}

TEST_F(DelayedCallTest, RepeatingKeepsItsCadenceUntilCancelled) {
    // The first call comes after 0.1, in frame 1, and then one every 0.2, which is every second
    // frame.
    caller.InvokeRepeating(&Caller::Ping, 0.1, 0.2);
    world.Step(5);
    caller.CancelInvoke(&Caller::Ping);
    world.Step(3);
    EXPECT_THAT(caller.fired, ElementsAre("ping@1", "ping@3", "ping@5"));
}

TEST_F(DelayedCallTest, CancellingByOperationLeavesTheOthers) {
    caller.Invoke(&Caller::Ping, 0.1);
    caller.Invoke(&Caller::Pong, 0.1);
    caller.CancelInvoke(&Caller::Ping);
    EXPECT_FALSE(caller.IsInvoking(&Caller::Ping));
    EXPECT_TRUE(caller.IsInvoking(&Caller::Pong));
    world.Step(2);
    EXPECT_THAT(caller.fired, ElementsAre("pong@1"));
}

TEST_F(DelayedCallTest, SameOperationOnAnotherComponentIsNotCancelled) {
    Caller& other = world.Create().AddComponent<Caller>();
    caller.Invoke(&Caller::Ping, 0.1);
    other.Invoke(&Caller::Ping, 0.1);
    // Without an argument this drops all calls of this component, but none of another one.
    caller.CancelInvoke();
    world.Step();
    EXPECT_TRUE(caller.fired.empty());
    EXPECT_THAT(other.fired, ElementsAre("ping@1"));
}

TEST_F(DelayedCallTest, FollowsScaledTimeAndKeepsRunningWhileDisabled) {
    // Frames 1 to 3 are counted but add no scaled time, so the full 0.1 passes only in frame 4, by
    // which time the component is disabled.
    world.engine().time().SetTimeScale(0.0);
    caller.Invoke(&Caller::Ping, 0.1);
    world.Step(3);
    EXPECT_TRUE(caller.fired.empty()) << "no scaled time passes at time scale 0";
    world.engine().time().SetTimeScale(1.0);
    caller.SetEnabled(false);
    world.Step();
    EXPECT_THAT(caller.fired, ElementsAre("ping@4"));
}

TEST_F(DelayedCallTest, DestroyingTheComponentDropsItsCalls) {
    struct Counter : engine::Component {
        // Points to a local of the test, because the component no longer exists when the count is
        // checked.
        int* fired = nullptr;
        void Tick() { ++*fired; }
    };
    int fired = 0;
    Counter& counter = world.Create().AddComponent<Counter>();
    counter.fired = &fired;
    counter.InvokeRepeating(&Counter::Tick, 0.1, 0.1);
    world.Step(2);
    world.engine().world().Destroy(counter.gameObject());
    world.Step(4);
    EXPECT_EQ(fired, 3) << "fires in frames 1 and 2, and in frame 3 before the end-of-frame destroy";
}

TEST_F(DelayedCallTest, RepeatRateMustBePositive) {
    // A rate of zero is refused with a log message and schedules nothing, not even the first call.
    caller.InvokeRepeating(&Caller::Ping, 0.1, 0.0);
    EXPECT_FALSE(caller.IsInvoking(&Caller::Ping));
    EXPECT_TRUE(world.logs().Contains("repeat rate"));
}

}  // namespace
