/*
 * Checks the ways a tween can be ended early: by id, all at once, through a handle, or because the
 * object it belongs to is gone. Most tests start tweens on values owned by the fixture or the
 * test, kill some, then compare the returned count, the kill callbacks that ran and the values
 * left behind. A plain kill leaves the value where it was, a completing one writes the end first.
 * The last test does the same for real transforms in a test world.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/TransformTweens.h"
#include "tests/engine/tween/TweenTestFixture.h"
#include "tests/support/TestWorld.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class TweenKillTest : public tween_test::TweenTest {
protected:
    struct Tracked {
        std::string name;
        float value = 0.0f;
    };

    // Tweens named by what they are; `killed` lists them as their kill callbacks run.
    engine::TweenHandle Track(const std::string& name, engine::TweenId id) {
        // Each value gets an allocation of its own because its tween refers to it by address. In a
        // vector of plain structs the addresses would change when the vector grows.
        m_Tracked.push_back(std::make_unique<Tracked>(Tracked{name}));
        Tracked& tracked = *m_Tracked.back();
        return Tween(tracked.value, 1.0f, 1.0).SetId(id).OnKill([this, name] { killed.push_back(name); });
    }
    // `index` counts the Track calls of the test from 0.
    float ValueOf(std::size_t index) const { return m_Tracked[index]->value; }

    std::vector<std::string> killed;

private:
    std::vector<std::unique_ptr<Tracked>> m_Tracked;
};

TEST_F(TweenKillTest, KillByIdMatchesIntegersAndObjectsSeparately) {
    int owner = 0;
    Track("one", 1);
    Track("other one", 1);
    Track("two", 2);
    Track("owned", &owner);
    Track("no id", {});
    // The result is the number of tweens killed. Both tweens with id 1 go, while the one owned by
    // an address is matched only by that address, which leaves "two" and "no id" at the end.
    EXPECT_EQ(tweens.Kill(1), 2);
    EXPECT_EQ(tweens.Kill(&owner), 1);
    EXPECT_EQ(tweens.Kill(engine::TweenId{}), 0) << "no id matches nothing, not every tween without one";
    EXPECT_THAT(killed, ElementsAre("one", "other one", "owned"));
    EXPECT_TRUE(tweens.IsTweening(2, true));
    EXPECT_FALSE(tweens.IsTweening(1));
    EXPECT_EQ(tweens.ActiveCount(), 2);
}

TEST_F(TweenKillTest, KillAllSparesTheExcludedIdsAndCompletesNothing) {
    int owner = 0;
    Track("rate us rays", -100);
    Track("no kill on reset", -90);
    Track("default", -80);
    Track("example", 1);
    Track("owned", &owner);
    Track("no id", {});
    Frames(2, 0.25);
    const std::array<engine::TweenId, 3> keep = {-100, -90, 1};
    // Six tweens less the three spared ids leaves three. The one without an id cannot be spared by
    // any entry of the list, so it goes too.
    EXPECT_EQ(tweens.KillAll(false, keep), 3);
    EXPECT_THAT(killed, UnorderedElementsAre("default", "owned", "no id"));
    EXPECT_FLOAT_EQ(ValueOf(2), 0.5f) << "killed where they were";
    Frame(0.25);
    EXPECT_FLOAT_EQ(ValueOf(0), 0.75f) << "the spared ones play on";
    EXPECT_FLOAT_EQ(ValueOf(3), 0.75f);
    EXPECT_FLOAT_EQ(ValueOf(2), 0.5f);
}

TEST_F(TweenKillTest, KillAllWithCompletionSendsEachToItsEnd) {
    Track("a", {});
    Track("b", 7);
    Frame(0.25);
    // Both values jump from 0.25 to 1 inside this call, with no further frame.
    EXPECT_EQ(tweens.KillAll(true), 2);
    EXPECT_EQ(ValueOf(0), 1.0f);
    EXPECT_EQ(ValueOf(1), 1.0f);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenKillTest, TweensMadeWhileKillingAreLeftAlone) {
    float next = 0.0f;
    // The callback makes a tween while KillAll is still at work. A count of 1 and one active tween
    // afterwards show that the newcomer is not swept up with the rest.
    Tween(next, 1.0f, 1.0).OnKill([&] { Tween(next, 2.0f, 1.0); });
    EXPECT_EQ(tweens.KillAll(), 1);
    EXPECT_EQ(tweens.ActiveCount(), 1) << "the tween made by the kill callback runs";
}

TEST_F(TweenKillTest, HandlesOutliveTheirSystem) {
    float value = 0.0f;
    auto system = std::make_unique<engine::TweenSystem>(time, logger);
    engine::TweenHandle tween =
        system->To<float>([&] { return value; }, [&](const float& now) { value = now; }, 1.0f, 1.0);
    engine::TweenHandle copy = tween;
    system.reset();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(copy.IsPlaying());
    // On a live tween this would write 1. With its system gone it does nothing, so handles may be
    // kept longer than the system.
    tween.Kill(true);
    EXPECT_EQ(value, 0.0f);
}

TEST_F(TweenKillTest, ATweenWhoseLifetimeEndedIsKilledWithoutTouchingIt) {
    auto owner = std::make_shared<int>(0);
    float value = 0.0f;
    int writes = 0;
    bool killedCallback = false;
    engine::TweenHandle tween = tweens
                                    .To<float>([&] { return value; },
                                               [&](const float& now) {
                                                   value = now;
                                                   ++writes;
                                               },
                                               1.0f, 1.0)
                                    .SetLink(owner)
                                    .OnKill([&] { killedCallback = true; });
    float paused = 0.0f;
    engine::TweenHandle pausedTween = Tween(paused, 1.0f, 1.0).SetLink(owner).Pause();
    Frame(0.25);
    // Drops the only owner, as a link does not keep its object alive. The next frame kills the
    // tween before its setter runs, so the single write counted is that of the first frame.
    owner.reset();
    Frame(0.25);
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(killedCallback);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(pausedTween.IsActive()) << "paused ones too";
}

TEST(TweenTargetTest, ADestroyedTransformsTweensDieWithIt) {
    testing_support::TestWorld world;
    // Uses the world's clock and log, so it comes after the world and is destroyed before it.
    engine::TweenSystem tweens(world.engine().time(), world.engine().log());
    engine::GameObject& doomed = world.Create("Doomed");
    engine::GameObject& kept = world.Create("Kept");
    bool killed = false;
    engine::TweenHandle move =
        engine::DOMove(tweens, doomed.transform(), {1, 0, 0}, 1.0).OnKill([&] { killed = true; });
    engine::TweenHandle grow = engine::DOScale(tweens, kept.transform(), 2.0f, 1.0);
    world.Step();
    // The system belongs to the test, so each world step is followed by an update made by hand.
    tweens.Update(engine::UpdateType::Normal);
    world.engine().world().DestroyImmediate(doomed);
    world.Step();
    // The update after the destruction is where the moving tween is checked to be gone, without
    // reaching for the transform it moved.
    tweens.Update(engine::UpdateType::Normal);
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(killed);
    EXPECT_TRUE(grow.IsActive());
    // Finds the tween by the transform it works on. `true` completes it, so the scale is 2
    // straight away and not somewhere between 1 and 2.
    EXPECT_EQ(engine::DOKill(tweens, kept.transform(), true), 1);
    EXPECT_EQ(kept.transform().localScale(), glm::vec3(2.0f));
}

}  // namespace
