#include <gtest/gtest.h>

#include <memory>

#include "app/autoplay/BotInput.h"
#include "app/autoplay/RouteFollower.h"
#include "app/autoplay/StreetMap.h"
#include "app/autoplay/steps/Walking.h"
#include "engine/player/FirstPersonController.h"
#include "tests/app/autoplay/KeyboardWalker.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

namespace {

using app::autoplay::LevelDistance;
using app::autoplay::RouteFollower;
using app::autoplay::StreetMap;

// A walker on a floor, fed by the keyboard's move and look sources like the player, and steered by the bot's
// keys; a block stands between the start and the goal, with streets round it on both sides.
class WalkingTest : public ::testing::Test {
protected:
    WalkingTest() {
        engine::Engine& engine = physics.world().engine();
        autoplay_test::MakeKeyboardWalker(player, engine);
        engine.hooks().Add(engine::FramePhase::Input, [this] {
            if (route) {
                const RouteFollower::Keys keys =
                    route->Update(player.transform().position(), player.transform().forward(),
                                  physics.world().engine().time().time());
                fingers.HoldKeys(app::autoplay::WalkingKeys(keys));
            }
            fingers.Advance();
        });
        physics.Run(0.2);

        // The short way is left of the block, the long way right of it.
        const int start = streets.AddNode("Node 0", {0, 0, 0});
        const int leftNear = streets.AddNode("Node 1", {-8, 0, 0});
        const int leftFar = streets.AddNode("Node 2", {-8, 0, 20});
        const int end = streets.AddNode("Node 3", {0, 0, 20});
        const int rightNear = streets.AddNode("Node 4", {14, 0, 0});
        const int rightFar = streets.AddNode("Node 5", {14, 0, 20});
        streets.Connect(start, leftNear);
        streets.Connect(leftNear, leftFar);
        streets.Connect(leftFar, end);
        streets.Connect(start, rightNear);
        streets.Connect(rightNear, rightFar);
        streets.Connect(rightFar, end);
    }

    // Runs until the route is walked or has failed, at most `seconds`.
    void Walk(double seconds) {
        for (double t = 0.0; t < seconds && !route->arrived() && !route->failure(); t += 0.02) {
            physics.Run(0.02);
            minX = std::min(minX, player.transform().position().x);
        }
    }

    testing_support::PhysicsTestWorld physics;
    engine::GameObject& floor = physics.Box("Floor", {0, -0.5f, 0}, {80, 1, 80});
    engine::GameObject& block = physics.Box("Block", {0, 1.5f, 10}, {10, 3, 10});
    engine::GameObject& player = physics.Create("Player", {0, 0.05f, 0});
    app::autoplay::BotInput fingers{physics.world().engine().input()};
    StreetMap streets;
    std::optional<RouteFollower> route;
    float minX = 0.0f;
};

TEST_F(WalkingTest, TheWalkerTurnsAndWalksRoundTheBlockTheShortWayToTheGoal) {
    const glm::vec3 goal{0, 0, 23};
    const std::optional<std::vector<glm::vec3>> waypoints =
        streets.Route(player.transform().position(), goal);
    ASSERT_TRUE(waypoints.has_value());
    ASSERT_EQ(waypoints->size(), 5u);
    route.emplace(*waypoints);
    Walk(40.0);
    ASSERT_FALSE(route->failure().has_value()) << *route->failure();
    EXPECT_TRUE(route->arrived());
    EXPECT_LT(LevelDistance(player.transform().position(), goal), 0.7f);
    EXPECT_LT(minX, -6.0f) << "went left of the block";
}

TEST_F(WalkingTest, AWalkerBlockedForGoodGivesUpWithAMessage) {
    // The goal is inside the block.
    RouteFollower::Settings settings;
    settings.stuckSeconds = 1.0;
    settings.maxRecoveries = 2;
    route.emplace(std::vector<glm::vec3>{{0, 0, 10}}, settings);
    Walk(30.0);
    ASSERT_TRUE(route->failure().has_value());
    EXPECT_NE(route->failure()->find("stuck"), std::string::npos) << *route->failure();
    EXPECT_NE(route->failure()->find("waypoint 1 of 1"), std::string::npos) << *route->failure();
    // It let go of the keys.
    physics.Run(0.1);
    EXPECT_FALSE(physics.world().engine().input().anyKey());
}

TEST(StreetMapTest, PathsFollowTheShortestConnectedWay) {
    StreetMap map;
    const int a = map.AddNode("A", {0, 0, 0});
    const int b = map.AddNode("B", {10, 0, 0});
    const int c = map.AddNode("C", {10, 0, 10});
    const int d = map.AddNode("D", {0, 0, 10});
    const int island = map.AddNode("Island", {50, 0, 50});
    map.Connect(a, b);
    map.Connect(b, c);
    map.Connect(a, d);
    map.Connect(d, c);
    map.Connect(a, c);  // the diagonal
    map.Connect(a, a);  // ignored
    EXPECT_EQ(map.FindPath(a, c), (std::vector<int>{a, c}));
    EXPECT_EQ(map.FindPath(b, d), (std::vector<int>{b, a, d}));
    EXPECT_EQ(map.FindPath(a, a), (std::vector<int>{a}));
    EXPECT_FALSE(map.FindPath(a, island).has_value());
    EXPECT_FALSE(map.FindPath(a, 99).has_value());
    EXPECT_EQ(map.NearestNode({9, 5, 1}), b);

    // From the street A-C, past A already: on along it, not back to A first; from off the street, via A.
    EXPECT_EQ(map.Route({4, 0, 4.5f}, {11, 0, 11}), (std::vector<glm::vec3>{{10, 0, 10}, {11, 0, 11}}));
    EXPECT_EQ(map.Route({-4, 0, -4}, {11, 0, 11}),
              (std::vector<glm::vec3>{{0, 0, 0}, {10, 0, 10}, {11, 0, 11}}));
    EXPECT_FALSE(map.Route({0, 0, 0}, {50, 0, 49}).has_value());
    EXPECT_EQ(StreetMap().Route({0, 0, 0}, {3, 0, 3}), (std::vector<glm::vec3>{{3, 0, 3}}));
}

}  // namespace
