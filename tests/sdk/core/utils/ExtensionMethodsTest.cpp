/*
 * Checks the searches through a transform hierarchy, the null-tolerant callback calls and the
 * array conveniences of ExtensionMethods. The search tests share one small object tree, which the
 * fixture builds anew for each test. The name Target occurs in it at two depths and one branch is
 * inactive, so a wrong search order or a missed activity check yields a different object. The
 * other tests need no world and collect their results in local variables.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/core/utils/ExtensionMethods.h"
#include "tests/support/TestWorld.h"

using engine::GameObject;
using engine::Transform;
using testing_support::TestWorld;
using VelmoraSDKSlim::ExtensionMethods;

namespace {

class Marker : public engine::Component {};

// Root
// ├── A
// │   └── Target (deep, under A)
// ├── B (inactive)
// │   └── Hidden
// └── Target (direct child, last)
class HierarchyTest : public testing::Test {
protected:
    // The members declared below are initialized before this body runs, so root, A, B and the
    // direct Target already exist. Deep becomes child 0 of A and the marked Target child 1; the
    // tests fetch both by these indices, so the order of creation matters.
    HierarchyTest() {
        world.Create("Deep", &a.transform());
        world.Create("Target", &a.transform()).AddComponent<Marker>();
        world.Create("Hidden", &b.transform());
        // Only B itself is switched off. Hidden counts as inactive through its parent.
        b.SetActive(false);
    }

    // The order of these members is part of the setup: world must exist before it can create
    // objects, and root before the children that take its transform. A comes before the direct
    // Target, so a plain depth-first walk would meet the deep Target first.
    TestWorld world;
    GameObject& root = world.Create("Root");
    GameObject& a = world.Create("A", &root.transform());
    GameObject& b = world.Create("B", &root.transform());
    GameObject& direct = world.Create("Target", &root.transform());
};

TEST_F(HierarchyTest, FindDeepChildPrefersADirectChildOverADeeperOne) {
    EXPECT_EQ(ExtensionMethods::FindDeepChild(&root.transform(), "Target"), &direct.transform());
    EXPECT_EQ(ExtensionMethods::FindDeepChild(&root.transform(), "Deep"), a.transform().GetChild(0));
    EXPECT_NE(ExtensionMethods::FindDeepChild(&root.transform(), "Hidden"), nullptr)
        << "inactive objects count";
    EXPECT_EQ(ExtensionMethods::FindDeepChild(&root.transform(), "Root"), nullptr) << "only descendants";
    EXPECT_EQ(ExtensionMethods::FindDeepChild(&root.transform(), "target"), nullptr) << "exact names";
    EXPECT_EQ(ExtensionMethods::FindDeepChild(nullptr, "Target"), nullptr);
}

TEST_F(HierarchyTest, FindDeepChildOfATypeGivesTheObjectOrItsComponent) {
    EXPECT_EQ(ExtensionMethods::FindDeepChild<GameObject>(&root.transform(), "A"), &a);
    EXPECT_EQ(ExtensionMethods::FindDeepChild<Marker>(&a.transform(), "Target"),
              a.transform().GetChild(1)->gameObject().GetComponent<Marker>());
    EXPECT_EQ(ExtensionMethods::FindDeepChild<Marker>(&root.transform(), "Target"), nullptr)
        << "the direct child is found, and it has no Marker";
    EXPECT_EQ(ExtensionMethods::FindDeepChild<Marker>(&root.transform(), "Missing"), nullptr);
}

TEST_F(HierarchyTest, FindObjectSearchesBelowTheParentThenEverywhere) {
    GameObject& elsewhere = world.Create("Elsewhere");
    // Hidden is found below root only with includeInactive, and the global search skips it as well
    // when that flag is off. Elsewhere lies outside A, so it takes findGlobal to reach it. With
    // neither a parent nor findGlobal there is nowhere to look, and even the active A gives null.
    const struct {
        const Transform* parent;
        const char* name;
        bool includeInactive;
        bool findGlobal;
        const GameObject* expected;
    } cases[] = {
        {&root.transform(), "Target", false, false, &direct},
        {&root.transform(), "Hidden", false, false, nullptr},
        {&root.transform(), "Hidden", true, false, &b.transform().GetChild(0)->gameObject()},
        {&a.transform(), "Elsewhere", false, false, nullptr},
        {&a.transform(), "Elsewhere", false, true, &elsewhere},
        {nullptr, "A", false, true, &a},
        {nullptr, "Hidden", false, true, nullptr},
        {nullptr, "A", false, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.name << (c.parent ? " below a parent" : " without parent")
                     << (c.includeInactive ? ", inactive too" : "") << (c.findGlobal ? ", global" : ""));
        EXPECT_EQ(ExtensionMethods::FindObject(c.parent, c.name, c.includeInactive, c.findGlobal),
                  c.expected);
    }
}

TEST(ExtensionMethodsTest, InvokeSafeCallsOnlyASetCallback) {
    std::vector<std::string> calls;
    std::function<void()> none;
    std::function<void(int, const std::string&)> two = [&](int n, const std::string& s) {
        calls.push_back(std::to_string(n) + s);
    };
    ExtensionMethods::InvokeSafe(none);
    ExtensionMethods::InvokeSafe(two, 3, std::string("x"));

    engine::Event<int> event;
    event.Add([&](int n) { calls.push_back("event " + std::to_string(n)); });
    ExtensionMethods::InvokeSafe(&event, 5);
    // A bare nullptr carries no event type, so the cast supplies it. The 6 must not turn up in the
    // recorded calls.
    ExtensionMethods::InvokeSafe(static_cast<engine::Event<int>*>(nullptr), 6);
    EXPECT_THAT(calls, testing::ElementsAre("3x", "event 5"));
}

TEST(ExtensionMethodsTest, ArrayConveniences) {
    const int values[] = {4, 8, 15};
    int sum = 0;
    // 4 + 8 + 15 = 27, so a skipped or repeated element would change the sum.
    ExtensionMethods::ForEach2(values, [&](int v) { sum += v; });
    EXPECT_EQ(sum, 27);
    EXPECT_TRUE(ExtensionMethods::Contains(values, 8));
    EXPECT_FALSE(ExtensionMethods::Contains(values, 16));
}

}  // namespace
