/*
 * Checks how the scene manager loads, replaces and searches scenes inside a test world that is
 * stepped by hand. The fixture registers two scenes under build indexes 0 and 1, each a builder
 * that makes one root object with a component recording whether it was awoken. A load is only
 * requested by a test; what it did is looked at after a step. Refusals show in return values and
 * in the world's captured log.
 */
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "tests/support/TestWorld.h"

using engine::GameObject;
using engine::Ref;
using testing_support::TestWorld;

namespace {

struct Marker : engine::Component {
    bool awoken = false;
    void Awake() override { awoken = true; }
};

class SceneManagerTest : public testing::Test {
protected:
    // The builders run when a scene is loaded, after this loop is over, so each captures its index
    // by value. Index 1 gives the scene "Scene1" with the root "Root1".
    SceneManagerTest() {
        for (int index : {0, 1}) {
            scenes.Register(index, "Scene" + std::to_string(index), [index](engine::Scene& scene) {
                scene.CreateGameObject("Root" + std::to_string(index)).AddComponent<Marker>();
            });
        }
    }

    // Has to stay above `scenes`, whose initializer reads it.
    TestWorld world;
    engine::SceneManager& scenes = world.engine().scenes();
};

TEST_F(SceneManagerTest, AsyncLoadStopsAtNinetyPercentUntilActivationIsAllowed) {
    auto loading = scenes.LoadSceneAsync(1);
    ASSERT_NE(loading, nullptr);
    // Blocked before the first step, so that no step can carry the load past 0.9.
    loading->SetAllowSceneActivation(false);
    world.Step();
    EXPECT_FLOAT_EQ(loading->progress(), 0.9f);
    world.Step(3);
    EXPECT_FLOAT_EQ(loading->progress(), 0.9f);
    EXPECT_FALSE(loading->isDone());
    EXPECT_EQ(scenes.Find("Root1"), nullptr) << "a scene waiting for activation is not loaded yet";

    loading->SetAllowSceneActivation(true);
    world.Step();
    EXPECT_TRUE(loading->isDone());
    EXPECT_FLOAT_EQ(loading->progress(), 1.0f);
    ASSERT_NE(scenes.GetActiveScene(), nullptr);
    EXPECT_EQ(scenes.GetActiveScene()->buildIndex(), 1);
    GameObject* root = scenes.Find("Root1");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->GetComponent<Marker>()->awoken);
}

TEST_F(SceneManagerTest, LoadingReplacesTheSceneButKeepsObjectsMarkedToSurvive) {
    scenes.LoadScene(0);
    world.Step();
    GameObject& kept = scenes.GetActiveScene()->CreateGameObject("Kept");
    scenes.DontDestroyOnLoad(kept);
    // Root0 dies with scene 0. A Ref turns false when its object is gone, where a raw pointer
    // would be left dangling.
    Ref<GameObject> oldRoot(scenes.Find("Root0"));
    ASSERT_TRUE(oldRoot);

    scenes.LoadScene(1);
    world.Step();
    EXPECT_FALSE(oldRoot);
    EXPECT_EQ(scenes.Find("Kept"), &kept);
    EXPECT_NE(scenes.FindObjectOfType<Marker>(), nullptr);
}

TEST_F(SceneManagerTest, OnlyRootObjectsCanSurviveALoad) {
    GameObject& parent = world.Create("Parent");
    GameObject& child = world.Create("Child", &parent.transform());
    scenes.DontDestroyOnLoad(child);
    EXPECT_TRUE(world.logs().Contains("only as a root object"));
    // Compared by address: the refused child is still in the scene it was created in.
    EXPECT_EQ(&child.scene(), &world.scene());
}

TEST_F(SceneManagerTest, UnknownBuildIndexIsRefusedWithAnError) {
    EXPECT_FALSE(scenes.LoadScene(7));
    EXPECT_EQ(scenes.LoadSceneAsync(7), nullptr);
    EXPECT_TRUE(world.logs().Contains("build index 7"));
}

TEST_F(SceneManagerTest, FindingSkipsInactiveObjectsUnlessAsked) {
    GameObject& hidden = world.Create("Hidden");
    hidden.AddComponent<Marker>();
    hidden.SetTag("Trigger");
    hidden.SetActive(false);
    EXPECT_EQ(scenes.Find("Hidden"), nullptr);
    EXPECT_EQ(scenes.FindWithTag("Trigger"), nullptr);
    EXPECT_EQ(scenes.FindObjectOfType<Marker>(), nullptr);
    EXPECT_NE(scenes.FindObjectOfType<Marker>(true), nullptr);
    hidden.SetActive(true);
    EXPECT_EQ(scenes.FindWithTag("Trigger"), &hidden);
}

}  // namespace
