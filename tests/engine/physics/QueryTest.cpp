/*
 * Checks the ray and sphere queries of engine::Physics against small scenes whose distances can be
 * worked out by hand. The ray tests share a fixture that lays boxes along +x, while the sphere
 * test builds a world of its own. The queries take no world argument, so a PhysicsTestWorld has to
 * be alive while they run. What is tested is which collider comes back once the layer mask, the
 * trigger setting and the maximum distance have had their say.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

namespace {

using engine::LayerMask;
using engine::QueryTriggerInteraction;
using testing_support::PhysicsTestWorld;

constexpr int kWallLayer = 3;

// Along +x: a trigger at 1, a wall-layer box at 2, then default-layer boxes at 4 and 6.
class RaycastTest : public ::testing::Test {
protected:
    RaycastTest() {
        // Sizes are full edge lengths: 0.5 around x = 1 puts the near face at 0.75, and 1.0 around
        // x = 2 puts it at 1.5.
        physics.Box("Trigger", {1, 0, 0}, glm::vec3(0.5f))
            .GetComponent<engine::BoxCollider>()
            ->SetIsTrigger(true);
        physics.Box("Wall", {2, 0, 0}, glm::vec3(1.0f), kWallLayer);
        physics.Box("Near", {4, 0, 0}, glm::vec3(1.0f));
        physics.Box("Far", {6, 0, 0}, glm::vec3(1.0f));
    }

    PhysicsTestWorld physics;
};

// One ray's filters with the result they should give; distance is not read when expected is null.
struct RayCase {
    const char* label;
    std::uint32_t mask;
    QueryTriggerInteraction triggers;
    float maxDistance;
    const char* expected;  // null: no hit
    float distance;
};

TEST_F(RaycastTest, HitsTheNearestColliderOnTheMask) {
    // Clears just the wall's layer. With triggers ignored as well, the first box left is the one
    // at 4, whose face is at 3.5.
    const std::uint32_t allButWalls = LayerMask::kEverything & ~LayerMask::Of(kWallLayer);
    const RayCase cases[] = {
        {"everything", LayerMask::kEverything, QueryTriggerInteraction::Collide, 100.0f, "Trigger", 0.75f},
        {"triggers ignored", LayerMask::kEverything, QueryTriggerInteraction::Ignore, 100.0f, "Wall", 1.5f},
        {"walls masked out", allButWalls, QueryTriggerInteraction::Ignore, 100.0f, "Near", 3.5f},
        {"only walls", LayerMask::Of(kWallLayer), QueryTriggerInteraction::Collide, 100.0f, "Wall", 1.5f},
        {"too short", allButWalls, QueryTriggerInteraction::Ignore, 3.0f, nullptr, 0.0f},
        {"empty mask", 0u, QueryTriggerInteraction::Collide, 100.0f, nullptr, 0.0f},
    };
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.label);
        const std::optional<engine::RaycastHit> hit =
            engine::Physics::Raycast({0, 0, 0}, {1, 0, 0}, c.maxDistance, c.mask, c.triggers);
        // In the too short case the ray ends at 3, before the face at 3.5, so a collider beyond
        // maxDistance must count as a miss.
        if (c.expected == nullptr) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        // A miss ends the whole test here, because the lines below dereference the optional.
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->collider->gameObject().name(), c.expected);
        EXPECT_EQ(hit->transform, &hit->collider->transform());
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        // The ray runs from the origin along the unit x axis, so the hit's x equals its distance,
        // and the normal points back at the origin.
        EXPECT_NEAR(hit->point.x, c.distance, 1e-3f);
        EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);
        EXPECT_EQ(hit->rigidbody, nullptr);
    }
}

TEST_F(RaycastTest, NamesThePartOfABodyItHit) {
    // A body whose two child boxes sit on different layers, above the row of boxes.
    engine::GameObject& body = physics.Create("Body", {0, 5, 0});
    // Without gravity the body stays at y = 5 through the run below, which keeps the tops of its
    // boxes at 5.5.
    body.AddComponent<engine::Rigidbody>().SetUseGravity(false);
    engine::GameObject& left = physics.Create("Left", {-1, 5, 0}, &body.transform());
    left.AddComponent<engine::BoxCollider>();
    engine::GameObject& right = physics.Create("Right", {1, 5, 0}, &body.transform());
    right.SetLayer(kWallLayer);
    right.AddComponent<engine::BoxCollider>();
    physics.Run(0.1);

    const auto hitRight = engine::Physics::Raycast({1, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hitRight.has_value());
    EXPECT_EQ(&hitRight->collider->gameObject(), &right);
    // The collider belongs to the child, but the rigidbody reported is the one on the parent.
    EXPECT_EQ(hitRight->rigidbody, body.GetComponent<engine::Rigidbody>());
    EXPECT_NEAR(hitRight->point.y, 5.5f, 1e-3f);
    EXPECT_NEAR(hitRight->normal.y, 1.0f, 1e-3f);

    // Masking out the right part's layer leaves the body only where the left part is.
    const std::uint32_t noWalls = ~LayerMask::Of(kWallLayer);
    // From y = 10 a length of 7 ends at y = 3. That is well past the body but above the row at y =
    // 0, where the trigger box also sits at x = 1 and could be hit instead.
    EXPECT_FALSE(engine::Physics::Raycast({1, 10, 0}, {0, -1, 0}, 7.0f, noWalls).has_value());
    const auto hitLeft = engine::Physics::Raycast({-1, 10, 0}, {0, -1, 0}, 7.0f, noWalls);
    ASSERT_TRUE(hitLeft.has_value());
    EXPECT_EQ(&hitLeft->collider->gameObject(), &left);
}

TEST_F(RaycastTest, TheObjectsScaleAppliesToItsShape) {
    engine::GameObject& big = physics.Box("Big", {0, 10, 0}, glm::vec3(1.0f));
    // A unit box scaled by 2 has its top at y = 11, 9 below the ray's start at 20. Scaled by 4 the
    // top is at 12, which gives 8.
    big.transform().SetLocalScale(glm::vec3(2.0f));
    auto distanceDown = [] { return engine::Physics::Raycast({0, 20, 0}, {0, -1, 0})->distance; };
    EXPECT_NEAR(distanceDown(), 9.0f, 1e-3f);
    big.transform().SetLocalScale(glm::vec3(4.0f));
    physics.Run(0.02);  // a step brings the change in
    EXPECT_NEAR(distanceDown(), 8.0f, 1e-3f);
}

TEST_F(RaycastTest, RejectsARayWithoutDirection) {
    // A zero direction gives an empty result and a log message, not an exception.
    EXPECT_FALSE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 0}).has_value());
    EXPECT_TRUE(physics.world().logs().Contains("Raycast needs"));
}

TEST(OverlapSphereTest, FindsTheCollidersInsideInInstanceOrder) {
    PhysicsTestWorld physics;
    physics.Box("Far", {5, 0, 0}, glm::vec3(1.0f));
    engine::GameObject& ball = physics.Ball("Ball", {0.8f, 0, 0}, 0.5f, kWallLayer);
    engine::GameObject& zone = physics.Box("Zone", {-1, 0, 0}, glm::vec3(1.0f));
    zone.GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    ball.GetComponent<engine::Rigidbody>()->SetUseGravity(false);

    auto names = [](const std::vector<engine::Collider*>& colliders) {
        std::vector<std::string> result;
        for (const engine::Collider* collider : colliders)
            result.push_back(collider->gameObject().name());
        return result;
    };
    // With the default arguments triggers and the wall layer both count. The ball's nearest point
    // is at 0.3 and the zone's at 0.5, inside the radius of 1, while the far box starts at 4.5.
    // The names come in the order the objects were created.
    EXPECT_EQ(names(engine::Physics::OverlapSphere({0, 0, 0}, 1.0f)),
              (std::vector<std::string>{"Ball", "Zone"}));
    EXPECT_EQ(names(engine::Physics::OverlapSphere({0, 0, 0}, 1.0f, LayerMask::kEverything,
                                                   QueryTriggerInteraction::Ignore)),
              (std::vector<std::string>{"Ball"}));
    EXPECT_EQ(names(engine::Physics::OverlapSphere({0, 0, 0}, 1.0f, ~LayerMask::Of(kWallLayer))),
              (std::vector<std::string>{"Zone"}));
    // A radius of 0.2 stops short of the ball's surface at 0.3, so the result is an empty list.
    EXPECT_TRUE(engine::Physics::OverlapSphere({0, 0, 0}, 0.2f).empty());
}

}  // namespace
