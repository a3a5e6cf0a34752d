/*
 * Walks the player through the built town to the arrival point of each street node that names a
 * destination, steering with held keys over real frames. The fixture's input hook asks the current
 * route for keys; the test only replaces the route and steps the world. Each leg starts where the
 * previous one ended, so the legs share one body and their starts depend on the graph's node
 * order.
 */
#include <gtest/gtest.h>

#include "app/autoplay/BotInput.h"
#include "app/autoplay/GameObserver.h"
#include "app/autoplay/RouteFollower.h"
#include "app/autoplay/UiLocator.h"
#include "app/autoplay/steps/Walking.h"
#include "content/GameContent.h"
#include "content/world/StreetGraph.h"
#include "content/world/StreetNode.h"
#include "content/world/Town.h"
#include "tests/support/TestWorld.h"

namespace {

using app::autoplay::LevelDistance;
using app::autoplay::RouteFollower;

// The town as the game builds it, with its player: the bot walks from the spawn point to every destination
// of the street graph in turn, through the player's keys only.
class TownWalkTest : public ::testing::Test {
protected:
    TownWalkTest() {
        content::RegisterGameContent(world.engine());
        sites = content::BuildTown(world.scene());
        world.engine().hooks().Add(engine::FramePhase::Input, [this] {
            if (route) {
                const engine::Transform& body = *sites.rig.body;
                const RouteFollower::Keys keys =
                    route->Update(body.position(), body.forward(), world.engine().time().time());
                fingers.HoldKeys(app::autoplay::WalkingKeys(keys));
            }
            fingers.Advance();
        });
        world.Step(30);
    }

    // The members below take the world's engine in their initialisers, so the world must be
    // declared before them.
    testing_support::TestWorld world;
    content::TownSites sites;
    app::autoplay::UiLocator ui{world.engine()};
    app::autoplay::GameObserver game{world.engine(), ui};
    app::autoplay::BotInput fingers{world.engine().input()};
    std::optional<RouteFollower> route;
};

TEST_F(TownWalkTest, EveryDestinationIsReachedAlongTheStreets) {
    const app::autoplay::StreetMap streets = game.Streets();
    ASSERT_GT(streets.nodes().size(), 4u);
    ASSERT_TRUE(sites.streetGraph);
    for (const engine::Ref<content::StreetNode>& node : sites.streetGraph->nodes) {
        if (node->destination.empty()) continue;
        const glm::vec3 start = sites.rig.body->position();
        // The street route leads to the node; the arrival point is added last, so that is where
        // the walk has to end.
        std::optional<std::vector<glm::vec3>> waypoints = streets.Route(start, node->transform().position());
        ASSERT_TRUE(waypoints.has_value()) << node->destination;
        waypoints->push_back(node->arrivalPoint);
        route.emplace(*waypoints);
        // 60 * 240 is 14400 frames, or 240 s at 60 frames a second; a failure ends the wait early.
        for (int frame = 0; frame < 60 * 240 && !route->arrived() && !route->failure(); ++frame)
            world.Step();
        ASSERT_FALSE(route->failure().has_value()) << node->destination << ": " << *route->failure();
        ASSERT_TRUE(route->arrived()) << node->destination << " not reached in 240 s";
        EXPECT_LT(LevelDistance(sites.rig.body->position(), node->arrivalPoint), 1.0f) << node->destination;
    }
}

}  // namespace
