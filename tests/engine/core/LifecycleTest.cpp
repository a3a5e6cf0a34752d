/*
 * Pins down when a component's lifecycle callbacks run as objects are loaded, added, switched on
 * and off, and destroyed. Recorders append to the fixture's list, a test advances frames with Step
 * or changes state directly, and the list is then compared in full, so an extra callback fails as
 * surely as a wrong order. Creation callbacks run as soon as a component is added to an active
 * object, unless creation is deferred, while Start waits for a frame. The last tests cover
 * templates and callbacks that throw.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "tests/engine/core/CallRecorder.h"
#include "tests/support/TestWorld.h"

using engine::GameObject;
using engine::Ref;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::CallRecorder;
using testing_support::OrderedRecorder;
using testing_support::TestWorld;

namespace {

class LifecycleTest : public testing::Test {
protected:
    // Members are destroyed in reverse order, so this must stay declared before the world.
    std::vector<std::string> calls;  // outlives the world, whose teardown still records
    TestWorld world{{.frameSeconds = 0.02}};

    // Hands over the entries and leaves the list empty, so the next check sees only what came
    // after. Called without using the result, it discards the callbacks of the setup.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
};

TEST_F(LifecycleTest, LoadedSceneCreatesComponentsInExecutionOrderThenSceneOrder) {
    // The lowest ExecutionOrder goes first, so -300 precedes the two zeros and 100 comes last. The
    // zeros tie and keep the order in which the scene created them.
    world.engine().scenes().Register(5, "Ordered", [this](engine::Scene& scene) {
        scene.CreateGameObject("first").AddComponent<OrderedRecorder<0>>(calls, "zero-first");
        scene.CreateGameObject("second").AddComponent<OrderedRecorder<-300>>(calls, "early");
        scene.CreateGameObject("third").AddComponent<OrderedRecorder<0>>(calls, "zero-second");
        scene.CreateGameObject("fourth").AddComponent<OrderedRecorder<100>>(calls, "late");
    });
    world.engine().scenes().LoadScene(5);
    world.Step();

    // Awake and OnEnable run as a pair for one component before the next is reached, whereas from
    // Start on a callback goes through all four components before the next callback begins.
    EXPECT_THAT(calls, ElementsAre("early.Awake", "early.OnEnable", "zero-first.Awake", "zero-first.OnEnable",
                                   "zero-second.Awake", "zero-second.OnEnable", "late.Awake", "late.OnEnable",
                                   "early.Start", "zero-first.Start", "zero-second.Start", "late.Start",
                                   "early.FixedUpdate", "zero-first.FixedUpdate", "zero-second.FixedUpdate",
                                   "late.FixedUpdate", "early.Update", "zero-first.Update",
                                   "zero-second.Update", "late.Update", "early.LateUpdate",
                                   "zero-first.LateUpdate", "zero-second.LateUpdate", "late.LateUpdate"));
}

TEST_F(LifecycleTest, ComponentAddedAtRunTimeIsCreatedAtOnceAndStartsBeforeItsFirstUpdate) {
    GameObject& object = world.Create();
    object.AddComponent<CallRecorder>(calls, "a");
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Awake", "a.OnEnable"));
    world.Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectGetsNoCallbacksUntilFirstActivated) {
    GameObject& object = world.Create();
    // Must come before AddComponent, which on an active object would run Awake and OnEnable at
    // once.
    object.SetActive(false);
    auto& recorder = object.AddComponent<CallRecorder>(calls, "a");
    world.Step(3);
    EXPECT_THAT(TakeCalls(), IsEmpty());

    object.SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Awake", "a.OnEnable"));
    object.SetActive(false);
    world.Step();
    object.SetActive(true);
    // Awake does not run a second time. Start is still absent because no frame ran while the
    // object was active, which is also why updates stays at 0.
    EXPECT_THAT(TakeCalls(), ElementsAre("a.OnDisable", "a.OnEnable"));
    EXPECT_EQ(recorder.updates, 0);
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheWholeSubtree) {
    GameObject& parent = world.Create("parent");
    GameObject& child = world.Create("child", &parent.transform());
    child.AddComponent<CallRecorder>(calls, "child");
    world.Step();
    TakeCalls();

    parent.SetActive(false);
    // activeSelf is the object's own switch; activeInHierarchy also needs its ancestors to be on.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    world.Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("child.OnDisable"));

    // Switched off by its own flag while the parent is still inactive, the child has no callback
    // due now or when the parent comes back.
    child.SetActive(false);
    parent.SetActive(true);
    EXPECT_THAT(TakeCalls(), IsEmpty()) << "a child switched off itself stays off";
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotEnabledOrStarted) {
    GameObject& object = world.Create();
    // Deferral holds back Awake and OnEnable so that the component can be disabled first. Without
    // it AddComponent would have enabled the recorder before SetEnabled was reached.
    world.engine().world().BeginDeferredCreation();
    auto& recorder = object.AddComponent<CallRecorder>(calls, "a");
    recorder.SetEnabled(false);
    world.engine().world().EndDeferredCreation();
    world.Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.Awake"));

    recorder.SetEnabled(true);
    world.Step();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    GameObject& parent = world.Create("parent");
    GameObject& child = world.Create("child", &parent.transform());
    parent.AddComponent<CallRecorder>(calls, "parent");
    child.AddComponent<CallRecorder>(calls, "child");
    world.Step();
    TakeCalls();

    Ref<GameObject> parentRef(parent);
    Ref<GameObject> childRef(child);
    // Takes nothing away yet: the next frame still runs both components in full. At its end
    // OnDisable goes through the whole subtree, parent first, before the first OnDestroy.
    world.engine().world().Destroy(parent);
    EXPECT_TRUE(parentRef) << "still there until the frame ends";
    world.Step();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_THAT(TakeCalls(),
                ElementsAre("parent.FixedUpdate", "child.FixedUpdate", "parent.Update", "child.Update",
                            "parent.LateUpdate", "child.LateUpdate", "parent.OnDisable", "child.OnDisable",
                            "parent.OnDestroy", "child.OnDestroy"));
    // Covers the child as well, which went with its parent.
    EXPECT_EQ(world.scene().ObjectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyImmediateRemovesAtOnceAndRefsReadEmpty) {
    GameObject& object = world.Create();
    auto& recorder = object.AddComponent<CallRecorder>(calls, "a");
    Ref<CallRecorder> ref(recorder);
    TakeCalls();

    // The recorder reference dangles after this, so the checks go through ref and through the
    // object, which itself stays.
    world.engine().world().DestroyImmediate(recorder);
    EXPECT_FALSE(ref);
    EXPECT_EQ(object.GetComponent<CallRecorder>(), nullptr);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.OnDisable", "a.OnDestroy"));
    world.Step();
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(LifecycleTest, ComponentEnabledDuringUpdateStartsNextPassBeforeUpdating) {
    struct Enabler : engine::Component {
        CallRecorder* target = nullptr;
        void Update() override {
            if (target != nullptr) target->SetEnabled(true);
        }
    };
    GameObject& object = world.Create();
    auto& enabler = object.AddComponent<Enabler>();
    world.engine().world().BeginDeferredCreation();
    auto& recorder = world.Create().AddComponent<CallRecorder>(calls, "late");
    recorder.SetEnabled(false);
    world.engine().world().EndDeferredCreation();
    enabler.target = &recorder;
    TakeCalls();

    // The first frame enables the recorder from within Update, when FixedUpdate has already gone
    // by. It must not join halfway, or a LateUpdate would be listed before its Start. In the
    // second frame the repeated SetEnabled(true) must add no second OnEnable.
    world.Step();
    world.Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("late.OnEnable", "late.Start", "late.FixedUpdate", "late.Update",
                                         "late.LateUpdate"));
}

TEST_F(LifecycleTest, TemplateHierarchyIsCompleteBeforeAnyCreationCallback) {
    struct NeedsSibling : engine::Component {
        bool sawSibling = false;
        void Awake() override { sawSibling = gameObject().GetComponentInChildren<CallRecorder>() != nullptr; }
    };
    world.engine().resources().RegisterTemplate("Test/Pair", [this](engine::Scene& scene) -> GameObject& {
        GameObject& root = scene.CreateGameObject("Pair");
        // Added before Inner exists, so its Awake can find the recorder only if creation callbacks
        // wait until the template function has returned.
        root.AddComponent<NeedsSibling>();
        scene.CreateGameObject("Inner", &root.transform()).AddComponent<CallRecorder>(calls, "inner");
        return root;
    });
    GameObject* root = world.engine().resources().Instantiate("Test/Pair", world.scene());
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->GetComponent<NeedsSibling>()->sawSibling);
    // An unknown name gives null and a log entry that names it, not an exception.
    EXPECT_EQ(world.engine().resources().Instantiate("Test/Missing", world.scene()), nullptr);
    EXPECT_TRUE(world.logs().Contains("Test/Missing"));
}

TEST_F(LifecycleTest, CallbackExceptionIsLoggedAndOthersStillRun) {
    struct Throws : engine::Component {
        void Update() override { throw std::runtime_error("broken update"); }
    };
    // Created first, so at equal order its exception comes before the recorder's turn in the same
    // pass. The recorder still has to be updated in both frames.
    world.Create("thrower").AddComponent<Throws>();
    auto& recorder = world.Create().AddComponent<CallRecorder>(calls, "b");
    world.Step(2);
    EXPECT_EQ(recorder.updates, 2);
    EXPECT_TRUE(world.logs().Contains("broken update"));
}

}  // namespace
