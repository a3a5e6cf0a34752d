/*
 * Follows a component singleton through its life: created on demand, found in a scene, protected
 * against duplicates, kept or lost across scene loads, and dropped with its engine. A probe counts
 * how often its awake hook ran, which tells a registered instance from a rejected copy.
 * Destruction and scene loads are checked after a world step, because that is when they take
 * effect.
 */
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "sdk/core/singleton/Singleton.h"
#include "sdk/core/storage/StorageManager.h"
#include "tests/support/TestWorld.h"

using engine::GameObject;
using engine::Ref;
using testing_support::TestWorld;

namespace singleton_test {

class Probe : public VelmoraSDKSlim::Singleton<Probe> {
public:
    int awakeEvents = 0;

protected:
    void OnAwakeEvent() override {
        // The base hook is called first, as an overriding manager would do, and the count then
        // records that the hook was reached.
        Singleton::OnAwakeEvent();
        ++awakeEvents;
    }
};

class Bystander : public engine::Component {};

namespace {

TEST(SingletonTest, InstanceCreatesOneObjectNamedAfterTheFullTypeWhenNoSceneHasOne) {
    TestWorld world;
    EXPECT_TRUE(Probe::IsInstanceNull());

    Probe& probe = Probe::Instance();
    EXPECT_FALSE(Probe::IsInstanceNull());
    EXPECT_EQ(&Probe::Instance(), &probe);
    // Repeated access adds no second object. This is counted before the storage manager below adds
    // one of its own.
    EXPECT_EQ(world.scene().ObjectCount(), 1u);
    EXPECT_EQ(probe.gameObject().name(), "[Singleton] singleton_test.Probe");
    EXPECT_EQ(probe.awakeEvents, 1);
    EXPECT_EQ(VelmoraSDKSlim::StorageManager::Instance().gameObject().name(),
              "[Singleton] VelmoraSDKSlim.StorageManager");
}

TEST(SingletonTest, InstanceFindsASceneInstanceWhoseCreationHasNotRunYet) {
    TestWorld world;
    Probe* carried = nullptr;
    {
        // Creation steps are held back until this scope closes, as they are while a scene loads.
        engine::DeferredCreationScope loading(world.engine().world());
        carried = &world.Create("Carrier").AddComponent<Probe>();
        // The component is found in the scene although it has not registered itself yet. Creating
        // a new one here would leave two once the scope ends.
        EXPECT_EQ(&Probe::Instance(), carried);
        EXPECT_EQ(carried->awakeEvents, 0);
    }
    EXPECT_EQ(carried->awakeEvents, 1) << "the found instance is the registered one, not a duplicate";
    EXPECT_FALSE(carried->IsDestroyed());
    EXPECT_EQ(world.scene().ObjectCount(), 1u);
}

TEST(SingletonTest, SecondInstanceDestroysItsWholeObjectWithoutOnAwakeEvent) {
    TestWorld world;
    Probe& first = world.Create("First").AddComponent<Probe>();
    GameObject& copyObject = world.Create("Copy");
    world.Create("CopyChild", &copyObject.transform());
    copyObject.AddComponent<Bystander>();
    // The reference turns empty when the object is destroyed, so it can be tested after the object
    // is gone.
    Ref<GameObject> copyRef(copyObject);

    Probe& copy = copyObject.AddComponent<Probe>();
    // The duplicate is marked at once, during AddComponent, but its object is removed in the next
    // step. That is why reading its members is still possible here.
    EXPECT_TRUE(copy.IsDestroyed());
    EXPECT_EQ(copy.awakeEvents, 0);
    world.Step();

    EXPECT_FALSE(copyRef);
    EXPECT_EQ(world.scene().ObjectCount(), 1u) << "the copy's child went with it";
    EXPECT_EQ(&Probe::Instance(), &first);
    EXPECT_FALSE(first.IsDestroyed());
    EXPECT_EQ(first.awakeEvents, 1);
}

TEST(SingletonTest, DontDestroyLoadMakesAChildARootThatOutlivesSceneLoads) {
    TestWorld world;
    world.engine().scenes().Register(1, "Next", [](engine::Scene&) {});
    GameObject& parent = world.Create("Root");
    GameObject& child = world.Create("Managers", &parent.transform());
    // Kept inactive so that the awake step waits until DontDestroyLoad has been set; activating
    // the object then runs it with the flag in place.
    child.SetActive(false);
    Probe& probe = child.AddComponent<Probe>();
    probe.DontDestroyLoad = true;
    child.SetActive(true);

    // Detached from its parent first, because the parent is destroyed with the old scene and would
    // take the child along.
    EXPECT_EQ(child.transform().parent(), nullptr);
    EXPECT_EQ(child.scene().name(), "DontDestroyOnLoad");

    Ref<GameObject> parentRef(parent);
    Ref<Probe> probeRef(probe);
    world.engine().scenes().LoadScene(1);
    // The load requested above is carried out in this step.
    world.Step();
    EXPECT_FALSE(parentRef);
    ASSERT_TRUE(probeRef);
    EXPECT_EQ(&Probe::Instance(), &probe);
}

TEST(SingletonTest, DestroyedInstanceReadsEmptyAndIsCreatedAgain) {
    TestWorld world;
    world.engine().scenes().Register(1, "Next", [](engine::Scene&) {});
    Probe::Instance();
    world.engine().scenes().LoadScene(1);
    world.Step();

    EXPECT_TRUE(Probe::IsInstanceNull()) << "without DontDestroyLoad the instance goes with its scene";
    Probe& again = Probe::Instance();
    // A count of 1 shows a new component, not the old one awakened a second time.
    EXPECT_EQ(again.awakeEvents, 1);
    EXPECT_EQ(again.gameObject().scene().name(), "Next");
}

// The inner scope destroys the first engine before the second starts, so a leftover static pointer
// would show as a non-null instance.
TEST(SingletonTest, EachEngineStartsWithoutAnInstance) {
    {
        TestWorld first;
        Probe::Instance();
    }
    TestWorld second;
    EXPECT_TRUE(Probe::IsInstanceNull());
    EXPECT_EQ(Probe::Instance().awakeEvents, 1);
}

}  // namespace
}  // namespace singleton_test
