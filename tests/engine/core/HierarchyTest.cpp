#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "tests/support/TestWorld.h"

using engine::GameObject;
using engine::Transform;
using testing_support::TestWorld;

namespace {

struct Tagged : engine::Component {};

bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

class HierarchyTest : public testing::Test {
protected:
    TestWorld world;
};

TEST_F(HierarchyTest, ParentingKeepsTheWorldPoseUnlessAskedNotTo) {
    GameObject& parent = world.Create("parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetEulerAngles({0, 90, 0});
    parent.transform().SetLocalScale({2, 2, 2});

    GameObject& kept = world.Create("kept");
    kept.transform().SetPosition({10, 0, 5});
    kept.transform().SetParent(&parent.transform());
    EXPECT_TRUE(Near(kept.transform().position(), {10, 0, 5}));
    EXPECT_TRUE(Near(kept.transform().lossyScale(), {1, 1, 1}));

    GameObject& local = world.Create("local");
    local.transform().SetLocalPosition({0, 0, 1});
    local.transform().SetParent(&parent.transform(), false);
    // rotated 90 degrees about up, +Z turns to +X, and the parent doubles the distance
    EXPECT_TRUE(Near(local.transform().position(), {12, 0, 0}));
    EXPECT_TRUE(Near(parent.transform().forward(), {1, 0, 0}));
}

TEST_F(HierarchyTest, EulerAnglesRoundTrip) {
    for (const glm::vec3& angles : {glm::vec3{0, 0, 0}, glm::vec3{30, 45, 60}, glm::vec3{10, 200, 350}}) {
        Transform& transform = world.Create().transform();
        transform.SetEulerAngles(angles);
        EXPECT_TRUE(Near(Transform::EulerToQuaternion(transform.eulerAngles()) * glm::vec3(1, 2, 3),
                         Transform::EulerToQuaternion(angles) * glm::vec3(1, 2, 3)));
    }
}

TEST_F(HierarchyTest, SiblingOrderAndFindByPath) {
    GameObject& root = world.Create("root");
    GameObject& a = world.Create("a", &root.transform());
    GameObject& b = world.Create("b", &root.transform());
    world.Create("leaf", &b.transform());
    EXPECT_EQ(b.transform().GetSiblingIndex(), 1);
    b.transform().SetAsFirstSibling();
    EXPECT_EQ(root.transform().GetChild(0), &b.transform());
    EXPECT_EQ(a.transform().GetSiblingIndex(), 1);
    EXPECT_NE(root.transform().Find("b/leaf"), nullptr);
    EXPECT_EQ(root.transform().Find("leaf"), nullptr) << "Find looks at direct children only";
    EXPECT_EQ(root.transform().Find("a/leaf"), nullptr);
}

TEST_F(HierarchyTest, ReparentingIntoOwnSubtreeIsIgnored) {
    GameObject& root = world.Create("root");
    GameObject& child = world.Create("child", &root.transform());
    root.transform().SetParent(&child.transform());
    EXPECT_EQ(root.transform().parent(), nullptr);
    EXPECT_EQ(child.transform().parent(), &root.transform());
}

TEST_F(HierarchyTest, ComponentsInChildrenAndParents) {
    GameObject& root = world.Create("root");
    GameObject& middle = world.Create("middle", &root.transform());
    GameObject& leaf = world.Create("leaf", &middle.transform());
    Tagged& onRoot = root.AddComponent<Tagged>();
    Tagged& onLeaf = leaf.AddComponent<Tagged>();

    EXPECT_EQ(middle.GetComponentInParent<Tagged>(), &onRoot);
    EXPECT_EQ(leaf.GetComponentInParent<Tagged>(), &onLeaf);
    EXPECT_EQ(middle.GetComponentInChildren<Tagged>(), &onLeaf);
    EXPECT_EQ(root.GetComponentsInChildren<Tagged>().size(), 2u);

    leaf.SetActive(false);
    EXPECT_EQ(middle.GetComponentInChildren<Tagged>(), nullptr);
    EXPECT_EQ(middle.GetComponentInChildren<Tagged>(true), &onLeaf);
}

}  // namespace
