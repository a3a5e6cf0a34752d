/*
 * Checks how rigid bodies fall, rest, get pushed and react to forces and settings, using crates
 * above a shared static floor. A test places its objects, lets simulated time pass with Run, and
 * then reads transforms, velocities or the contact log. Expected numbers come from simple
 * mechanics, with tolerances for the simulation's finite steps. The layer test runs twice, setting
 * the ignore rule before the crates exist or while they fall.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

namespace {

using ::testing::ElementsAre;
using testing_support::ContactLog;
using testing_support::PhysicsTestWorld;

// A 10 x 1 x 10 static floor whose top is at y = 0.
class RigidbodyTest : public ::testing::Test {
protected:
    // A 1 m cube of 2 kg, so at rest its centre is 0.5 above the surface under it. The force test
    // counts on this mass.
    engine::GameObject& Crate(const glm::vec3& position, int layer = 0) {
        engine::GameObject& crate = physics.Box("Crate", position, glm::vec3(1.0f), layer);
        crate.AddComponent<engine::Rigidbody>().SetMass(2.0f);
        return crate;
    }

    std::vector<std::string> log;  // outlives the world, whose teardown still reports exits
    PhysicsTestWorld physics;
    // Initialised through physics, so it has to be declared after it.
    engine::GameObject& floor = physics.Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
};

TEST_F(RigidbodyTest, FallsAndRestsOnTopOfAStaticBox) {
    engine::GameObject& crate = Crate({0, 4, 0});
    auto& contacts = crate.AddComponent<ContactLog>(log, "Crate");
    floor.AddComponent<ContactLog>(log, "Floor");

    physics.Run(0.5);  // still falling freely: y = 4 - g t² / 2
    // After half a second the centre should be near 4 - 1.23 = 2.77 with a speed of about 4.9 m/s
    // downwards.
    EXPECT_NEAR(crate.transform().position().y, 4.0f - 0.5f * 9.81f * 0.25f, 0.1f);
    EXPECT_LT(crate.GetComponent<engine::Rigidbody>()->velocity().y, -4.0f);

    physics.Run(3.0);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(glm::length(crate.GetComponent<engine::Rigidbody>()->velocity()), 0.0f, 0.05f);
    // Exactly two lines means that the crate landed once, with no bounce reported as an exit and a
    // second enter. The floor, created first, comes first although its listener was added second.
    ASSERT_THAT(log, ElementsAre("Floor CollisionEnter Crate", "Crate CollisionEnter Floor"));
    const engine::Collision& landing = contacts.collisionEnters.front();
    EXPECT_EQ(landing.collider, floor.GetComponent<engine::BoxCollider>());
    EXPECT_EQ(landing.rigidbody, nullptr);
    ASSERT_FALSE(landing.contacts.empty());
    EXPECT_NEAR(landing.contacts.front().normal.y, 1.0f, 1e-3f);  // from the floor towards the crate
    // The crate drops 3.5 m before contact, so it arrives at about sqrt(2 * 9.81 * 3.5) = 8.3 m/s.
    EXPECT_GT(landing.relativeVelocity.y, 5.0f);                  // the floor comes up at the crate
    EXPECT_GT(landing.impulse.y, 0.0f);
}

struct IgnoreCase {
    const char* label;
    bool beforeCreation;
};

// Adds the parameter to the fixture, so both cases start with a fresh world and floor.
class LayerIgnoreTest : public RigidbodyTest, public ::testing::WithParamInterface<IgnoreCase> {};

TEST_P(LayerIgnoreTest, LayersThatIgnoreEachOtherPassThrough) {
    constexpr int kItems = 8;
    constexpr int kGround = 9;
    floor.SetLayer(kGround);
    if (GetParam().beforeCreation) engine::Physics::IgnoreLayerCollision(kItems, kGround);
    engine::GameObject& ghost = Crate({0, 2, 0}, kItems);
    engine::GameObject& solid = Crate({3, 2, 0});
    physics.Run(0.2);
    // After 0.2 s the crates have dropped about 0.2 m and their undersides are still near 1.3, so
    // the rule arrives before they touch the floor.
    if (!GetParam().beforeCreation) engine::Physics::IgnoreLayerCollision(kItems, kGround);
    // Asks with the layers swapped, since the rule has to hold in both directions.
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(kGround, kItems));

    physics.Run(1.5);
    EXPECT_LT(ghost.transform().position().y, -3.0f);
    // The second crate stays on the default layer and must still land, which shows that the rule
    // affects just the one pair.
    EXPECT_NEAR(solid.transform().position().y, 0.5f, 0.02f);
}

// The label becomes part of the test's name, so it may hold only letters, digits and underscores
// and must be unique.
INSTANTIATE_TEST_SUITE_P(Timing, LayerIgnoreTest,
                         ::testing::Values(IgnoreCase{"BeforeTheBodiesExist", true},
                                           IgnoreCase{"WhileTheyFall", false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(RigidbodyTest, MovingStaticGeometryReachesTheSimulation) {
    engine::GameObject& crate = Crate({0, 0.5f, 0});
    physics.Run(3.0);  // settled and asleep
    // If the crate were still awake, the test would not show that moving the floor wakes a
    // sleeping body.
    ASSERT_TRUE(crate.GetComponent<engine::Rigidbody>()->IsSleeping());
    // The floor's top drops from 0 to -2, so the crate should come to rest at -2 + 0.5 = -1.5.
    floor.transform().SetPosition({0, -2.5f, 0});
    physics.Run(2.0);
    EXPECT_NEAR(crate.transform().position().y, -1.5f, 0.02f);
}

TEST_F(RigidbodyTest, KinematicMovePushesDynamicBodiesAndTheTransformFollows) {
    engine::GameObject& pusher = physics.Box("Pusher", {-3, 0.5f, 0}, glm::vec3(1.0f));
    auto& pusherBody = pusher.AddComponent<engine::Rigidbody>();
    pusherBody.SetIsKinematic(true);
    engine::GameObject& crate = Crate({0, 0.5f, 0});
    physics.Run(0.2);

    for (int step = 1; step <= 50; ++step) {  // 3 m/s for one second
        // One target per 0.02 s step, 0.06 m further each time, which ends at -3 + 50 * 0.06 = 0.
        // The front face then is at 0.5, so a crate pushed by it has its centre at about 1.0.
        pusherBody.MovePosition({-3.0f + 0.06f * static_cast<float>(step), 0.5f, 0.0f});
        physics.Run(0.02);
    }
    EXPECT_NEAR(pusher.transform().position().x, 0.0f, 1e-4f);
    EXPECT_GT(crate.transform().position().x, 0.9f);  // pushed ahead of the pusher's front face
}

TEST_F(RigidbodyTest, ForcesFollowTheirMode) {
    // With gravity off, one step of each gives the expected velocity change on a 2 kg body.
    struct ForceCase {
        engine::ForceMode mode;
        float expectedVelocity;
    };
    // A push of 10 on 2 kg for one step gives 0.1, 0.2, 5 and 10 m/s: the first two modes scale
    // with the step's length, and the first and third divide by the mass.
    const ForceCase cases[] = {{engine::ForceMode::Force, 10.0f * 0.02f / 2.0f},
                               {engine::ForceMode::Acceleration, 10.0f * 0.02f},
                               {engine::ForceMode::Impulse, 10.0f / 2.0f},
                               {engine::ForceMode::VelocityChange, 10.0f}};
    float x = 0.0f;
    for (const ForceCase& c : cases) {
        engine::GameObject& crate = Crate({x, 5, 0});
        // Earlier crates keep drifting while later ones are tested. Spacing of 3 m keeps them
        // apart, as the fastest of them covers just 0.1 m a step.
        x += 3.0f;
        auto& body = *crate.GetComponent<engine::Rigidbody>();
        body.SetUseGravity(false);
        body.AddForce({10, 0, 0}, c.mode);
        physics.Run(0.02);
        EXPECT_NEAR(body.velocity().x, c.expectedVelocity, 1e-4f) << static_cast<int>(c.mode);
    }
}

TEST_F(RigidbodyTest, RejectsInvalidSettingsAndKeepsThePreviousOnes) {
    engine::GameObject& crate = Crate({0, 2, 0});
    auto& body = *crate.GetComponent<engine::Rigidbody>();
    body.SetMass(-1.0f);
    body.SetDrag(-0.5f);
    // One zero edge is enough for the whole size to be refused.
    crate.GetComponent<engine::BoxCollider>()->SetSize({1, 0, 1});
    EXPECT_EQ(body.mass(), 2.0f);
    EXPECT_EQ(body.drag(), 0.0f);
    EXPECT_EQ(crate.GetComponent<engine::BoxCollider>()->size(), glm::vec3(1.0f));
    EXPECT_TRUE(physics.world().logs().Contains("invalid mass"));
    EXPECT_TRUE(physics.world().logs().Contains("invalid size"));
}

}  // namespace
