/*
 * Checks when coroutines run within the engine's frames and what ends them. Sequencer supplies the
 * sequences and notes their steps with the frame number; a test starts one through StartCoroutine,
 * advances the world with Step, and reads the notes or the count of running coroutines. With
 * frames of 0.1 seconds the frame in which a timed wait ends can be worked out by hand. LateUpdate
 * leaves a note too, which shows on which side of it a step ran.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/coroutine/Coroutine.h"
#include "tests/support/TestWorld.h"

using engine::Coroutine;
using testing::ElementsAre;
using testing_support::TestWorld;

namespace {

struct Reply {
    bool arrived = false;
};

// Writes "<step>@<frame>" as its sequences go, so a test reads when each step ran.
struct Sequencer : engine::Component {
    std::vector<std::string> steps;

    void Mark(const std::string& step) {
        // The frame number comes from the global engine, so a TestWorld must exist. Frame 0 means
        // before the first Step.
        steps.push_back(step + "@" + std::to_string(engine::Engine::Get().time().frameCount()));
    }

    Coroutine WaitThenMark(double seconds, bool realtime) {
        Mark("begin");
        if (realtime) {
            co_await engine::WaitForSecondsRealtime(seconds);
        } else {
            co_await engine::WaitForSeconds(seconds);
        }
        Mark("end");
    }

    Coroutine Child() {
        Mark("child-begin");
        co_await engine::NextFrame();
        Mark("child-end");
    }

    Coroutine Parent() {
        Mark("parent-begin");
        // Runs the child up to its first wait at once, within the same call that started the
        // parent.
        co_await Child();
        Mark("parent-end");
    }

    Coroutine EveryFrame() {
        // Has no end of its own: it runs until it is stopped from outside.
        for (;;) {
            Mark("tick");
            co_await engine::NextFrame();
        }
    }

    Coroutine EndOfFrameThenLate() {
        co_await engine::EndOfFrame();
        Mark("end-of-frame");
    }

    // Waits on state it shares with whoever answers (a service's pending reply holds it too).
    Coroutine AwaitReply(std::shared_ptr<Reply> reply) {
        // The wait takes a share of the reply besides the one in the argument, so the predicate
        // can read it for as long as the wait lasts.
        co_await engine::WaitUntil(reply, [](const Reply& answer) { return answer.arrived; });
        Mark("replied");
    }

    Coroutine Throws() {
        co_await engine::NextFrame();
        throw std::runtime_error("sequence failed");
    }

    void LateUpdate() override { Mark("late"); }
};

class CoroutineTest : public testing::Test {
protected:
    TestWorld world{{.frameSeconds = 0.1}};
    // Built from the world, so it must stay declared after it.
    Sequencer& sequencer = world.Create().AddComponent<Sequencer>();
};

TEST_F(CoroutineTest, RunsToItsFirstWaitAtOnceAndResumesWhenTheTimeHasPassed) {
    sequencer.StartCoroutine(sequencer.WaitThenMark(0.25, false));
    world.Step(4);
    // 0.1 s frames: 0.25 s have passed in frame 3 (0.3 s)
    EXPECT_THAT(sequencer.steps, ElementsAre("begin@0", "late@1", "late@2", "end@3", "late@3", "late@4"));
}

TEST_F(CoroutineTest, ScaledWaitHoldsAtTimeScaleZeroWhileRealtimeWaitGoesOn) {
    world.engine().time().SetTimeScale(0.0);
    sequencer.StartCoroutine(sequencer.WaitThenMark(0.15, false), "scaled");
    sequencer.StartCoroutine(sequencer.WaitThenMark(0.15, true), "realtime");
    world.Step(5);
    EXPECT_TRUE(sequencer.IsCoroutineRunning("scaled"));
    EXPECT_FALSE(sequencer.IsCoroutineRunning("realtime"));
    // Both sequences write the same "end", so a single note at frame 2 belongs to the realtime
    // wait: two frames of 0.1 s have passed its 0.15 s.
    EXPECT_EQ(std::count(sequencer.steps.begin(), sequencer.steps.end(), "end@2"), 1);
}

TEST_F(CoroutineTest, AwaitingAnotherSequenceContinuesWhenItEnds) {
    sequencer.StartCoroutine(sequencer.Parent());
    world.Step(2);
    // The parent goes on in the same frame in which its child ends, without losing another.
    EXPECT_THAT(sequencer.steps, ElementsAre("parent-begin@0", "child-begin@0", "child-end@1", "parent-end@1",
                                             "late@1", "late@2"));
}

TEST_F(CoroutineTest, AWaitOnSharedStateHoldsItExactlyWhileItWaits) {
    auto reply = std::make_shared<Reply>();
    sequencer.StartCoroutine(sequencer.AwaitReply(reply));
    world.Step(2);
    EXPECT_TRUE(sequencer.steps.empty() || sequencer.steps.back() != "replied@2");
    // This test, the sequence's argument and the wait itself.
    EXPECT_EQ(reply.use_count(), 3);
    reply->arrived = true;
    world.Step();
    EXPECT_EQ(std::count(sequencer.steps.begin(), sequencer.steps.end(), "replied@3"), 1);
    EXPECT_EQ(world.engine().world().Coroutines().RunningCount(), 0u);
    // The end of the sequence releases both its argument and its wait, which leaves the test's own
    // share.
    EXPECT_EQ(reply.use_count(), 1);
}

TEST_F(CoroutineTest, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    world.Step();
    sequencer.steps.clear();
    struct Starter : engine::Component {
        Sequencer* target = nullptr;
        void Update() override {
            if (target != nullptr) target->StartCoroutine(target->EndOfFrameThenLate());
            // Cleared after the first start, so later frames do not start another sequence.
            target = nullptr;
        }
    };
    world.Create().AddComponent<Starter>().target = &sequencer;
    world.Step();
    // Started during Update of frame 2, the sequence waits past LateUpdate but not into frame 3.
    EXPECT_THAT(sequencer.steps, ElementsAre("late@2", "end-of-frame@2"));
}

TEST_F(CoroutineTest, StoppedByNameByDisablingAndByDestroying) {
    struct Case {
        const char* what;
        std::function<void(Sequencer&, TestWorld&)> stop;
    };
    const std::vector<Case> cases{
        {"by name", [](Sequencer& s, TestWorld&) { s.StopCoroutine("ticker"); }},
        {"all", [](Sequencer& s, TestWorld&) { s.StopAllCoroutines(); }},
        {"disabled", [](Sequencer& s, TestWorld&) { s.SetEnabled(false); }},
        {"object deactivated", [](Sequencer& s, TestWorld&) { s.gameObject().SetActive(false); }},
        {"destroyed",
         [](Sequencer& s, TestWorld& w) { w.engine().world().DestroyImmediate(s.gameObject()); }},
    };
    for (const Case& c : cases) {
        Sequencer& target = world.Create(c.what).AddComponent<Sequencer>();
        target.StartCoroutine(target.EveryFrame(), "ticker");
        world.Step(2);
        c.stop(target, world);
        // The fixture's own sequencer runs nothing here, so the count covers this target and
        // whatever earlier cases might have left running.
        EXPECT_EQ(world.engine().world().Coroutines().RunningCount(), 0u) << c.what;
        // After the destroy, target refers to a dead object and must not be read. The std::string
        // makes this compare text and not pointers.
        if (c.what != std::string("destroyed")) {
            // Ticks noted up to the stop. Enabling and activating the target again below must not
            // add to them, though its "late" notes go on.
            const auto ticks = std::count_if(target.steps.begin(), target.steps.end(),
                                             [](const std::string& s) { return s.starts_with("tick"); });
            target.SetEnabled(true);
            target.gameObject().SetActive(true);
            world.Step(2);
            EXPECT_EQ(std::count_if(target.steps.begin(), target.steps.end(),
                                    [](const std::string& s) { return s.starts_with("tick"); }),
                      ticks)
                << c.what << ": a stopped sequence does not come back";
        }
    }
}

TEST_F(CoroutineTest, ExceptionStopsTheSequenceAndIsLogged) {
    sequencer.StartCoroutine(sequencer.Throws(), "fragile");
    // The throw comes on the resume in frame 1, and Step must return normally all the same.
    world.Step(2);
    EXPECT_FALSE(sequencer.IsCoroutineRunning("fragile"));
    EXPECT_TRUE(world.logs().Contains("sequence failed"));
}

TEST_F(CoroutineTest, InactiveComponentCannotStartASequence) {
    sequencer.SetEnabled(false);
    // An id of 0 tells the caller that nothing was started.
    EXPECT_EQ(sequencer.StartCoroutine(sequencer.EveryFrame()), 0u);
    EXPECT_EQ(world.engine().world().Coroutines().RunningCount(), 0u);
}

}  // namespace
