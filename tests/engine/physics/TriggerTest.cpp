/*
 * Checks when trigger enter and exit messages are sent and who receives them. ContactLog listeners
 * on the objects write to one shared list, and tests compare it line by line, so the order of
 * messages matters as well as their number. Most scenes move or remove a ball that has its
 * rigidbody on a parent object and its collider on a child. Tests that study leaving first let the
 * ball enter, then clear the list so that just the exits remain.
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

// A static trigger volume "Zone" at the origin, listening.
class TriggerTest : public ::testing::Test {
protected:
    TriggerTest() {
        zone.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
        zone.AddComponent<ContactLog>(log, "Zone");
    }

    // A body without gravity whose collider sits on a child object, both listening.
    engine::GameObject& Ball(const glm::vec3& position, const glm::vec3& velocity) {
        // The root carries the body and the child the sphere, so a single touch is reported to two
        // objects on this side. The other side is told the name of the collider's object,
        // BallShape.
        engine::GameObject& ball = physics.Create("Ball", position);
        auto& body = ball.AddComponent<engine::Rigidbody>();
        body.SetUseGravity(false);
        body.SetVelocity(velocity);
        ball.AddComponent<ContactLog>(log, "Ball");
        engine::GameObject& shape = physics.Create("BallShape", position, &ball.transform());
        shape.AddComponent<engine::SphereCollider>().SetRadius(0.25f);
        shape.AddComponent<ContactLog>(log, "BallShape");
        return ball;
    }

    std::vector<std::string> log;  // outlives the world, whose teardown still reports exits
    PhysicsTestWorld physics;
    engine::GameObject& zone = physics.Box("Zone", {0, 0, 0}, glm::vec3(2.0f));
};

TEST_F(TriggerTest, BodyPassingThroughTellsBothSidesOnceEach) {
    Ball({-3, 0, 0}, {4, 0, 0});
    // The ball touches the volume when its centre reaches -1.25, after 1.75 / 4 = 0.44 s, and is
    // at -0.6 when this run ends.
    physics.Run(0.6);  // into the volume (its edge is 1.25 m from the ball's centre on entry)
    EXPECT_THAT(log, ElementsAre("Zone TriggerEnter BallShape", "BallShape TriggerEnter Zone",
                                 "Ball TriggerEnter Zone"));
    log.clear();
    // The centre is now at 0.6. It leaves at 1.25, about 1.06 s after the start, so a touch that
    // merely continues must log nothing.
    physics.Run(0.3);  // still inside
    EXPECT_TRUE(log.empty()) << ::testing::PrintToString(log);
    physics.Run(1.0);  // out the other side
    EXPECT_THAT(log, ElementsAre("Zone TriggerExit BallShape", "BallShape TriggerExit Zone",
                                 "Ball TriggerExit Zone"));
}

// One way of ending a touch. The function pointer takes lambdas without captures, so whatever they
// act on comes in as arguments.
struct DepartureCase {
    const char* label;
    void (*leave)(engine::World& world, engine::GameObject& ball, engine::GameObject& shape);
    std::vector<std::string> expected;
};

class TriggerDepartureTest : public TriggerTest, public ::testing::WithParamInterface<DepartureCase> {};

TEST_P(TriggerDepartureTest, LeavingFromInsideSendsOneExitToWhatIsStillThere) {
    engine::GameObject& ball = Ball({0, 0, 0}, {0, 0, 0});
    engine::GameObject& shape = ball.transform().GetChild(0)->gameObject();
    physics.Run(0.1);
    // Makes sure the ball really was inside before it leaves; otherwise missing exits could not be
    // told from a missing entry.
    ASSERT_EQ(log.size(), 3u);
    log.clear();

    GetParam().leave(physics.world().engine().world(), ball, shape);
    // Many steps pass after the departure, so an exit sent twice would show up as an extra line.
    physics.Run(1.0);
    EXPECT_EQ(log, GetParam().expected);
}

const std::vector<std::string> kAllSidesExit{"Zone TriggerExit BallShape", "BallShape TriggerExit Zone",
                                             "Ball TriggerExit Zone"};

INSTANTIATE_TEST_SUITE_P(
    Departures, TriggerDepartureTest,
    ::testing::Values(DepartureCase{"DestroyObject",
                                    [](engine::World& world, engine::GameObject& ball, engine::GameObject&) {
                                        // Destroying the root takes the child and both of the
                                        // ball's listeners with it, which leaves the zone as the
                                        // one receiver.
                                        world.Destroy(ball);
                                    },
                                    {"Zone TriggerExit BallShape"}},
                      DepartureCase{"Deactivate",
                                    [](engine::World&, engine::GameObject& ball, engine::GameObject&) {
                                        // The objects still exist but are inactive, so their
                                        // listeners stay silent and just the zone hears of it.
                                        ball.SetActive(false);
                                    },
                                    {"Zone TriggerExit BallShape"}},
                      DepartureCase{"DisableCollider",
                                    [](engine::World&, engine::GameObject&, engine::GameObject& shape) {
                                        // Just the collider stops taking part. The zone, the child
                                        // and the body's object are all still active, so all three
                                        // are told.
                                        shape.GetComponent<engine::SphereCollider>()->SetEnabled(false);
                                    },
                                    kAllSidesExit},
                      DepartureCase{"DestroyCollider",
                                    [](engine::World& world, engine::GameObject&, engine::GameObject& shape) {
                                        world.Destroy(*shape.GetComponent<engine::SphereCollider>());
                                    },
                                    kAllSidesExit}),
    [](const ::testing::TestParamInfo<DepartureCase>& info) { return std::string(info.param.label); });

TEST_F(TriggerTest, NeedsARigidbodyOnOneSide) {
    // Static geometry inside the volume is not reported; a kinematic body is.
    physics.Box("Crate", {0.5f, 0, 0}, glm::vec3(0.5f)).AddComponent<ContactLog>(log, "Crate");
    engine::GameObject& lift = physics.Box("Lift", {-0.5f, 0, 0}, glm::vec3(0.5f));
    // Body and collider share one object here, so it gets a single message where the ball gets
    // two. The crate at 0.5 is inside the volume too, but neither it nor the zone has a body.
    lift.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    lift.AddComponent<ContactLog>(log, "Lift");
    physics.Run(0.1);
    EXPECT_THAT(log, ElementsAre("Zone TriggerEnter Lift", "Lift TriggerEnter Zone"));
}

TEST_F(TriggerTest, ATriggerCarriedByABodySensesStaticGeometry) {
    // A pickup sensor: the body's only collider is a trigger on a child, sweeping over a static crate.
    physics.Box("Crate", {0, 3, 0}, glm::vec3(0.5f)).AddComponent<ContactLog>(log, "Crate");
    // The path at y = 3 runs above the zone, whose top is at 1, so the log holds nothing but the
    // crate's touch.
    engine::GameObject& carrier = physics.Create("Carrier", {-3, 3, 0});
    auto& body = carrier.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity({6, 0, 0});
    carrier.AddComponent<ContactLog>(log, "Carrier");
    engine::GameObject& sensor = physics.Create("Sensor", {-3, 3, 0}, &carrier.transform());
    auto& sphere = sensor.AddComponent<engine::SphereCollider>();
    sphere.SetIsTrigger(true);
    // The child's collider already finds the body on its parent before any step has run.
    EXPECT_EQ(sphere.attachedRigidbody(), &body);
    physics.Run(1.0);
    // The sensor has no listener of its own, so its side is heard through the body's object, while
    // the crate's lines name the sensor.
    EXPECT_THAT(log, ElementsAre("Crate TriggerEnter Sensor", "Carrier TriggerEnter Crate",
                                 "Crate TriggerExit Sensor", "Carrier TriggerExit Crate"));
    EXPECT_NEAR(carrier.transform().position().x, 3.0f, 0.01f);  // a trigger does not stop it
}

TEST_F(TriggerTest, MovingAStaticVolumeAwayEndsTheTouch) {
    engine::GameObject& ball = Ball({0, 0, 0}, {0, 0, 0});
    physics.Run(2.5);  // long enough for the ball to fall asleep
    // The ball has to be asleep, since the point is that a volume moved away from a resting body
    // still ends the touch.
    ASSERT_TRUE(ball.GetComponent<engine::Rigidbody>()->IsSleeping());
    log.clear();
    zone.transform().SetPosition({10, 0, 0});
    physics.Run(0.1);
    EXPECT_THAT(log, ElementsAre("Zone TriggerExit BallShape", "BallShape TriggerExit Zone",
                                 "Ball TriggerExit Zone"));
}

}  // namespace
