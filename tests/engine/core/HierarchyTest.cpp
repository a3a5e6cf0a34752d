/*
 * Checks how transforms place objects in relation to their parents and how the list of children
 * behaves. The tests build small trees in a TestWorld, change them through Transform or
 * GameObject, and compare the result with poses worked out by hand or with a plain vector that
 * goes through the same edits. Two tests check the conversion between Euler angles and
 * quaternions, and the last two follow components through moves and searches of the tree.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/quaternion.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/string_cast.hpp>

#include "tests/support/TestWorld.h"

using engine::GameObject;
using engine::Transform;
using testing_support::TestWorld;

namespace {

// Carries no data: the tests tell one from another by address alone.
struct Tagged : engine::Component {};

// Allows a difference of less than 1e-4 on each axis separately, as a turn by 90 degrees does not
// come out exact in floats.
bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

class HierarchyTest : public testing::Test {
protected:
    // GoogleTest builds the fixture anew for each test, so no object carries over from one to the
    // next.
    TestWorld world;
};

TEST_F(HierarchyTest, ParentingKeepsTheWorldPoseUnlessAskedNotTo) {
    GameObject& parent = world.Create("parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});

    GameObject& kept = world.Create("kept");
    kept.transform().SetPosition({10, 0, 5});
    // The world pose is kept here, so the local scale has to become 0.5 to cancel the parent's 2.
    kept.transform().SetParent(&parent.transform());
    EXPECT_TRUE(Near(kept.transform().position(), {10, 0, 5}));
    EXPECT_TRUE(Near(kept.transform().lossyScale(), {1, 1, 1}));

    GameObject& local = world.Create("local");
    // Set while there is no parent; SetParent then takes the same numbers as the offset from the
    // parent. (0, 0, 1) becomes (2, 0, 0) there, and the parent's own 10 along X makes it 12.
    local.transform().SetLocalPosition({0, 0, 1});
    local.transform().SetParent(&parent.transform(), false);
    // rotated 90 degrees about up, +Z turns to +X, and the parent doubles the distance
    EXPECT_TRUE(Near(local.transform().position(), {12, 0, 0}));
    EXPECT_TRUE(Near(parent.transform().forward(), {1, 0, 0}));
}

// World poses are cached once read; every change above or at a transform must reach what it reports next.
TEST(WorldPoseCacheTest, AWorldPoseReadOnceFollowsEveryLaterChangeAboveIt) {
    // Each change is handed the same three transforms and uses those it needs; leafPosition is the
    // world position expected afterwards.
    struct Change {
        const char* name;
        std::function<void(Transform& root, Transform& middle, Transform& other)> apply;
        glm::vec3 leafPosition;
    };
    // The leaf sits one unit along +Z of the middle, which sits at (0, 0, 1) under the root at the origin.
    const std::vector<Change> changes{
        {"root moved",
         [](Transform& root, Transform&, Transform&) {
             root.SetLocalPosition({5, 0, 0});
         },
         {5, 0, 2}},
        {"root turned",
         [](Transform& root, Transform&, Transform&) {
             // The leaf is 2 units along +Z of the root, and the turn carries that offset over to
             // +X.
             root.SetEulerAngles({0, 90, 0});
         },
         {2, 0, 0}},
        {"root scaled",
         [](Transform& root, Transform&, Transform&) {
             // The scale reaches the offsets of both levels: 3 for the middle and 3 more for the
             // leaf.
             root.SetLocalScale({3, 3, 3});
         },
         {0, 0, 6}},
        {"middle moved in the world",
         [](Transform&, Transform& middle, Transform&) {
             middle.SetPosition({0, 4, 1});
         },
         {0, 4, 2}},
        {"middle turned locally",
         [](Transform&, Transform& middle, Transform&) {
             // The middle stays at (0, 0, 1) while its +Z comes to point along -X, so the leaf
             // lands at (0, 0, 1) + (-1, 0, 0).
             middle.Rotate({0, -90, 0});
         },
         {-1, 0, 1}},
        {"middle moved under another parent, keeping its local pose",
         [](Transform&, Transform& middle, Transform& other) { middle.SetParent(&other, false); },
         {7, 0, 2}},
        {"middle moved to the top, keeping its world pose",
         [](Transform&, Transform& middle, Transform&) { middle.SetParent(nullptr); },
         {0, 0, 2}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // A new world for each change, so that it starts from the same pose and not from what an
        // earlier change left.
        TestWorld fresh;
        Transform& root = fresh.Create("root").transform();
        Transform& other = fresh.Create("other").transform();
        other.SetPosition({7, 0, 0});
        Transform& middle = fresh.Create("middle").transform();
        middle.SetParent(&root);
        middle.SetLocalPosition({0, 0, 1});
        Transform& leaf = fresh.Create("leaf").transform();
        leaf.SetParent(&middle, false);
        leaf.SetLocalPosition({0, 0, 1});
        // The read matters as much as the check: without it the pose would first be computed after
        // the change, and a stale cache could not show.
        ASSERT_TRUE(Near(leaf.position(), {0, 0, 2}));  // cached from here on

        change.apply(root, middle, other);
        EXPECT_TRUE(Near(leaf.position(), change.leafPosition)) << glm::to_string(leaf.position());
        // The same pose by other routes: column 3 of the matrix is the translation and column 2
        // the Z axis, normalized below because scaling the root by 3 makes it 3 long.
        EXPECT_TRUE(Near(glm::vec3(leaf.localToWorldMatrix()[3]), change.leafPosition));
        EXPECT_TRUE(Near(leaf.TransformPoint({0, 0, 0}), change.leafPosition));
        EXPECT_TRUE(Near(leaf.forward(), glm::normalize(glm::vec3(leaf.localToWorldMatrix()[2]))));
    }
}

TEST_F(HierarchyTest, EulerAnglesRoundTrip) {
    for (const glm::vec3& angles : {glm::vec3{0, 0, 0}, glm::vec3{30, 45, 60}, glm::vec3{10, 200, 350}}) {
        Transform& transform = world.Create().transform();
        transform.SetEulerAngles(angles);
        // Compares what both rotations do to a vector and not the angles themselves, since
        // different triples can describe one turn, such as 0 and 360 degrees about Y.
        EXPECT_TRUE(Near(Transform::EulerToQuaternion(transform.eulerAngles()) * glm::vec3(1, 2, 3),
                         Transform::EulerToQuaternion(angles) * glm::vec3(1, 2, 3)));
    }
}

TEST(EulerAnglesTest, TurnAboutYThenXThenZWithTheLargestPartPositive) {
    const glm::vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    for (const glm::vec3& angles : {glm::vec3{90, 0, 0}, glm::vec3{0, 90, 0}, glm::vec3{30, 45, 60},
                                    glm::vec3{-80, 170, 10}, glm::vec3{10, 200, 350}, glm::vec3{0, 360, 0},
                                    glm::vec3{0, -150, 0}, glm::vec3{0, 0, 45}, glm::vec3{-20, 0, 0}}) {
        SCOPED_TRACE(glm::to_string(angles));
        const glm::vec3 r = glm::radians(angles);
        // Quaternion products apply from the right: about Z, then X, then Y in fixed axes, which
        // equals turning about Y, then the turned X, then the turned Z.
        const glm::quat expected = glm::angleAxis(r.y, y) * glm::angleAxis(r.x, x) * glm::angleAxis(r.z, z);
        const glm::quat q = Transform::EulerToQuaternion(angles);
        EXPECT_TRUE(Near(q * glm::vec3(1, 2, 3), expected * glm::vec3(1, 2, 3)));
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
        // A quaternion and its negation are the same rotation, so a rule has to settle the sign.
        // For -150 degrees about Y the product gives w = 0.26 and y = -0.97, so the conversion
        // must return the negated form with y = 0.97.
        float largest = q.w;
        for (const float part : {q.x, q.y, q.z})
            if (std::abs(part) > std::abs(largest)) largest = part;
        EXPECT_GT(largest, 0.0f) << "one sign for each rotation, so equal turns give equal quaternions";
    }
}

TEST_F(HierarchyTest, SiblingOrderAndFindByPath) {
    GameObject& root = world.Create("root");
    GameObject& a = world.Create("a", &root.transform());
    GameObject& b = world.Create("b", &root.transform());
    world.Create("leaf", &b.transform());
    EXPECT_EQ(b.transform().GetSiblingIndex(), 1);
    // The order goes from a, b to b, a, which pushes a to index 1.
    b.transform().SetAsFirstSibling();
    EXPECT_EQ(root.transform().GetChild(0), &b.transform());
    EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
    EXPECT_NE(root.transform().Find("b/leaf"), nullptr);
    EXPECT_EQ(root.transform().Find("leaf"), nullptr) << "Find looks at direct children only";
    EXPECT_EQ(root.transform().Find("a/leaf"), nullptr);
}

// Many children, so the list grows past several sizes, moved and removed from its ends and middle.
TEST_F(HierarchyTest, ChildOrderFollowsEveryAdditionMoveAndRemoval) {
    Transform& root = world.Create("root").transform();
    std::vector<Transform*> expected;
    // Compares count and order with a list that the test edits in step with the root's children.
    const auto expectOrder = [&](const char* after) {
        EXPECT_EQ(root.childCount(), static_cast<int>(expected.size())) << after;
        EXPECT_THAT(std::vector<Transform*>(root.Children().begin(), root.Children().end()),
                    testing::ElementsAreArray(expected))
            << after;
    };
    for (int i = 0; i < 9; ++i)
        expected.push_back(&world.Create("child" + std::to_string(i), &root).transform());
    expectOrder("added");

    struct Move {
        int from;
        int to;
    };
    // The pairs cover both ends, a step within the middle, targets below zero and past the end,
    // and a move to the same place. They index the current order, not the numbers in the names.
    for (const Move move : {Move{8, 0}, Move{0, 8}, Move{3, 5}, Move{4, -1}, Move{2, 100}, Move{5, 5}}) {
        Transform* moved = expected[static_cast<std::size_t>(move.from)];
        moved->SetSiblingIndex(move.to);
        expected.erase(expected.begin() + move.from);
        // Clamped after the child is taken out, so the target counts places among the 8 others: -1
        // becomes 0, and 100 becomes 8, the end.
        const int clamped = std::clamp(move.to, 0, static_cast<int>(expected.size()));
        expected.insert(expected.begin() + clamped, moved);
        expectOrder(("moved " + std::to_string(move.from) + " to " + std::to_string(move.to)).c_str());
    }

    expected.front()->SetParent(nullptr);
    expected.erase(expected.begin());
    world.engine().world().DestroyImmediate(expected.back()->gameObject());
    expected.pop_back();
    // With both ends gone 7 children are left, so index 3 is the middle one. Its pointer dangles
    // after the destroy, and the entry is erased without being followed.
    world.engine().world().DestroyImmediate(expected[3]->gameObject());
    expected.erase(expected.begin() + 3);
    expectOrder("removed the first, the last and one between");

    while (!expected.empty()) {
        expected.back()->SetParent(nullptr);
        expected.pop_back();
    }
    expectOrder("removed all");
    // Index 0 is past the end of an empty list and must give null.
    EXPECT_EQ(root.GetChild(0), nullptr);
    expected.push_back(&world.Create("again", &root).transform());
    expectOrder("added again");
    EXPECT_EQ(root.Find("again"), expected.front());
}

TEST_F(HierarchyTest, ReparentingIntoOwnSubtreeIsIgnored) {
    GameObject& root = world.Create("root");
    GameObject& child = world.Create("child", &root.transform());
    // This would make root and child each other's ancestors, so both links must stay as they were.
    root.transform().SetParent(&child.transform());
    EXPECT_EQ(root.transform().parent(), nullptr);
    EXPECT_EQ(child.transform().parent(), &root.transform());
}

// A component keeps its object's transform at hand: it must stay the object's own wherever the object moves,
// under another parent, into another scene or back among the roots.
TEST_F(HierarchyTest, AComponentsTransformIsItsObjectsWhereverTheObjectMoves) {
    engine::Scene& other = world.engine().scenes().CreateScene("Other");
    GameObject& parent = world.Create("parent");
    GameObject& elsewhere = other.CreateGameObject("elsewhere");
    GameObject& moved = world.Create("moved");
    const Tagged& tagged = moved.AddComponent<Tagged>();
    struct Move {
        const char* name;
        std::function<void()> apply;
    };
    // Run in order on one object, each move starting from where the one before left it.
    const Move moves[] = {
        {"as added", [] {}},
        {"under a parent", [&] { moved.transform().SetParent(&parent.transform()); }},
        {"into another scene", [&] { moved.transform().SetParent(&elsewhere.transform()); }},
        {"back among the roots", [&] { moved.transform().SetParent(nullptr); }},
    };
    for (const Move& move : moves) {
        move.apply();
        EXPECT_EQ(&tagged.transform(), &moved.transform()) << move.name;
        // A transform is a component too, and its own transform is itself.
        EXPECT_EQ(&moved.transform().transform(), &moved.transform()) << move.name;
        EXPECT_EQ(&tagged.transform().gameObject(), &moved) << move.name;
    }
    // Leaving its parent does not bring the object back to its first scene: it becomes a root of
    // the scene it was moved into.
    EXPECT_EQ(&moved.scene(), &other);
}

TEST_F(HierarchyTest, ComponentsInChildrenAndParents) {
    GameObject& root = world.Create("root");
    GameObject& middle = world.Create("middle", &root.transform());
    GameObject& leaf = world.Create("leaf", &middle.transform());
    Tagged& onRoot = root.AddComponent<Tagged>();
    Tagged& onLeaf = leaf.AddComponent<Tagged>();

    // The search begins at the object itself: middle has no Tagged and goes up to the root, while
    // leaf finds its own.
    EXPECT_EQ(middle.GetComponentInParent<Tagged>(), &onRoot);
    EXPECT_EQ(leaf.GetComponentInParent<Tagged>(), &onLeaf);
    EXPECT_EQ(middle.GetComponentInChildren<Tagged>(), &onLeaf);
    // The object asked counts too, so the root's own component and the leaf's make 2.
    EXPECT_EQ(root.GetComponentsInChildren<Tagged>().size(), 2u);

    leaf.SetActive(false);
    // Inactive objects are passed over unless the argument asks for them.
    EXPECT_EQ(middle.GetComponentInChildren<Tagged>(), nullptr);
    EXPECT_EQ(middle.GetComponentInChildren<Tagged>(true), &onLeaf);
}

}  // namespace
