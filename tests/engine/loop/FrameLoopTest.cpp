/*
 * Checks how one frame of the engine advances time, runs queued work and saves preferences. Each
 * test builds a TestWorld, moves it forward by a set number of frames with Step, and then reads
 * the engine's clocks, the counts kept by a StepCounter, or the preference file on disk.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/prefs/PreferenceStore.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;

namespace {

// Records the callbacks it receives; the tests read the totals after stepping.
struct StepCounter : engine::Component {
    int fixedSteps = 0;
    int frames = 0;
    double fixedDeltaSeen = 0.0;
    std::vector<bool> pauses;
    bool quit = false;

protected:
    void FixedUpdate() override {
        ++fixedSteps;
        // Within a fixed step, deltaTime must give the fixed step length and not the frame's.
        fixedDeltaSeen = engine::Engine::Get().time().deltaTime();
    }
    void Update() override { ++frames; }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    void OnApplicationQuit() override { quit = true; }
};

TEST(FrameLoopTest, FixedStepsFollowScaledTime) {
    struct Case {
        double frameSeconds;
        double timeScale;
        int frames;
        int expectedSteps;
    };
    // Expected steps are frame time times scale times frames, divided by 0.02: 0.1 x 0.5 x 4 = 0.2
    // s gives 10. In the last case the 2 s frame counts as a third of a second, and 0.333 / 0.02 =
    // 16.7 leaves 16 whole steps.
    for (const Case& c : {Case{0.1, 1.0, 3, 15}, Case{0.01, 1.0, 10, 5}, Case{0.1, 0.5, 4, 10},
                          Case{0.1, 0.0, 5, 0}, Case{2.0, 1.0, 1, 16}}) {
        TestWorld world({.frameSeconds = c.frameSeconds});
        world.engine().time().SetTimeScale(c.timeScale);
        auto& counter = world.Create().AddComponent<StepCounter>();
        world.Step(c.frames);
        EXPECT_EQ(counter.fixedSteps, c.expectedSteps)
            << c.frameSeconds << " s frames at time scale " << c.timeScale
            << " (a 2 s stall advances game time by a third of a second only)";
        EXPECT_EQ(counter.frames, c.frames);
        // At time scale 0 no fixed step runs, so no step length was recorded.
        if (counter.fixedSteps > 0) {
            EXPECT_DOUBLE_EQ(counter.fixedDeltaSeen, 0.02);
        }
    }
}

TEST(FrameLoopTest, UnscaledTimeIgnoresTheTimeScale) {
    TestWorld world({.frameSeconds = 0.5});
    world.engine().time().SetTimeScale(0.0);
    world.Step(4);
    EXPECT_DOUBLE_EQ(world.engine().time().unscaledTime(), 2.0);
    EXPECT_DOUBLE_EQ(world.engine().time().time(), 0.0);
    EXPECT_EQ(world.engine().time().frameCount(), 4u);
}

TEST(FrameLoopTest, WorkFromOtherThreadsRunsOnTheNextFrame) {
    TestWorld world;
    // A plain int is enough, since the worker only queues the increments and is joined before Step
    // runs them.
    int ran = 0;
    std::thread worker([&] {
        for (int i = 0; i < 10; ++i)
            world.engine().dispatcher().Enqueue([&ran] { ++ran; });
    });
    worker.join();
    EXPECT_EQ(ran, 0) << "nothing runs off the main thread";
    world.Step();
    EXPECT_EQ(ran, 10);
}

TEST(FrameLoopTest, PreferencesAreCommittedEveryFrameAndOnPause) {
    TestWorld world;
    auto& counter = world.Create().AddComponent<StepCounter>();
    world.Step();
    const auto file = world.dataDirectory() / engine::Engine::kPreferencesFileName;
    // Opens a second store on the same file, so it sees only what is on disk; -1 means the key is
    // missing.
    auto storedValue = [&file](std::string_view key) {
        engine::Logger quiet;
        quiet.SetEnabled(false);
        return engine::PreferenceStore(file, quiet).GetInt(key, -1);
    };

    world.engine().prefs().SetInt("FrameKey", 5);
    EXPECT_EQ(storedValue("FrameKey"), -1) << "not on disk before the frame ends";
    world.Step();
    EXPECT_EQ(storedValue("FrameKey"), 5);

    world.engine().prefs().SetInt("PauseKey", 7);
    world.engine().SetPaused(true);
    EXPECT_EQ(storedValue("PauseKey"), 7);
    // Pausing again while paused must not be reported a second time, hence just one true in the
    // list.
    world.engine().SetPaused(true);
    world.engine().SetPaused(false);
    EXPECT_EQ(counter.pauses, (std::vector<bool>{true, false}));

    world.engine().prefs().SetInt("QuitKey", 9);
    // No frame follows, so quitting has to save by itself.
    world.engine().NotifyQuit();
    EXPECT_TRUE(counter.quit);
    EXPECT_EQ(storedValue("QuitKey"), 9);
}

}  // namespace
