#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "content/world/StreetGraph.h"
#include "content/world/StreetNode.h"
#include "content/world/StreetRouter.h"
#include "game/guide/PathSystem.h"
#include "tests/support/TestWorld.h"

namespace {

using content::StreetNode;

// The ways agree to the millimetre.
void ExpectWay(const std::vector<glm::vec3>& way, const std::vector<glm::vec3>& expected, const char* where) {
    ASSERT_EQ(way.size(), expected.size()) << where;
    for (std::size_t i = 0; i < way.size(); ++i)
        EXPECT_LT(glm::distance(way[i], expected[i]), 1e-3f) << where << ", waypoint " << i;
}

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
        {"at A, to just past C", {0, 0, -2}, {52, 0, 50}, {b}},
        {"half way up the first street", {0, 0, 20}, {52, 0, 50}, {b}},
        {"near the corner, to half way along the second street", {0, 0, 45}, {30, 0, 50}, {b}},
        {"on the second street, to just off C", {20, 0, 50}, {50, 0, 52}, {}},
        {"on the second street, to half way along it", {10, 0, 50}, {30, 0, 51}, {}},
        {"off the first street, behind the corner", {8, 0, 30}, {30, 0, 56}, {{0, 0, 30}, b, {30, 0, 50}}},
        {"from the second street back to A", {30, 0, 50}, {0, 0, 1}, {b}},
    };
    for (const Case& test : cases) {
        ExpectWay(content::StreetWaypoints(*graph, test.start, test.goal), test.way, test.where);
    }
}

// Walking up the first street, round the corner and on, the way's length never grows and never drops by much
// more than the step taken: it does not jump as the nearest node changes.
TEST_F(StreetWaypointsTest, TheWayLengthShrinksSmoothlyAsTheWalkerPassesTheCorner) {
    engine::GameObject& target = world.Create("Target");
    target.transform().SetPosition({45, 0, 52});
    PathSystem& path = PathSystem::Instance();
    path.SetPath(target.transform());
    std::optional<float> before;
    const float step = 0.5f;
    for (float walked = 0.0f; walked < 90.0f; walked += step) {
        const glm::vec3 at = walked < 50.0f ? glm::vec3(0, 0, walked) : glm::vec3(walked - 50.0f, 0, 50);
        path.SetWay(at, content::StreetWaypoints(*graph, at, target.transform().position()));
        ASSERT_TRUE(path.wayLength);
        // At the corner itself the way heads straight for the goal, so a step across it gains little.
        if (before) {
            EXPECT_GE(*before - *path.wayLength, 0.0f) << "walked " << walked;
            EXPECT_LE(*before - *path.wayLength, step + 1.0f) << "walked " << walked;
        }
        before = path.wayLength;
    }
    path.DisablePath();
}

// A walker on the pavement of a street of known width is led along it, not sideways into the middle of the
// road: up the first street the arrow points ahead, within 45° of the street, until the crossing.
TEST_F(StreetWaypointsTest, OnThePavementTheArrowPointsAlongTheStreet) {
    graph->streetHalfWidth = 8.0f;
    engine::GameObject& target = world.Create("Target");
    target.transform().SetPosition({45, 0, 52});
    PathSystem& path = PathSystem::Instance();
    path.SetPath(target.transform());
    std::optional<float> before;
    for (float z = 0.0f; z < 42.0f; z += 0.5f) {
        const glm::vec3 at{-6.5f, 0, z};
        path.SetWay(at, content::StreetWaypoints(*graph, at, target.transform().position()));
        ASSERT_TRUE(path.NextPoint()) << "at z " << z;
        const glm::vec3 towards = glm::normalize(*path.NextPoint() - at);
        EXPECT_GT(towards.z, std::cos(glm::radians(45.0f))) << "at z " << z;
        ASSERT_TRUE(path.wayLength);
        if (before) {
            EXPECT_LE(*path.wayLength, *before) << "at z " << z;
        }
        before = path.wayLength;
    }
    const glm::vec3 inCrossing{-6.5f, 0, 45};
    ExpectWay(content::StreetWaypoints(*graph, inCrossing, target.transform().position()), {},
              "in the crossing, straight along the second street to the goal");
    path.DisablePath();
}

// A destination's node is the way in, even where another street passes nearer the goal: the site faces the
// street through C, and the street A-D-E runs behind it.
TEST_F(StreetWaypointsTest, TheWayGoesInFromTheDestinationsOwnNode) {
    auto add = [&](const glm::vec3& at) -> StreetNode& {
        engine::GameObject& object = world.Create("Node", &graph->transform());
        object.transform().SetPosition(at);
        auto& node = object.AddComponent<StreetNode>();
        graph->nodes.emplace_back(&node);
        return node;
    };
    auto link = [](StreetNode& from, StreetNode& to) {
        from.neighbours.emplace_back(&to);
        to.neighbours.emplace_back(&from);
    };
    StreetNode& site = add({50, 0, 20});
    site.kind = content::StreetNodeKind::SiteEntrance;
    site.destination = "Oak Street Lockers";
    site.arrivalPoint = {44, 0, 20};
    link(*graph->nodes[2], site);
    StreetNode& d = add({40, 0, 0});
    StreetNode& e = add({40, 0, 40});
    link(*graph->nodes[0], d);
    link(d, e);
    ExpectWay(content::StreetWaypoints(*graph, {0, 0, 10}, site.arrivalPoint), {b, c, {50, 0, 20}},
              "from the first street to the site");
    ExpectWay(content::StreetWaypoints(*graph, {45, 0, 23}, site.arrivalPoint), {},
              "in the site's forecourt, straight in rather than back out to its node");
    // A won unit's contents lie some ten metres in from the site's arrival point, nearer the street behind.
    const glm::vec3 contents{44, 0, 30};
    ExpectWay(content::StreetWaypoints(*graph, {0, 0, 10}, contents), {b, c, {50, 0, 20}},
              "from the first street to the unit's contents, in through the site");
    ExpectWay(content::StreetWaypoints(*graph, {45, 0, 21}, contents), {},
              "from the forecourt, straight on to the contents");
    ExpectWay(content::StreetWaypoints(*graph, {40, 0, 34}, contents),
              {d.transform().position(), a, b, c, {50, 0, 20}},
              "from the street behind, nearer the contents than the site's node, round to the site");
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

// A crossing X at the origin with a street out to each side, 50 m long, 8 m either side of each still
// street. A walker crossing it on a straight line passes into its square, where the way leaves X out.
class CrossingWalkTest : public testing::Test {
protected:
    CrossingWalkTest() {
        engine::GameObject& root = world.Create("StreetGraph");
        graph = &root.AddComponent<content::StreetGraph>();
        graph->streetHalfWidth = 8.0f;
        for (const glm::vec3& at : {glm::vec3(0, 0, 0), glm::vec3(-50, 0, 0), glm::vec3(50, 0, 0),
                                    glm::vec3(0, 0, -50), glm::vec3(0, 0, 50)}) {
            engine::GameObject& object = world.Create("Node", &root.transform());
            object.transform().SetPosition(at);
            graph->nodes.emplace_back(&object.AddComponent<StreetNode>());
        }
        for (int arm = 1; arm <= 4; ++arm) {
            graph->nodes[0]->neighbours.emplace_back(graph->nodes[arm]);
            graph->nodes[arm]->neighbours.emplace_back(graph->nodes[0]);
        }
    }

    testing_support::TestWorld world;
    content::StreetGraph* graph = nullptr;
};

// Walking east through the crossing on either pavement or down the middle, to a goal ahead or round either
// corner, the distance shown never drops by more than the step taken: the way's length runs from where the
// walker meets the crossing's square, so nothing is lost when the way stops passing through its middle.
TEST_F(CrossingWalkTest, TheDistanceShrinksNoFasterThanTheWalkerWalksThroughTheCrossing) {
    struct Case {
        const char* where;
        float lane;
        glm::vec3 goal;
    };
    const Case cases[] = {
        {"on the inner pavement of a left turn", 6.5f, {2, 0, 45}},
        {"on the outer pavement of a left turn", -6.5f, {2, 0, 45}},
        {"on the inner pavement of a right turn", -6.5f, {-2, 0, -45}},
        {"down the middle, round a right turn", 0.0f, {-2, 0, -45}},
        {"on a pavement, straight on", 6.5f, {45, 0, 2}},
    };
    engine::GameObject& target = world.Create("Target");
    PathSystem& path = PathSystem::Instance();
    constexpr float kStep = 0.5f;
    constexpr float kTolerance = 0.1f;
    for (const Case& test : cases) {
        target.transform().SetPosition(test.goal);
        path.SetPath(target.transform());
        std::optional<float> before;
        for (float x = -40.0f; x <= 12.0f; x += kStep) {
            const glm::vec3 at{x, 0, test.lane};
            path.SetWay(at, content::StreetWaypoints(*graph, at, test.goal), graph->streetHalfWidth);
            ASSERT_TRUE(path.wayLength) << test.where;
            if (before) {
                EXPECT_LE(*before - *path.wayLength, kStep + kTolerance) << test.where << ", at x " << x;
            }
            before = path.wayLength;
        }
        path.DisablePath();
    }
}

}  // namespace
