#include <gtest/gtest.h>

#include <vector>

#include "content/world/StreetGraph.h"
#include "content/world/StreetNode.h"
#include "content/world/StreetRouter.h"
#include "game/guide/PathSystem.h"
#include "tests/support/TestWorld.h"

namespace {

using content::StreetNode;

// An L of streets: A (0, 0) north to the corner B (0, 50), then east to C (50, 50). A building fills the
// inside of the L, so a walker from A to C must go round by B.
class StreetWaypointsTest : public testing::Test {
protected:
    StreetWaypointsTest() {
        engine::GameObject& root = world.Create("StreetGraph");
        graph = &root.AddComponent<content::StreetGraph>();
        for (const glm::vec3& at : {a, b, c}) {
            engine::GameObject& object = world.Create("Node", &root.transform());
            object.transform().SetPosition(at);
            graph->nodes.emplace_back(&object.AddComponent<StreetNode>());
        }
        auto link = [&](int from, int to) {
            graph->nodes[from]->neighbours.emplace_back(graph->nodes[to]);
            graph->nodes[to]->neighbours.emplace_back(graph->nodes[from]);
        };
        link(0, 1);
        link(1, 2);
    }

    const glm::vec3 a{0, 0, 0}, b{0, 0, 50}, c{50, 0, 50};
    testing_support::TestWorld world;
    content::StreetGraph* graph = nullptr;
};

TEST_F(StreetWaypointsTest, TheWayGoesRoundTheCornerAndDropsWhatIsBehindOrBeyond) {
    struct Case {
        const char* where;
        glm::vec3 start;
        glm::vec3 goal;
        std::vector<glm::vec3> way;
    };
    const Case cases[] = {
        {"at A, to just past C", {0, 0, -2}, {52, 0, 50}, {b, c}},
        {"half way up the first street", {0, 0, 20}, {52, 0, 50}, {b, c}},
        {"near the corner, to half way along the second street", {0, 0, 45}, {30, 0, 50}, {b}},
        {"on the second street, to just off C", {20, 0, 50}, {50, 0, 52}, {c}},
        {"on the second street, to half way along it", {10, 0, 50}, {30, 0, 51}, {}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(content::StreetWaypoints(*graph, test.start, test.goal), test.way) << test.where;
    }
}

TEST_F(StreetWaypointsTest, TheWayLengthRunsThroughTheWaypointsToTheTarget) {
    engine::GameObject& target = world.Create("Target");
    target.transform().SetPosition({52, 0, 50});
    PathSystem& path = PathSystem::Instance();
    path.SetPath(target.transform());
    const glm::vec3 start{0, 0, 20};
    path.SetWay(start, content::StreetWaypoints(*graph, start, target.transform().position()));
    ASSERT_TRUE(path.wayLength);
    EXPECT_NEAR(*path.wayLength, 30.0f + 50.0f + 2.0f, 1e-3f);
    ASSERT_TRUE(path.NextPoint());
    EXPECT_EQ(*path.NextPoint(), b) << "the arrow points at the corner, not through the building";
    path.DisablePath();
    EXPECT_FALSE(path.wayLength);
    EXPECT_FALSE(path.NextPoint());
}

}  // namespace
