/*
 * Moves a capsule character through small box scenes and checks landing, walls, sliding, steps,
 * slopes and triggers. Walk stands in for gameplay code: it works out a fall speed from
 * isGrounded(), calls Move with one frame's displacement and then runs one physics frame, and
 * repeats this for the given time. Expected positions follow from the box faces and the capsule's
 * radius, with the skin width allowed as a gap.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

namespace {

using engine::CharacterController;
using engine::CollisionFlags;
using testing_support::ContactLog;
using testing_support::PhysicsTestWorld;

// Equal to the frame length of PhysicsTestWorld, so Run(kDt) advances exactly one frame and one
// Move goes with one physics step.
constexpr float kDt = 0.02f;
constexpr float kGravity = 9.81f;

// A floor whose top is at y = 0 and a player whose transform is at its feet.
class CharacterControllerTest : public ::testing::Test {
protected:
    CharacterControllerTest() {
        auto& capsule = player.AddComponent<CharacterController>();
        capsule.SetRadius(0.4f);
        capsule.SetHeight(2.0f);
        // With a height of 2, a center 1 above the transform puts the bottom of the capsule at the
        // transform, which is why feet() can return its position.
        capsule.SetCenter({0, 1, 0});
        physics.Run(kDt);
    }

    CharacterController& controller() { return *player.GetComponent<CharacterController>(); }
    glm::vec3 feet() const { return player.transform().position(); }

    // Walks at `velocity` (m/s, horizontal) for `seconds`, with gravity applied the way gameplay does.
    void Walk(const glm::vec3& velocity, double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number does not
        // lose one: 0.3 s gives 15 frames.
        const int frames = static_cast<int>(seconds / kDt + 0.5);
        for (int frame = 0; frame < frames; ++frame) {
            // On the ground a steady 1 m/s downwards keeps pressing the capsule onto the floor, so
            // that it stays grounded. In the air the speed grows by 9.81 * 0.02 = 0.196 m/s a
            // frame. The value is a member, so a fall carries on from one Walk to the next.
            m_Fall = controller().isGrounded() ? -1.0f : m_Fall - kGravity * kDt;
            controller().Move(glm::vec3(velocity.x, m_Fall, velocity.z) * kDt);
            physics.Run(kDt);
        }
    }

    std::vector<std::string> log;  // outlives the world, whose teardown still reports exits
    PhysicsTestWorld physics;
    engine::GameObject& floor = physics.Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    engine::GameObject& player = physics.Create("Player", {0, 0.1f, 0});

private:
    float m_Fall = 0.0f;
};

TEST_F(CharacterControllerTest, LandsOnTheGround) {
    player.transform().SetPosition({0, 3, 0});
    Walk({0, 0, 0}, 0.3);
    EXPECT_FALSE(controller().isGrounded());
    // Fifteen frames of falling from rest add up to 9.81 * 0.0004 * 120 = 0.47 m, more than the
    // 0.3 m asked for and far from the floor.
    EXPECT_LT(feet().y, 3.0f - 0.3f);
    Walk({0, 0, 0}, 1.0);
    EXPECT_TRUE(controller().isGrounded());
    EXPECT_TRUE(HasFlag(controller().collisionFlags(), CollisionFlags::Below));
    EXPECT_GE(feet().y, 0.0f);
    // The capsule may rest a skin width above the floor rather than exactly on it.
    EXPECT_LE(feet().y, controller().skinWidth() + 0.01f);
}

TEST_F(CharacterControllerTest, CannotPassAWall) {
    physics.Box("Wall", {2, 1.5f, 0}, {0.5f, 3, 4});  // its face is at x = 1.75
    Walk({3, 0, 0}, 2.0);
    // Unhindered, 3 m/s for 2 s would reach x = 6. The capsule's center has to stop one radius
    // before the face, at 1.35.
    EXPECT_LE(feet().x, 1.75f - 0.4f);
    EXPECT_GT(feet().x, 1.75f - 0.4f - controller().skinWidth() - 0.01f);
    EXPECT_TRUE(HasFlag(controller().collisionFlags(), CollisionFlags::Sides));
    EXPECT_TRUE(controller().isGrounded());
}

TEST_F(CharacterControllerTest, SlidesAlongAWall) {
    physics.Box("Wall", {2, 1.5f, 0}, {0.5f, 3, 6});
    // Close to the wall at z = -1.5, so 3 m/s along it for 1 s should end at z = 1.5. The wall
    // spans z from -3 to 3, so its ends are not reached.
    player.transform().SetPosition({1.0f, 0.05f, -1.5f});
    Walk({3, 0, 3}, 1.0);
    EXPECT_LE(feet().x, 1.75f - 0.4f);
    EXPECT_NEAR(feet().z, 1.5f, 0.05f);  // the part of the motion along the wall is kept
}

struct StepCase {
    const char* label;
    float stepHeight;
    bool climbs;
};

class CharacterStepTest : public CharacterControllerTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(CharacterStepTest, ClimbsStepsUpToTheStepOffset) {
    const float height = GetParam().stepHeight;
    // Centered at half its height, the box stands on the floor with its top at exactly `height`.
    physics.Box("Step", {2.5f, height / 2.0f, 0}, {3, height, 4});  // its face is at x = 1
    Walk({2, 0, 0}, 1.5);
    if (GetParam().climbs) {
        // The full 3 m of walking ends on top of the step, which reaches to x = 4. Without
        // climbing, the player stops at 0.6, one radius before the face.
        EXPECT_GT(feet().x, 2.0f);
        EXPECT_NEAR(feet().y, height, controller().skinWidth() + 0.01f);
        EXPECT_TRUE(controller().isGrounded());
    } else {
        EXPECT_LE(feet().x, 1.0f - 0.4f);
        EXPECT_NEAR(feet().y, 0.0f, controller().skinWidth() + 0.01f);
    }
}

// The two heights lie on either side of the controller's default step offset, which the fixture
// leaves unchanged. The labels become part of the test names, so they may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Heights, CharacterStepTest,
                         ::testing::Values(StepCase{"BelowTheOffset", 0.2f, true},
                                           StepCase{"AboveTheOffset", 0.5f, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(CharacterControllerTest, WalksUpGentleSlopesButNotSteepOnes) {
    // Ramps rising along +x, a gentle one at z = -3 and a steep one at z = +3.
    engine::GameObject& gentle = physics.Box("Gentle", {3, 0, -3}, {4, 0.2f, 2});
    // Turning the box about its center at y = 0 sinks its lower half into the floor, so the slope
    // rises straight out of the ground with no edge to step over.
    gentle.transform().SetEulerAngles({0, 0, 20});
    engine::GameObject& steep = physics.Box("Steep", {3, 0, 3}, {4, 0.2f, 2});
    steep.transform().SetEulerAngles({0, 0, 60});
    engine::GameObject& other = physics.Create("Other", {0, 0.1f, 3});
    other.AddComponent<CharacterController>().SetCenter({0, 1, 0});
    player.transform().SetPosition({0, 0.1f, -3});
    // Runs one frame so that the new ramps, the second controller and the moved player have been
    // through a physics step before anyone walks.
    physics.Run(kDt);

    Walk({2, 0, 0}, 2.5);
    EXPECT_GT(feet().y, 0.4f);  // up the gentle ramp

    // The second controller walks into the steep ramp and stays at its foot.
    auto& climber = *other.GetComponent<CharacterController>();
    // Walk drives only the fixture's player, so this loop repeats its fall rule for the second
    // controller with a fall speed of its own. 75 frames are 1.5 s, enough for 3 m on open floor.
    float fall = 0.0f;
    for (int frame = 0; frame < 75; ++frame) {
        fall = climber.isGrounded() ? -1.0f : fall - kGravity * kDt;
        climber.Move(glm::vec3(2.0f, fall, 0.0f) * kDt);
        physics.Run(kDt);
    }
    EXPECT_LT(other.transform().position().y, 0.3f);
}

TEST_F(CharacterControllerTest, TriggersHearIt) {
    engine::GameObject& zone = physics.Box("Zone", {2, 1, 0}, {1, 2, 1});
    zone.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    zone.AddComponent<ContactLog>(log, "Zone");
    Walk({3, 0, 0}, 0.7);
    // 35 frames at 3 m/s end near x = 2.1, inside the zone's range of 1.5 to 2.5. The player has
    // entered but not left, so the list holds a single entry.
    EXPECT_THAT(log, ::testing::ElementsAre("Zone TriggerEnter Player"));
    EXPECT_GT(feet().x, 2.0f);  // a trigger does not block it
}

}  // namespace
