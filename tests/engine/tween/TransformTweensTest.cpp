/*
 * Checks the tweens that move, scale and turn transforms, on a parent and its child in a test
 * world. Each test sets a starting pose, makes the tweens, plays frames of 0.25 s and reads the
 * pose back, mostly at a point where the expected value is easy to work out. Rotations are
 * compared as quaternions, through a helper that ignores their sign.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "tests/support/TestWorld.h"

using engine::Ease;
using engine::LoopType;
using engine::RotateMode;

namespace {

// The transforms of a test world, tweened by a system stepped by hand with frames of 0.25 s.
class TransformTweensTest : public testing::Test {
protected:
    // Declared first because the members below are built from it, in this order.
    testing_support::TestWorld world;
    engine::TweenSystem tweens{world.engine().time(), world.engine().log()};
    engine::Transform& parent = world.Create("Parent").transform();
    engine::Transform& child = world.Create("Child", &parent).transform();

    void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            // The clock has to move first, since the update reads the frame's length from it.
            world.engine().time().BeginFrame(0.25);
            tweens.Update(engine::UpdateType::Normal);
        }
    }
};

void ExpectSameRotation(const glm::quat& actual, const glm::quat& expected) {
    // A quaternion and its negation are the same rotation, so the dot product may be 1 or -1. It
    // is the cosine of half the angle between them, which makes 1e-5 a tolerance of about half a
    // degree.
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f)
        << "angle between them " << glm::degrees(glm::angle(glm::inverse(expected) * actual));
}

TEST_F(TransformTweensTest, MovesInWorldOrLocalSpaceOneAxisOrAll) {
    parent.SetPosition({10, 0, 0});
    child.SetLocalPosition({1, 2, 3});
    // Made first, so it plays first each frame: the child's world move has the last word.
    engine::DOLocalMoveY(tweens, parent, 4.0f, 1.0).SetEase(Ease::Linear);
    // Played before the parent's move, the child would be carried off its end by the parent's last
    // step of 1 in y.
    engine::DOMove(tweens, child, {20, 0, 0}, 1.0).SetEase(Ease::Linear);
    Play(2);
    EXPECT_FLOAT_EQ(parent.localPosition().y, 2.0f);
    EXPECT_FLOAT_EQ(parent.localPosition().x, 10.0f) << "a one-axis move leaves the others";
    Play(2);
    EXPECT_NEAR(child.position().x, 20.0f, 1e-5f);
    EXPECT_NEAR(child.position().y, 0.0f, 1e-5f) << "the world end, whatever the parent did meanwhile";
}

TEST_F(TransformTweensTest, ScalePopsUpAndBackAndKillingMidwayLandsOnTheEnd) {
    child.SetLocalScale(glm::vec3(1.0f));
    engine::TweenHandle pop = engine::DOScale(tweens, child, 1.2f, 0.5).SetLoops(2, LoopType::Yoyo);
    Play(2);
    EXPECT_NEAR(child.localScale().x, 1.2f, 1e-6f);
    Play(1);
    EXPECT_GT(child.localScale().x, 1.0f);
    // At 0.75 s the second pass is on its way back, so completing lands on the end of that pass,
    // 1, and not on 1.2.
    pop.Kill(true);
    EXPECT_EQ(child.localScale(), glm::vec3(1.0f));
}

TEST_F(TransformTweensTest, LocalAxisAddTurnsAboutTheObjectsOwnAxes) {
    const glm::quat start = engine::Transform::EulerToQuaternion({0, 90, 0});
    child.SetLocalRotation(start);
    engine::DOLocalRotate(tweens, child, {0, 0, -360}, 1.0, RotateMode::LocalAxisAdd)
        .SetEase(Ease::Linear)
        .SetLoops(-1);
    Play(1);
    // The turn is multiplied on the right, which makes it a turn about the object's own axes. A
    // quarter of the pass is -90 degrees; after seven steps, 1.75 s, the second pass stands at
    // -270.
    ExpectSameRotation(child.localRotation(), start * engine::Transform::EulerToQuaternion({0, 0, -90}));
    Play(6);
    ExpectSameRotation(child.localRotation(), start * engine::Transform::EulerToQuaternion({0, 0, -270}));
}

TEST_F(TransformTweensTest, FastRotationTakesTheShortWayRound) {
    child.SetLocalEulerAngles({0, 350, 0});
    engine::DOLocalRotate(tweens, child, {0, 10, 0}, 1.0).SetEase(Ease::Linear);
    engine::DOLocalRotate(tweens, parent, {0, 10, 0}, 1.0, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    // Set after the tween was made but before its first update, which is when the start is read.
    // FastBeyond360 goes by the plain numbers, from 350 down to 10, so halfway is 180. The child's
    // short way is 20 degrees upwards and passes 360, the same as 0.
    parent.SetLocalEulerAngles({0, 350, 0});
    Play(2);
    ExpectSameRotation(child.localRotation(), engine::Transform::EulerToQuaternion({0, 0, 0}));
    ExpectSameRotation(parent.localRotation(), engine::Transform::EulerToQuaternion({0, 180, 0}));
    Play(2);
    ExpectSameRotation(child.localRotation(), engine::Transform::EulerToQuaternion({0, 10, 0}));
}

TEST_F(TransformTweensTest, QuaternionRotationSlerpsToTheEnd) {
    const glm::quat end = engine::Transform::EulerToQuaternion({8.688f, 0, 0});
    engine::DOLocalRotateQuaternion(tweens, child, end, 0.5);
    Play(2);
    ExpectSameRotation(child.localRotation(), end);
}

}  // namespace
