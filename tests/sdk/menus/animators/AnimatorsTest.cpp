/*
 * Plays the menu animators in a stepped test world and checks their values at the start, on the
 * way, at the end and after a reset. The base fixture creates an animator with its settings
 * already in place, and the tests then drive it through StartAnimation, StopAnimation, enabling
 * and disabling, while StepSeconds moves time on. A derived fixture adds the storage and game
 * managers, because a game reset also acts on running animators. Stopping or disabling finishes an
 * animation at its end value, whereas a reset returns it to the value it had at creation.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "sdk/core/gamestate/GameManager.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/menus/animators/AnchorMover.h"
#include "sdk/menus/animators/Mover.h"
#include "sdk/menus/animators/Rotator.h"
#include "sdk/menus/animators/Scaler.h"
#include "sdk/menus/animators/TextBlinker.h"
#include "tests/support/TestWorld.h"

using VelmoraSDKSlim::AnchorMover;
using VelmoraSDKSlim::AnimatorBase;
using VelmoraSDKSlim::Mover;
using VelmoraSDKSlim::Rotator;
using VelmoraSDKSlim::Scaler;
using VelmoraSDKSlim::TextBlinker;

namespace {

// Quaternions are compared number by number, so q and -q would count as different although they
// are the same rotation.
void ExpectNear(const glm::vec4& actual, const glm::vec4& expected, float tolerance) {
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "component " << i;
}

// The parts are copied by name because glm's quaternion constructor takes w first, while the
// vectors here keep it last.
glm::vec4 AsVec4(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}

class AnimatorsTest : public testing::Test {
protected:
    // An animator on a new object, configured (scene data and the object's pose) before it is created.
    template <class T>
    T& Add(const std::function<void(T&)>& configure, engine::Transform* parent = nullptr) {
        // Creation is held back until this scope closes on return, after configure has run. The
        // animator therefore takes its creation value from the configured pose, and a flag such as
        // PlayOnEnable is set in time for the first enable.
        engine::DeferredCreationScope creation(world.engine().world());
        T& animator = world.Create("Animated", parent).template AddComponent<T>();
        configure(animator);
        return animator;
    }
    // A linear one-second move from the origin to (10, 0, 0).
    Mover& LinearMover(const std::function<void(Mover&)>& configure = {}) {
        // Only the target is set here; the one second and the linear course are the component's
        // defaults. The target comes before the caller's configure, which may replace it.
        return Add<Mover>([&](Mover& mover) {
            mover.FinalPosition = {10.0f, 0.0f, 0.0f};
            if (configure) configure(mover);
        });
    }

    testing_support::TestWorld world;
};

TEST_F(AnimatorsTest, EachAnimatorPlaysToItsTargetAndResetPutsTheCreationValueBack) {
    engine::Transform& parent = world.Create("Parent").transform();
    parent.SetPosition({100.0f, 0.0f, 0.0f});
    // With the object tilted a quarter turn about X, a turn about its own Y and a turn about the
    // parent's Y give different results.
    const glm::quat tilted = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    // Each row builds one animator, reads the animated value as four numbers, and lists that value
    // before the start, after half a second and at the end. Three-part values are padded with 0.
    const struct {
        std::string name;
        std::function<AnimatorBase&()> make;
        std::function<glm::vec4(AnimatorBase&)> read;
        glm::vec4 initial, halfway, final;
    } cases[] = {
        {"world mover",
         [&]() -> AnimatorBase& {
             // The parent stands at x = 100, so the local (0, 2, 0) is (100, 2, 0) in the world.
             // Halfway to the world target (0, 10, 0) is (50, 6, 0).
             return Add<Mover>(
                 [](Mover& m) {
                     m.transform().SetLocalPosition({0, 2, 0});
                     m.FinalPosition = {0, 10, 0};
                 },
                 &parent);
         },
         [](AnimatorBase& a) { return glm::vec4(a.transform().position(), 0); },
         {100, 2, 0, 0},
         {50, 6, 0, 0},
         {0, 10, 0, 0}},
        {"local mover",
         [&]() -> AnimatorBase& {
             // Same pose and target as the row before, but the parent's offset plays no part: y
             // runs from 2 over 6 to 10.
             return Add<Mover>(
                 [](Mover& m) {
                     m.IsLocal = true;
                     m.transform().SetLocalPosition({0, 2, 0});
                     m.FinalPosition = {0, 10, 0};
                 },
                 &parent);
         },
         [](AnimatorBase& a) { return glm::vec4(a.transform().localPosition(), 0); },
         {0, 2, 0, 0},
         {0, 6, 0, 0},
         {0, 10, 0, 0}},
        {"relative mover",
         [&]() -> AnimatorBase& {
             // The target is an offset from the start: x goes from 1 to 1 + 10 = 11 and is 6
             // halfway.
             return Add<Mover>([](Mover& m) {
                 m.IsRelative = true;
                 m.transform().SetPosition({1, 2, 3});
                 m.FinalPosition = {10, 0, 0};
             });
         },
         [](AnimatorBase& a) { return glm::vec4(a.transform().position(), 0); },
         {1, 2, 3, 0},
         {6, 2, 3, 0},
         {11, 2, 3, 0}},
        {"anchor mover",
         [&]() -> AnimatorBase& {
             engine::ui::RectTransform& element = engine::ui::CreateElement(world.scene(), "Element");
             // This row does without the deferred scope, so the position has to be set before the
             // component is added to become its creation value. The target can follow later, as it
             // is needed only from StartAnimation on.
             element.SetAnchoredPosition3D({10, 20, 0});
             AnchorMover& mover = element.gameObject().AddComponent<AnchorMover>();
             mover.FinalPosition = {30, 40, 6};
             return mover;
         },
         [](AnimatorBase& a) {
             return glm::vec4(static_cast<engine::ui::RectTransform&>(a.transform()).anchoredPosition3D(), 0);
         },
         {10, 20, 0, 0},
         {20, 30, 3, 0},
         {30, 40, 6, 0}},
        {"rotator about its own axes",
         [&]() -> AnimatorBase& {
             // Multiplying the turn on the right of the tilt makes it a turn about the object's
             // own Y. Half of the 90 degrees is 45.
             return Add<Rotator>([&](Rotator& r) {
                 r.transform().SetLocalRotation(tilted);
                 r.FinalLocalRotation = {0, 90, 0};
             });
         },
         [](AnimatorBase& a) { return AsVec4(a.transform().localRotation()); }, AsVec4(tilted),
         AsVec4(tilted * glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0))),
         AsVec4(tilted * glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)))},
        {"scaler from its initial scale",
         [&]() -> AnimatorBase& {
             // The object is created at scale 1, but playing starts from 0, so halfway to 2 is 1
             // again. Starting from the creation scale would give 1.5 there.
             return Add<Scaler>([](Scaler& s) {
                 s.SetInitialScaleStart = true;
                 s.InitialScale = glm::vec3(0.0f);
                 s.FinalScale = glm::vec3(2.0f);
             });
         },
         [](AnimatorBase& a) { return glm::vec4(a.transform().localScale(), 0); },
         {1, 1, 1, 0},
         {1, 1, 1, 0},
         {2, 2, 2, 0}},
        {"text blinker",
         [&]() -> AnimatorBase& {
             engine::ui::Text& text =
                 engine::ui::Label(engine::ui::CreateElement(world.scene(), "Panel"), "T", "");
             // The blinker sits on an object of its own and colours a text elsewhere. Red stays at
             // 1 while green, blue and alpha fall to 0, passing 0.5.
             return Add<TextBlinker>([&](TextBlinker& b) {
                 b.Text = &text;
                 b.Initial = {1, 1, 1, 1};
                 b.Final = {1, 0, 0, 0};
             });
         },
         [](AnimatorBase& a) { return static_cast<TextBlinker&>(a).Text->color(); },
         {1, 1, 1, 1},
         {1, 0.5f, 0.5f, 0.5f},
         {1, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made inside the loop, so the first reading is taken before any time has passed.
        AnimatorBase& animator = c.make();
        ExpectNear(c.read(animator), c.initial, 1e-5f);

        animator.StartAnimation();
        EXPECT_TRUE(animator.IsPlaying());
        world.StepSeconds(0.5);
        ExpectNear(c.read(animator), c.halfway, 0.2f);
        // 0.5 + 0.6 = 1.1 seconds is past the one-second pass, so the value has settled on its
        // target and the tight tolerance applies.
        world.StepSeconds(0.6);
        ExpectNear(c.read(animator), c.final, 1e-5f);

        // The reset must bring back the creation value, not the start of the animation: the scaler
        // returns to 1, not to its InitialScale of 0.
        animator.ResetValues();
        EXPECT_FALSE(animator.IsPlaying());
        ExpectNear(c.read(animator), c.initial, 1e-5f);
    }
}

TEST_F(AnimatorsTest, AYoyoScalerPopsUpAndBackOnce) {
    Scaler& scaler = Add<Scaler>([](Scaler& s) {
        s.FinalScale = glm::vec3(1.2f);
        s.Duration = 0.15f;
        // Two yoyo loops are one pass out and one pass back, 2 x 0.15 = 0.3 seconds in all.
        s.LoopCount = 2;
        s.LoopType = engine::LoopType::Yoyo;
    });
    scaler.StartAnimation();
    world.StepSeconds(0.15);
    EXPECT_NEAR(scaler.transform().localScale().x, 1.2f, 0.02f);
    // 0.15 + 0.16 = 0.31 seconds is just past the end, so the scale is exactly 1 again and the
    // tween is no longer active.
    world.StepSeconds(0.16);
    EXPECT_EQ(scaler.transform().localScale(), glm::vec3(1.0f));
    EXPECT_FALSE(scaler.Tween.IsActive());
}

TEST_F(AnimatorsTest, StoppingJumpsToWhereTheAnimationEnds) {
    // The end depends on the loops: two yoyo passes finish where they began, at 1, while the
    // restarting animation with a count of 0 finishes at its target, 1.2.
    const struct {
        int loops;
        engine::LoopType type;
        float end;
    } cases[] = {{2, engine::LoopType::Yoyo, 1.0f}, {0, engine::LoopType::Restart, 1.2f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.loops);
        Scaler& scaler = Add<Scaler>([&](Scaler& s) {
            s.FinalScale = glm::vec3(1.2f);
            s.Duration = 0.15f;
            s.LoopCount = c.loops;
            s.LoopType = c.type;
        });
        scaler.StartAnimation();
        // 0.1 of 0.15 seconds is still inside the first pass, so neither end value can have been
        // reached by playing.
        world.StepSeconds(0.1);
        scaler.StopAnimation();
        EXPECT_EQ(scaler.transform().localScale(), glm::vec3(c.end));
        EXPECT_FALSE(scaler.Tween.IsActive());
        EXPECT_FALSE(scaler.IsPlaying());
    }
}

TEST_F(AnimatorsTest, AStartTimeInsideThePassStartsThereAndTheEndsStartAtTheBeginning) {
    // A start time of 0.5 in a one-second move to 10 begins at x = 5. A start time equal to the
    // duration counts as the beginning, so the move plays in full.
    const struct {
        float startTime;
        float startX;
    } cases[] = {{0.5f, 5.0f}, {0.0f, 0.0f}, {1.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startTime);
        Mover& mover = LinearMover([&](Mover& m) { m.StartTime = c.startTime; });
        mover.StartAnimation();
        // Read before any step, so StartAnimation itself has to put the object at its starting
        // point.
        EXPECT_FLOAT_EQ(mover.transform().position().x, c.startX);
        world.StepSeconds(0.25);
        // 0.25 seconds at 10 units a second adds 2.5, for example from 5 to 7.5.
        EXPECT_NEAR(mover.transform().position().x, c.startX + 2.5f, 0.2f) << "and plays on";
        mover.StopAnimation();
    }
}

TEST_F(AnimatorsTest, PlayOnEnableRestartsOnEveryEnableAndDisablingCompletes) {
    Mover& mover = LinearMover([](Mover& m) { m.PlayOnEnable = true; });
    EXPECT_TRUE(mover.IsPlaying());
    world.StepSeconds(0.5);

    // The move is halfway, near x = 5, so an x of exactly 10 shows that disabling completed it and
    // did not just freeze it.
    mover.gameObject().SetActive(false);
    EXPECT_EQ(mover.transform().position().x, 10.0f);
    EXPECT_FALSE(mover.IsPlaying());

    mover.gameObject().SetActive(true);
    // The restart begins at the creation position, not at the 10 where disabling left the object.
    EXPECT_EQ(mover.transform().position().x, 0.0f);
    world.StepSeconds(0.5);
    EXPECT_NEAR(mover.transform().position().x, 5.0f, 0.2f);
}

class AnimatorResetTest : public AnimatorsTest {
protected:
    // The managers get one step before the test body runs, so they are in place when ResetGame
    // looks up the GameManager's instance.
    AnimatorResetTest() {
        world.Create("Storage").AddComponent<VelmoraSDKSlim::StorageManager>();
        world.Create("Game").AddComponent<VelmoraSDKSlim::GameManager>();
        world.Step();
    }
    void ResetGame() { VelmoraSDKSlim::GameManager::Instance().ResetGame(); }
};

TEST_F(AnimatorResetTest, AGameResetPutsAnimatorsBackUnlessTheirIdIsSpared) {
    // The flag useNamed tells which of the two fields holds the id. RateUsRays and NoKillOnReset
    // are spared, one tried through each field; no id, the default id and an ordinary id are all
    // reset.
    const struct {
        bool useNamed;
        int id;
        bool spared;
    } cases[] = {
        {false, AnimatorBase::k_NoId, false},
        {true, VelmoraSDKSlim::TweenIdsBase::Default, false},
        {false, VelmoraSDKSlim::TweenIds::Example, false},
        {true, VelmoraSDKSlim::TweenIdsBase::RateUsRays, true},
        {false, VelmoraSDKSlim::TweenIdsBase::NoKillOnReset, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Mover& mover = LinearMover([&](Mover& m) {
            // Both fields have the same type, so the conditional yields the chosen field itself
            // and the assignment writes to it.
            m.UseNamedTweenID = c.useNamed;
            (c.useNamed ? m.NamedTweenID : m.Id) = c.id;
        });
        mover.StartAnimation();
        world.StepSeconds(0.5);

        ResetGame();
        EXPECT_EQ(mover.IsPlaying(), c.spared);
        if (c.spared) {
            // The position alone could belong to a frozen animation, so one more step has to move
            // it further.
            const float x = mover.transform().position().x;
            EXPECT_NEAR(x, 5.0f, 0.2f);
            world.Step();
            EXPECT_GT(mover.transform().position().x, x) << "a spared animation plays on";
        } else {
            EXPECT_EQ(mover.transform().position().x, 0.0f);
        }
        // A spared mover would otherwise still be running during the rows that follow.
        mover.StopAnimation();
    }
}

TEST_F(AnimatorResetTest, ADisabledAnimatorIsLeftAloneByAReset) {
    Mover& mover = LinearMover();
    mover.StartAnimation();
    world.StepSeconds(0.5);
    mover.SetEnabled(false);
    ResetGame();
    // Disabling has already completed the move at 10. A reset that still reached this animator
    // would have put it back to 0.
    EXPECT_EQ(mover.transform().position().x, 10.0f);
}

}  // namespace
