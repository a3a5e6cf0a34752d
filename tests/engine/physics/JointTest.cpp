/*
 * Checks ConfigurableJoint in three roles: softly holding an item at a moving hand, fixing a body
 * rigidly to the world, and reporting a missing Rigidbody. The fixture places a kinematic hand and
 * a dynamic item at the same point and puts the joint on the item. Its tests then move the hand or
 * destroy the joint, and compare the item's position with the hand or with the formula for free
 * fall.
 */
#include <gtest/gtest.h>

#include "engine/physics/ConfigurableJoint.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

namespace {

using engine::JointMotion;
using testing_support::PhysicsTestWorld;

// A kinematic hand at the hold point and a 1 kg item hung from it the way a carried item is.
class CarriedItemTest : public ::testing::Test {
protected:
    CarriedItemTest() {
        // A kinematic body goes where MovePosition sends it and is not dragged down by the item's
        // weight, so it serves as a fixed reference.
        hand.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        item.AddComponent<engine::BoxCollider>().SetSize(glm::vec3(0.4f));
        item.AddComponent<engine::Rigidbody>();
        auto& joint = item.AddComponent<engine::ConfigurableJoint>();
        joint.SetConnectedBody(hand.GetComponent<engine::Rigidbody>());
        // Limited axes with a spring let the item stray a little from the hold point, unlike the
        // locked ones further down. The tests therefore expect some sag and allow 0.15 m.
        joint.SetXMotion(JointMotion::Limited);
        joint.SetYMotion(JointMotion::Limited);
        joint.SetZMotion(JointMotion::Limited);
        joint.SetLinearLimit({0.02f});
        joint.SetLinearLimitSpring({600.0f, 15.0f});
    }

    float DistanceFromHold() const {
        return glm::length(item.transform().position() - hand.transform().position());
    }

    PhysicsTestWorld physics;
    engine::GameObject& hand = physics.Create("Hand", kHold);
    engine::GameObject& item = physics.Create("Item", kHold);
    // A constexpr static is ready before any object is built, so hand and item can use it although
    // it is declared below them.
    static constexpr glm::vec3 kHold{0.0f, 2.0f, 0.0f};
};

TEST_F(CarriedItemTest, HangsAtTheHoldPointAndFollowsTheHand) {
    physics.Run(2.0);
    EXPECT_LT(DistanceFromHold(), 0.15f);
    EXPECT_LT(item.transform().position().y, kHold.y);  // it sags under its weight

    auto& handBody = *hand.GetComponent<engine::Rigidbody>();
    for (int step = 1; step <= 50; ++step) {  // the player walks 1.5 m
        // Each target is computed from kHold, so rounding errors do not add up. The hand moves
        // 0.03 m per 0.02 s frame, which is 1.5 m/s.
        handBody.MovePosition(kHold + glm::vec3(0.03f * static_cast<float>(step), 0.0f, 0.0f));
        physics.Run(0.02);
    }
    // The hand is now at x = 1.5; the item may trail behind it while moving, so 1.0 is enough
    // here.
    EXPECT_GT(item.transform().position().x, 1.0f);
    physics.Run(1.5);  // and stops: the item settles under the hand again
    EXPECT_LT(DistanceFromHold(), 0.15f);
}

TEST_F(CarriedItemTest, FallsFreelyOnceTheJointIsDestroyed) {
    physics.Run(1.0);
    physics.world().engine().world().Destroy(*item.GetComponent<engine::ConfigurableJoint>());
    physics.Run(0.02);  // the joint goes at the end of this frame
    // Height and speed are read after the joint is gone, because the item may still have been
    // moving at that moment.
    const float releasedAt = item.transform().position().y;
    const float releasedSpeed = item.GetComponent<engine::Rigidbody>()->velocity().y;

    physics.Run(0.5);
    // Start height plus v * t minus g * t * t / 2 with t = 0.5, so gravity accounts for about 1.23
    // m. The tolerance leaves room for stepping: updating the speed before the position at 0.02 s
    // differs from the formula by 0.049 m.
    const float expected = releasedAt + releasedSpeed * 0.5f - 0.5f * 9.81f * 0.25f;
    EXPECT_NEAR(item.transform().position().y, expected, 0.05f);
    EXPECT_NEAR(item.GetComponent<engine::Rigidbody>()->velocity().y, releasedSpeed - 9.81f * 0.5f, 0.05f);
}

TEST(JointTest, LockedAxesHoldABodyToTheWorld) {
    PhysicsTestWorld physics;
    engine::GameObject& sign = physics.Create("Sign", {0, 3, 0});
    sign.AddComponent<engine::BoxCollider>();
    sign.AddComponent<engine::Rigidbody>();
    // No connected body is set, so the joint ties the sign to the world itself.
    auto& joint = sign.AddComponent<engine::ConfigurableJoint>();
    joint.SetAnchor({0, 0.5f, 0});  // hangs from its top edge
    joint.SetXMotion(JointMotion::Locked);
    joint.SetYMotion(JointMotion::Locked);
    joint.SetZMotion(JointMotion::Locked);
    // Locking the position alone would still let the sign turn about its anchor; with the
    // rotations locked as well, it has to hang still.
    joint.SetAngularXMotion(JointMotion::Locked);
    joint.SetAngularYMotion(JointMotion::Locked);
    joint.SetAngularZMotion(JointMotion::Locked);
    physics.Run(2.0);
    // The sign's height of 3 plus the anchor's offset of 0.5.
    EXPECT_NEAR(joint.connectedAnchor().y, 3.5f, 1e-5f);  // placed automatically where the anchor was
    EXPECT_NEAR(glm::length(sign.transform().position() - glm::vec3(0, 3, 0)), 0.0f, 0.01f);
    EXPECT_NEAR(glm::length(sign.GetComponent<engine::Rigidbody>()->velocity()), 0.0f, 0.01f);
}

TEST(JointTest, AJointWithoutABodyIsReported) {
    PhysicsTestWorld physics;
    // The object is given no Rigidbody on purpose. The mistake has to show up as a log message
    // once frames run.
    physics.Create("Loose").AddComponent<engine::ConfigurableJoint>();
    physics.Run(0.1);
    EXPECT_TRUE(physics.world().logs().Contains("needs an enabled Rigidbody"));
}

}  // namespace
