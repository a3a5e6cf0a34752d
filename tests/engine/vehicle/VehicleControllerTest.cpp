/*
 * Drives a simulated car on flat ground and checks how it accelerates, steers, brakes, reverses,
 * resets and follows its settings. The fixture builds the physics world, the ground and the car in
 * that order and lets the car settle, so each of its tests starts from rest on the wheels. A test
 * sets an input or changes the car, advances the physics by a stretch of simulated time and then
 * reads speed, pose, gear or wheel state. The determinism test stands apart: it builds its own
 * world twice and compares the results byte for byte.
 */
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/vehicle/KeyboardVehicleInput.h"
#include "engine/vehicle/VehicleController.h"
#include "tests/engine/physics/PhysicsTestWorld.h"
#include "tests/engine/vehicle/VehicleTestRig.h"

namespace {

using engine::VehicleController;
using engine::VehicleInput;
using testing_support::PhysicsTestWorld;

// A car settled on wide, flat ground whose top is at y = 0.
class VehicleTest : public ::testing::Test {
protected:
    // The members are already built when this body runs. The car starts at a height of 0.8, above
    // its resting height, and needs this second to drop and come to rest.
    VehicleTest() { physics.Run(1.0); }

    // The input stays in force after this returns, until the next SetInput. Later calls to
    // physics.Run keep driving with it.
    void Drive(const VehicleInput& input, double seconds) {
        vehicle.SetInput(input);
        physics.Run(seconds);
    }
    engine::Transform& chassis() { return vehicle.transform(); }
    glm::vec3 velocity() { return vehicle.body()->velocity(); }

    PhysicsTestWorld physics;
    // Kept for its initialiser, which lays the ground before the car is built. It must come after
    // physics and ahead of any stepping.
    engine::GameObject& ground = testing_support::BuildGround(physics.world().scene(), 600.0f);
    VehicleController& vehicle = testing_support::BuildCar(physics.world().scene(), {0, 0.8f, 0});
};

TEST_F(VehicleTest, SettlesOnItsWheels) {
    EXPECT_TRUE(vehicle.isGrounded());
    for (const engine::WheelState& wheel : vehicle.wheels()) {
        EXPECT_TRUE(wheel.grounded);
        // Above 0 the wheel carries load, and below the travel the suspension has not bottomed
        // out.
        EXPECT_GT(wheel.compression, 0.0f);
        EXPECT_LT(wheel.compression, vehicle.settings().suspension.travel);
    }
    EXPECT_LT(glm::length(velocity()), 0.05f);
    // The y part of the up axis is the cosine of the tilt, so 0.999 allows about 2.6 degrees.
    EXPECT_GT(chassis().up().y, 0.999f);
}

TEST_F(VehicleTest, AcceleratesFromRestWhileTheThrottleIsHeld) {
    float lastSpeed = 0.0f;
    for (int second = 0; second < 4; ++second) {
        Drive({.throttle = 1.0f}, 1.0);
        // Each second has to add more than 1 m/s to the speed at the end of the one before, so a
        // car that stalls or levels off early fails at that second.
        EXPECT_GT(vehicle.forwardSpeed(), lastSpeed + 1.0f) << "after " << second + 1 << " s";
        lastSpeed = vehicle.forwardSpeed();
    }
    // The car starts facing +z, so z measures the distance covered and x the sideways drift.
    EXPECT_GT(chassis().position().z, 20.0f);
    EXPECT_NEAR(chassis().position().x, 0.0f, 0.05f);
    EXPECT_GT(vehicle.gear(), 1);
    EXPECT_GT(chassis().up().y, 0.99f);
    EXPECT_TRUE(vehicle.isGrounded());
}

TEST_F(VehicleTest, TopSpeedIsHeld) {
    // Works on a copy: the change reaches the car only through SetSettings, which says whether it
    // was accepted.
    engine::VehicleSettings settings = vehicle.settings();
    settings.maxSpeed = 12.0f;
    ASSERT_TRUE(vehicle.SetSettings(settings));
    Drive({.throttle = 1.0f}, 12.0);
    EXPECT_NEAR(vehicle.forwardSpeed(), 12.0f, 0.6f);
}

// turnSign is the expected direction of the heading change: 1 for right, -1 for left and 0 for
// straight on.
struct SteerCase {
    float steer;
    int turnSign;
};

class VehicleSteerTest : public VehicleTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(VehicleSteerTest, HeadingFollowsTheSignOfTheSteering) {
    Drive({.throttle = 1.0f}, 2.0);
    // The heading comes from atan2 and jumps at 180 degrees, so the difference below is right only
    // while the turn does not cross that point. The car heads for about 0 here, which leaves
    // almost half a circle either way.
    const float before = testing_support::HeadingDegrees(chassis());
    Drive({.throttle = 0.3f, .steer = GetParam().steer}, 1.5);
    const float turned = testing_support::HeadingDegrees(chassis()) - before;
    if (GetParam().turnSign == 0) {
        EXPECT_NEAR(turned, 0.0f, 0.5f);
    } else {
        // Multiplying by the sign lets one threshold serve both directions: a turn of -35 with
        // sign -1 becomes 35.
        EXPECT_GT(turned * static_cast<float>(GetParam().turnSign), 20.0f) << "turned " << turned;
        EXPECT_GT(GetParam().steer * vehicle.steerAngle(), 0.0f);
    }
    EXPECT_GT(chassis().up().y, 0.95f);
}

INSTANTIATE_TEST_SUITE_P(Steering, VehicleSteerTest,
                         ::testing::Values(SteerCase{1.0f, 1}, SteerCase{-1.0f, -1}, SteerCase{0.0f, 0}));

TEST_F(VehicleTest, SteeringLockNarrowsWithSpeed) {
    // At a standstill half a second is enough to reach the full lock, so the same half second at
    // speed below shows a narrower lock and not a wheel still on its way.
    Drive({.steer = 1.0f}, 0.5);
    EXPECT_NEAR(vehicle.steerAngle(), vehicle.settings().maxSteerDegrees, 0.01f);
    Drive({.throttle = 1.0f}, 5.0);
    Drive({.throttle = 1.0f, .steer = 1.0f}, 0.5);
    EXPECT_LT(vehicle.steerAngle(), vehicle.settings().maxSteerDegrees - 5.0f);
}

struct StopCase {
    const char* name;
    VehicleInput input;
    // Counted in runs of 0.02 s: 150 allows 3 s to stop and 400 allows 8 s.
    int withinSteps;
};

class VehicleStopTest : public VehicleTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(VehicleStopTest, BrakesToAStopWithoutReversing) {
    Drive({.throttle = 1.0f}, 3.0);
    const float cruising = vehicle.forwardSpeed();
    ASSERT_GT(cruising, 10.0f);
    const float brakingFrom = chassis().position().z;
    vehicle.SetInput(GetParam().input);
    int steps = 0;
    // The cap of 600 steps, 12 s, ends the loop for a car that never slows down; the step check
    // below then fails. A negative speed ends it as well.
    while (vehicle.forwardSpeed() > 0.3f && steps < 600) {
        physics.Run(0.02);
        ++steps;
    }
    EXPECT_LT(steps, GetParam().withinSteps) << "still rolling at " << vehicle.forwardSpeed();
    // The car must have rolled on while slowing, and it must still be ahead of where the braking
    // began.
    EXPECT_GT(chassis().position().z - brakingFrom, 2.0f);
    // Back throttle is left out because holding it after the stop drives the car backwards, so it
    // would not stay at rest.
    if (GetParam().input.throttle == 0.0f) {
        physics.Run(1.0);
        EXPECT_LT(glm::length(velocity()), 0.1f);
    }
}

// The last argument names each case in the test output. Google Test wants these names unique and
// made of letters, digits and underscores, so a new StopCase name must not contain spaces.
INSTANTIATE_TEST_SUITE_P(Stopping, VehicleStopTest,
                         ::testing::Values(StopCase{"BrakePedal", {.brake = true}, 150},
                                           StopCase{"BackThrottle", {.throttle = -1.0f}, 150},
                                           StopCase{"Handbrake", {.handbrake = true}, 400}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VehicleTest, BackThrottleReversesOnceStopped) {
    Drive({.throttle = -1.0f}, 2.0);
    EXPECT_LT(vehicle.forwardSpeed(), -2.0f);
    EXPECT_EQ(vehicle.gear(), engine::Drivetrain::kReverse);
    Drive({.throttle = -1.0f}, 8.0);
    // Reverse speed is negative, so the limit is a lower bound, with 0.5 m/s of slack for
    // overshoot.
    EXPECT_GT(vehicle.forwardSpeed(), -vehicle.settings().maxReverseSpeed - 0.5f);
}

TEST_F(VehicleTest, WithoutControlOrEngineTheThrottleDoesNothing) {
    vehicle.SetCanControl(false);
    Drive({.throttle = 1.0f}, 1.0);
    EXPECT_LT(glm::length(velocity()), 0.05f);
    vehicle.SetCanControl(true);
    vehicle.SetEngineRunning(false);
    Drive({.throttle = 1.0f}, 1.0);
    EXPECT_LT(glm::length(velocity()), 0.05f);
    // With both switches back on the same throttle moves the car, which shows that the switches
    // were what held it still above.
    vehicle.SetEngineRunning(true);
    Drive({.throttle = 1.0f}, 1.0);
    EXPECT_GT(vehicle.forwardSpeed(), 2.0f);
}

TEST_F(VehicleTest, KeysDriveItThroughTheKeyboardSource) {
    engine::Input& input = physics.world().engine().input();
    // From here the car takes its input from the keys, so no SetInput call follows. W and D are
    // never reported as released and count as held for the whole run.
    vehicle.SetInputSource(std::make_shared<engine::KeyboardVehicleInput>(input));
    input.ReportKey(engine::Key::W, true);
    input.ReportKey(engine::Key::D, true);
    const float before = testing_support::HeadingDegrees(chassis());
    physics.Run(2.0);
    EXPECT_GT(vehicle.forwardSpeed(), 4.0f);
    EXPECT_GT(testing_support::HeadingDegrees(chassis()), before + 5.0f);
    EXPECT_FLOAT_EQ(vehicle.input().throttle, 1.0f);
    EXPECT_FLOAT_EQ(vehicle.input().steer, 1.0f);
}

TEST_F(VehicleTest, ResetRightsAFlippedVehicle) {
    chassis().SetPosition({3, 1.5f, 2});
    // The right-hand rotation applies first: a yaw of 30 degrees, then a half turn about z that
    // puts the roof down. The half turn mirrors the x part of the forward axis, so the heading
    // comes out near -30.
    chassis().SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 0, 1)) *
                          glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
    physics.Run(2.0);
    ASSERT_LT(chassis().up().y, -0.9f);  // on its roof
    ASSERT_FALSE(vehicle.isGrounded());
    const float heading = testing_support::HeadingDegrees(chassis());
    const glm::vec3 where = chassis().position();

    // Takes effect at once: the checks up to the next Run see no physics step in between. Heading,
    // x and z must survive, while the height is free to change.
    vehicle.ResetUpright();
    EXPECT_GT(chassis().up().y, 0.9999f);
    EXPECT_NEAR(testing_support::HeadingDegrees(chassis()), heading, 0.01f);
    EXPECT_NEAR(chassis().position().x, where.x, 1e-4f);
    EXPECT_NEAR(chassis().position().z, where.z, 1e-4f);
    EXPECT_EQ(velocity(), glm::vec3(0.0f));
    physics.Run(2.0);
    EXPECT_GT(chassis().up().y, 0.999f);
    EXPECT_TRUE(vehicle.isGrounded());
    Drive({.throttle = 1.0f}, 1.0);
    EXPECT_GT(vehicle.forwardSpeed(), 2.0f);
}

TEST_F(VehicleTest, MoveToPoseClearsTheMotion) {
    Drive({.throttle = 1.0f, .steer = 0.5f}, 3.0);
    // Without real motion beforehand, the zero checks after the move would prove nothing.
    ASSERT_GT(glm::length(velocity()), 5.0f);
    const engine::VehiclePose pose{{-20, 0.6f, 15}, glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0))};
    // Clears the held throttle first; otherwise the car would drive away from the pose during the
    // run below. The height of 0.6 in the pose is just above the resting height, so it only
    // settles a little.
    vehicle.SetInput({});
    vehicle.MoveTo(pose);
    EXPECT_EQ(chassis().position(), pose.position);
    EXPECT_EQ(velocity(), glm::vec3(0.0f));
    EXPECT_EQ(vehicle.body()->angularVelocity(), glm::vec3(0.0f));
    EXPECT_EQ(vehicle.gear(), 1);
    EXPECT_EQ(vehicle.steerAngle(), 0.0f);
    physics.Run(1.0);
    EXPECT_LT(glm::length(velocity()), 0.1f);
    EXPECT_NEAR(chassis().position().x, -20.0f, 0.05f);
    EXPECT_NEAR(testing_support::HeadingDegrees(chassis()), -90.0f, 0.1f);
}

TEST_F(VehicleTest, WheelVisualsFollowTheWheels) {
    Drive({.throttle = 1.0f, .steer = -1.0f}, 0.6);
    const engine::Transform* frontLeft = chassis().Find("Wheels/FL");
    const engine::Transform* rearLeft = chassis().Find("Wheels/RL");
    ASSERT_NE(frontLeft, nullptr);
    ASSERT_NE(rearLeft, nullptr);
    // Index 0 is the front left wheel and index 2 the rear left one, following the FL, FR, RL, RR
    // order in which BuildCar assigns the visuals.
    const engine::WheelState& front = vehicle.wheels()[0];
    // Placed at the wheel centre, a radius above the road.
    EXPECT_NEAR(frontLeft->position().y, front.contactPoint.y + vehicle.settings().wheelRadius, 0.05f);
    // The front axle is turned with the steering (left swings it forward), the rear one is not; both roll.
    const glm::vec3 frontAxle = chassis().InverseTransformDirection(frontLeft->right());
    // Both axles are taken into the car's own frame, so the turn the car has made does not count.
    // Rolling spins a wheel about this axis and leaves it where it is, so only steering can move
    // it.
    const glm::vec3 rearAxle = chassis().InverseTransformDirection(rearLeft->right());
    // For a left turn by an angle a, the z part is the sine of a, so 0.1 asks for nearly 6
    // degrees.
    EXPECT_GT(frontAxle.z, 0.1f);
    EXPECT_NEAR(rearAxle.x, 1.0f, 1e-3f);
    EXPECT_GT(vehicle.wheels()[2].spinRate, 0.0f);
}

// The final pose and motion of a scripted drive, as raw bytes.
std::vector<unsigned char> ScriptedDrive() {
    // Each call builds a fresh world, so nothing carries over from one drive to the next.
    PhysicsTestWorld physics;
    testing_support::BuildGround(physics.world().scene(), 600.0f);
    physics.Box("Ramp", {0, 0.0f, 30}, {6, 0.6f, 4});
    VehicleController& vehicle = testing_support::BuildCar(physics.world().scene(), {0, 0.8f, 0});
    // Nine seconds in all, mixing throttle, steering, handbrake, reverse and brake so that many
    // parts of the simulation feed into the result.
    const struct {
        VehicleInput input;
        double seconds;
    } script[] = {
        {{}, 0.5},
        {{.throttle = 1.0f}, 3.0},
        {{.throttle = 0.6f, .steer = 0.7f}, 1.5},
        {{.throttle = 1.0f, .steer = -0.4f, .handbrake = true}, 1.0},
        {{.throttle = -1.0f}, 2.0},
        {{.brake = true}, 1.0},
    };
    for (const auto& step : script) {
        vehicle.SetInput(step.input);
        physics.Run(step.seconds);
    }
    const engine::Transform& chassis = vehicle.transform();
    // The w of the rotation is left out, since for a unit quaternion x, y and z fix it up to its
    // sign. The values are plain floats, so copying them as bytes keeps every bit.
    const glm::vec3 values[] = {chassis.position(), vehicle.body()->velocity(),
                                vehicle.body()->angularVelocity(),
                                glm::vec3(chassis.rotation().x, chassis.rotation().y, chassis.rotation().z)};
    std::vector<unsigned char> bytes(sizeof(values));
    std::memcpy(bytes.data(), values, sizeof(values));
    return bytes;
}

TEST(VehicleDeterminismTest, TwoRunsOfTheSameDriveEndBitIdentical) {
    const std::vector<unsigned char> first = ScriptedDrive();
    const std::vector<unsigned char> second = ScriptedDrive();
    // Comparing bytes is stricter than comparing floats: 0.0 and -0.0 would count as different.
    EXPECT_EQ(first, second);
}

TEST_F(VehicleTest, InvalidSettingsAreRefusedAndTheOldOnesKept) {
    const struct {
        const char* what;
        void (*spoil)(engine::VehicleSettings&);
    } cases[] = {
        {"mass", [](engine::VehicleSettings& s) { s.mass = 0.0f; }},
        {"wheels", [](engine::VehicleSettings& s) { s.wheels.clear(); }},
        {"gear",
         [](engine::VehicleSettings& s) {
             s.drivetrain.gearRatios = {3.0f, -1.0f};
         }},
        {"lock", [](engine::VehicleSettings& s) { s.highSpeedSteerDegrees = s.maxSteerDegrees + 1.0f; }},
        {"travel", [](engine::VehicleSettings& s) { s.suspension.travel = std::nanf(""); }},
    };
    for (const auto& test : cases) {
        // Starts each case from the car's current settings and spoils one thing, so a refusal can
        // be put down to that one field.
        engine::VehicleSettings spoiled = vehicle.settings();
        test.spoil(spoiled);
        EXPECT_FALSE(vehicle.SetSettings(spoiled)) << test.what;
    }
    // The first two cases tried a mass of 0 and an empty wheel list; the old mass and all four
    // wheels must still be in place.
    EXPECT_EQ(vehicle.settings().mass, 1200.0f);
    EXPECT_EQ(vehicle.settings().wheels.size(), 4u);
    EXPECT_TRUE(physics.world().logs().Contains("settings refused"));
    physics.Run(0.5);
    EXPECT_TRUE(vehicle.isGrounded());
}

}  // namespace
