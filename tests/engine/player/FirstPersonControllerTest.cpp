/*
 * Checks the first-person controller as a whole: keys, mouse or a joystick source go in, and the
 * player's position, rotation and camera tilt come out. The fixture gives the player a capsule and
 * a camera pivot and lets it settle on the floor before a test starts. Tests then report input,
 * run the world for a while and look at where the feet and the view ended up. Parameterised cases
 * compare the distance walked in one second with the configured speeds.
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/player/FirstPersonController.h"
#include "engine/player/JoystickMoveSource.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

namespace {

using engine::FirstPersonController;
using engine::Key;
using testing_support::PhysicsTestWorld;

// Shared by the capsule and the wall test, which works out from it where the player has to stop.
constexpr float kRadius = 0.4f;

// A walking player on a floor whose top is at y = 0, its transform at its feet, facing +Z, with a camera
// pivot at eye height; the keys and the mouse feed it.
class FirstPersonTest : public ::testing::Test {
protected:
    FirstPersonTest() {
        auto& capsule = player.AddComponent<engine::CharacterController>();
        capsule.SetRadius(kRadius);
        capsule.SetHeight(1.8f);
        // Half the height of 1.8, which puts the capsule's bottom at the transform, so feet() is
        // the point that touches the floor.
        capsule.SetCenter({0, 0.9f, 0});
        walker.SetCameraPivot(&eyes.transform());
        // The player starts 0.05 above the floor; this lets it land before a test measures
        // anything.
        physics.Run(0.5);
    }

    engine::Input& input() { return physics.world().engine().input(); }
    glm::vec3 feet() const { return player.transform().position(); }
    // There is no matching release, so the key stays down for the rest of the test.
    void Hold(Key key) { input().ReportKey(key, true); }

    // The members below are built from the ones above them: the world first, then the player, then
    // its eyes and controller. Reordering them would use objects that do not exist yet.
    PhysicsTestWorld physics;
    engine::GameObject& floor = physics.Box("Floor", {0, -0.5f, 0}, {30, 1, 30});
    engine::GameObject& player = physics.Create("Player", {0, 0.05f, 0});
    engine::GameObject& eyes = physics.Create("Eyes", {0, 1.6f, 0}, &player.transform());
    FirstPersonController& walker = player.AddComponent<FirstPersonController>();
};

TEST_F(FirstPersonTest, CannotPassAWall) {
    physics.Box("Wall", {0, 1.5f, 3}, {6, 3, 0.5f});  // its face is at z = 2.75
    Hold(Key::W);
    physics.Run(3.0);
    // The centre may come no closer than one radius, 2.75 - 0.4 = 2.35. The next line allows a gap
    // of up to 0.12 but no more, so stopping far short fails too.
    EXPECT_LE(feet().z, 2.75f - kRadius);
    EXPECT_GT(feet().z, 2.75f - kRadius - 0.12f);
    EXPECT_NEAR(feet().y, 0.0f, 0.1f);
}

TEST_F(FirstPersonTest, ClimbsASmallStepWhileWalking) {
    physics.Box("Step", {0, 0.125f, 3}, {4, 0.25f, 4});  // 0.25 m high, from z = 1 to 5
    Hold(Key::W);
    physics.Run(1.2);
    // Being past z = 3 puts the player well beyond the step's edge at 1, so it climbed up and was
    // not held there.
    EXPECT_GT(feet().z, 3.0f);
    EXPECT_NEAR(feet().y, 0.25f, 0.1f);
    EXPECT_TRUE(player.GetComponent<engine::CharacterController>()->isGrounded());
}

TEST_F(FirstPersonTest, MouseTurnsTheBodyAndTiltsTheCameraWithinTheLimits) {
    // The mouse source has been watching since the player woke, with the mouse at the origin.
    input().ReportMouseMove({100, 2000});  // far up, and to the right
    physics.Run(0.02);
    // At 0.15 degrees per unit, 2000 units would be 300 degrees, so the pitch has to stop at its
    // limit of 80.
    EXPECT_FLOAT_EQ(walker.look().pitch(), engine::FirstPersonLook::kDefaultMaxPitch);
    EXPECT_NEAR(eyes.transform().forward().y, std::sin(glm::radians(80.0f)), 1e-4f);
    const glm::vec3 facing = player.transform().forward();
    // Forward is +Z, hence atan2(x, z). Moving 100 to the right turns the body by 15 degrees
    // towards +X.
    EXPECT_NEAR(glm::degrees(std::atan2(facing.x, facing.z)), 100.0f * 0.15f, 1e-3f);
    EXPECT_NEAR(player.transform().up().y, 1.0f, 1e-5f);  // tilt stays on the camera

    input().ReportMouseMove({500, -5000});
    physics.Run(0.02);
    EXPECT_FLOAT_EQ(walker.look().pitch(), engine::FirstPersonLook::kDefaultMinPitch);
    EXPECT_NEAR(eyes.transform().forward().y, -std::sin(glm::radians(80.0f)), 1e-4f);
}

TEST_F(FirstPersonTest, WithoutControlItNeitherWalksNorLooksButStillFalls) {
    walker.SetCanControl(false);
    // Lifts the player 2 m, so that the fall can be seen while input is ignored.
    player.transform().SetPosition({1, 2, 1});
    Hold(Key::W);
    Hold(Key::LeftShift);
    input().ReportMouseMove({100, 100});
    physics.Run(0.02);
    input().ReportMouseMove({700, 500});
    physics.Run(2.0);
    EXPECT_NEAR(feet().x, 1.0f, 1e-4f);
    EXPECT_NEAR(feet().z, 1.0f, 1e-4f);
    EXPECT_NEAR(feet().y, 0.0f, 0.1f);
    // An exact comparison, as nothing may write to the rotation while control is off.
    EXPECT_EQ(player.transform().rotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(walker.look().pitch(), 0.0f);

    // W and Shift are still held, so walking starts without a new press. Getting from z = 1 to
    // beyond 2 in half a second takes more than 2 m/s.
    walker.SetCanControl(true);
    physics.Run(0.5);
    EXPECT_GT(feet().z, 2.0f);
}

// One source setting and the velocity it should give; sprint has no effect when a stick is set.
struct WalkCase {
    const char* name;
    float yawDegrees;
    bool sprint;
    glm::vec2 stick;  // zero: the W key instead
    glm::vec3 expectedVelocity;
};

class FirstPersonWalkTest : public FirstPersonTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(FirstPersonWalkTest, WalksWhereItsSourcePointsAtItsSpeed) {
    const WalkCase& test = GetParam();
    player.transform().SetRotation(glm::angleAxis(glm::radians(test.yawDegrees), glm::vec3(0, 1, 0)));
    if (test.stick == glm::vec2(0.0f)) {
        Hold(Key::W);
        if (test.sprint) Hold(Key::LeftShift);
    } else {
        auto stick = std::make_shared<engine::JoystickMoveSource>();
        stick->SetValue(test.stick);
        // The local pointer ends with this branch, before the steps run, so the walker has to hold
        // a share of its own.
        walker.SetMoveSource(stick);
    }
    physics.Run(0.1);  // the first frame of a press
    const glm::vec3 start = feet();
    physics.Run(1.0);
    // The measured stretch lasts one second, so the distance in metres can be compared directly
    // with a velocity.
    const glm::vec3 moved = feet() - start;
    EXPECT_NEAR(moved.x, test.expectedVelocity.x, 0.05f);
    EXPECT_NEAR(moved.z, test.expectedVelocity.z, 0.05f);
    EXPECT_NEAR(moved.y, 0.0f, 0.01f);
}

// The expected speeds are read from here, so the cases follow a change of the defaults. The stick
// at (3, 4) has length 5 and is cut to (0.6, 0.8), so pushing past the rim gives no extra speed.
const engine::FirstPersonSettings kDefaults;
INSTANTIATE_TEST_SUITE_P(
    Walking, FirstPersonWalkTest,
    ::testing::Values(
        WalkCase{"Walk", 0, false, {}, {0, 0, kDefaults.walkSpeed}},
        WalkCase{"Sprint", 0, true, {}, {0, 0, kDefaults.sprintSpeed}},
        WalkCase{"FacingRight", 90, false, {}, {kDefaults.walkSpeed, 0, 0}},
        WalkCase{"StickSideways", 0, false, {-1, 0}, {-kDefaults.walkSpeed, 0, 0}},
        WalkCase{"StickPastItsRim", 0, false, {3, 4}, glm::vec3(0.6f, 0, 0.8f) * kDefaults.walkSpeed}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirstPersonTest, InvalidSettingsAreRefused) {
    engine::FirstPersonSettings settings;
    settings.walkSpeed = -1.0f;
    EXPECT_FALSE(walker.SetSettings(settings));
    // The walk speed is valid now, so the second refusal can come from gravity alone. NaN makes
    // ordinary comparisons false, so a plain range test could let it through.
    settings.walkSpeed = 2.0f;
    settings.gravity = std::nanf("");
    EXPECT_FALSE(walker.SetSettings(settings));
    // Neither -1 nor the valid 2 may stick: settings are refused as a whole.
    EXPECT_EQ(walker.settings().walkSpeed, kDefaults.walkSpeed);
    EXPECT_TRUE(physics.world().logs().Contains("settings refused"));
}

}  // namespace
