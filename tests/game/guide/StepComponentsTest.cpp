/*
 * Runs guide steps in a small simulated world and checks when they let the guide move on, or what
 * they change in the scene. A test adds a step, sets its fields and the objects it watches, then
 * advances frames or seconds and reads the guide's index, where 0 means the first step still
 * holds. The long wait behind the step under test keeps the guide from running on. The last test
 * drives a GuideManager over whole levels without the step helpers.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/auction/AuctionManager.h"
#include "game/common/PlayerManager.h"
#include "game/guide/GuideManager.h"
#include "game/guide/steps/AutoNextStep.h"
#include "game/guide/steps/CheckDistance.h"
#include "game/guide/steps/CheckObjectStatus.h"
#include "game/guide/steps/CollectAnItem.h"
#include "game/guide/steps/DragCamera.h"
#include "game/guide/steps/GameGuideUI.h"
#include "game/guide/steps/LoadAsset.h"
#include "game/guide/steps/MaskObject.h"
#include "game/guide/steps/MoveCamera.h"
#include "game/guide/steps/MoveObject.h"
#include "game/guide/steps/ObjectActiveStatus.h"
#include "game/guide/steps/PlayControlsStatus.h"
#include "game/guide/steps/TriggerStep.h"
#include "game/guide/tasks/PolledTaskSteps.h"
#include "tests/game/guide/GuideFixture.h"

namespace guide_test {
namespace {

// One level whose first step is the step under test and whose second waits far longer than any test.
class StepTest : public ::testing::Test, public GuideWorld {
protected:
    StepTest() { AddLevel(); }

    template <class T>
    T& Under() {
        T& step = AddStep<T>("Under test");
        AddStep<AutoNextStep>("Waiting").delay = 1000.0f;
        return step;
    }
};

// Forty characters at a tenth of a second each give 4 s. After the first frame and 3.95 s the tip
// still holds the guide; another 0.1 s passes the mark.
TEST_F(StepTest, ATypedTipOfFortyCharactersMovesOnFourSecondsAfterItStarts) {
    GameGuideUI& tip = Under<GameGuideUI>();
    tip.statement = std::string(40, 'x');
    world.Step();
    EXPECT_TRUE(BoxShown(interactions->txtGameguide));
    world.StepSeconds(3.95);
    EXPECT_EQ(guide->currentStep, 0);
    world.StepSeconds(0.1);
    EXPECT_EQ(guide->currentStep, 1);
}

// "Tap AUCTIONS ..." before the wait for the sign-in, with an earlier tip still up.
class TipWithAWaitTest : public StepTest {
protected:
    // The order gives the indices the tests read: tip 0, sign-in 1, long wait 2. The goal ties the
    // tip to the condition the next step polls, so meeting it early can end the tip.
    TipWithAWaitTest() {
        GameGuideUI& tip = AddStep<GameGuideUI>("Tip");
        tip.statement = "Tap AUCTIONS at the top right and sign in to the cheapest auction";
        tip.goal = &AddStep<SignInAuction>("Sign in");
        AddStep<AutoNextStep>("Waiting").delay = 1000.0f;
        interactions->ShowGameGuide("An earlier tip", true);
    }
    // The flag is set on the shared manager instance and not on a member, so it is cleared here to
    // keep a later test from starting signed in.
    ~TipWithAWaitTest() override { AuctionManager::Instance().isAuctionInProgress = false; }

    // Steps `seconds`, signed in from `signInAt` on; whether the tip was on screen in any frame.
    bool TipShownWhile(double seconds, double signInAt) {
        bool shown = false;
        // Time counts from zero on each call, so a sign-in at 0.0 is set before the first frame
        // and one at 1000.0 is not reached in a one-second call. Once set, the flag stays set for
        // later calls.
        for (double waited = 0.0; waited < seconds; waited += kFrame) {
            if (waited >= signInAt) AuctionManager::Instance().isAuctionInProgress = true;
            world.Step();
            // The earlier tip uses the same box, so the box alone proves nothing; the word
            // AUCTIONS tells the new tip from it.
            shown = shown || (BoxShown(interactions->txtGameguide) &&
                              interactions->txtGameguide->text().find("AUCTIONS") != std::string::npos);
        }
        return shown;
    }
};

TEST_F(TipWithAWaitTest, SignedInBeforeTheTipThePlayerNeverSeesItAndTheEarlierTipGoes) {
    EXPECT_FALSE(TipShownWhile(0.05, 0.0));
    EXPECT_FALSE(BoxShown(interactions->txtGameguide));
    EXPECT_EQ(guide->currentStep, 1) << "on to the wait for the sign-in";
    // Longer than the second between the sign-in step's checks, so one check is sure to fall
    // inside.
    world.StepSeconds(1.1);
    EXPECT_EQ(guide->currentStep, 2) << "which is over at its first look";
}

TEST_F(TipWithAWaitTest, SignedInUnderTheTipItGoesAtOnceNotAfterItsReadingTime) {
    // The guide still being on step 0 after this second shows that the reading time has not run
    // out, so the advance below comes from the sign-in.
    EXPECT_TRUE(TipShownWhile(1.0, 1000.0));
    EXPECT_EQ(guide->currentStep, 0);
    EXPECT_FALSE(TipShownWhile(0.05, 0.0)) << "gone in the frame after the sign-in";
    EXPECT_EQ(guide->currentStep, 1);
}

// The walker starts 10 units away, outside the limit of 2, and the step keeps the measured
// distance in currDistance. Moved to x = 8.5 it is 1.5 away, and the guide advances.
TEST_F(StepTest, DistanceAndObjectStateStepsWaitForTheirCondition) {
    CheckDistance& distance = Under<CheckDistance>();
    engine::GameObject& walker = world.Create("Walker");
    engine::GameObject& goal = world.Create("Goal");
    goal.transform().SetPosition({10.0f, 0.0f, 0.0f});
    distance.fstObject = &walker.transform();
    distance.secondObject = &goal.transform();
    distance.distanceValue = 2.0f;
    world.Step(3);
    EXPECT_EQ(guide->currentStep, 0);
    EXPECT_FLOAT_EQ(distance.currDistance, 10.0f);
    walker.transform().SetPosition({8.5f, 0.0f, 0.0f});
    world.Step(2);
    // The step object went with the first advance, so the guide moved exactly one step.
    EXPECT_EQ(guide->currentStep, 1);
}

// The new door is active, so the condition holds from the start and only the 0.5 s delay keeps the
// guide waiting: no advance by 0.4 s, an advance by 0.55 s.
TEST_F(StepTest, AnObjectStateStepOnlyLooksAfterItsStartDelay) {
    CheckObjectStatus& check = Under<CheckObjectStatus>();
    engine::GameObject& door = world.Create("Door");
    check.obj = &door.transform();
    check.status = true;
    check.startDelay = 0.5f;
    world.StepSeconds(0.4);
    EXPECT_EQ(guide->currentStep, 0);
    world.StepSeconds(0.15);
    EXPECT_EQ(guide->currentStep, 1);
}

TEST_F(StepTest, ACollectStepWaitsForTheNamedItemInTheHand) {
    CollectAnItem& collect = Under<CollectAnItem>();
    collect.itemName = "Lamp";
    auto& player = world.Create("Player").AddComponent<PlayerManager>();
    world.Step();
    player.objectHolder = &world.Create("Vase").transform();
    world.Step(2);
    EXPECT_EQ(guide->currentStep, 0);
    player.objectHolder = &world.Create("Lamp").transform();
    world.Step(2);
    EXPECT_EQ(guide->currentStep, 1);
}

TEST_F(StepTest, EnteringATriggerStepMovesOnOnceAndRemovesTheStep) {
    TriggerStep& trigger = Under<TriggerStep>();
    world.Step();
    // Called directly, without physics, and the guide is expected to advance inside the call,
    // before another frame runs. The exit below must not advance it again.
    trigger.OnEnter(trigger.gameObject());
    EXPECT_EQ(guide->currentStep, 1);
    EXPECT_FALSE(trigger.gameObject().activeSelf());
    trigger.OnExit(trigger.gameObject());
    world.Step(2);
    EXPECT_EQ(guide->currentStep, 1);
    EXPECT_TRUE(StepShown(0, 1));
}

TEST_F(StepTest, DraggingTenPixelsRightTurnsTwentyDegreesAndThePitchStaysInRange) {
    DragCamera& drag = Under<DragCamera>();
    engine::Input& input = world.engine().input();
    // A starting position and a frame with the button down but no motion come before the drag, so
    // the 10 pixels measured are just the move from 100 to 110.
    input.ReportMouseMove({100.0f, 100.0f});
    world.Step();
    EXPECT_TRUE(input.cursorLocked());
    input.ReportMouseButton(0, true);
    world.Step();
    input.ReportMouseMove({110.0f, 100.0f});
    world.Step();
    // Two degrees per pixel. The fields follow the pointer's axes: rotation.x holds the turn about
    // the Y axis, rotation.y the pitch.
    EXPECT_FLOAT_EQ(drag.rotation.x, 20.0f);
    EXPECT_NEAR(drag.transform().eulerAngles().y, 20.0f, 1e-3f);

    for (const float y : {1000.0f, -1000.0f}) {
        input.ReportMouseMove({110.0f, y});
        world.Step();
        EXPECT_GE(drag.rotation.y, -80.0f);
        EXPECT_LE(drag.rotation.y, 80.0f);
    }
    EXPECT_FLOAT_EQ(drag.rotation.y, 80.0f);  // the pointer went up last, which looks up

    input.ReportMouseButton(0, false);
    world.Step();
    input.ReportMouseMove({300.0f, 0.0f});
    world.Step();
    EXPECT_FLOAT_EQ(drag.rotation.x, 20.0f);
}

TEST_F(StepTest, MaskedObjectsAreDrawnAfterTheSeeThroughOnesWithoutChangingTheSharedMaterial) {
    MaskObject& mask = Under<MaskObject>();
    auto shared = std::make_shared<engine::Material>();
    // Both renderers start on one material, so a queue of 3002 on the first alone means it ended
    // up with a material of its own.
    auto& masked = world.Create("Masked").AddComponent<engine::MeshRenderer>(nullptr, shared);
    auto& other = world.Create("Other").AddComponent<engine::MeshRenderer>(nullptr, shared);
    mask.ObjMasked = {&masked.gameObject()};
    world.Step();
    EXPECT_EQ(masked.sharedMaterial()->renderQueue(), 3002);
    EXPECT_NE(other.sharedMaterial()->renderQueue(), 3002);
}

TEST_F(StepTest, FirstFrameStepsSetThePosesObjectsAndControlsTheyName) {
    // One step object carrying each kind; they all act when it is shown.
    auto& player = world.Create("Player").AddComponent<PlayerManager>();
    engine::GameObject& parent = world.Create("Parent");
    // The offset parent tells local from world placement: the local position (1, 2, 3) lands at x
    // = 11 in the world.
    parent.transform().SetPosition({10.0f, 0.0f, 0.0f});
    engine::GameObject& local = world.Create("Local", &parent.transform());
    engine::GameObject& camera = world.Create("Camera");
    engine::GameObject& shown = world.Create("Shown");
    shown.SetActive(false);
    engine::GameObject& target = world.Create("Target");
    target.transform().SetPosition({0.0f, 0.0f, 5.0f});
    target.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    world.engine().resources().RegisterTemplate(
        "Test/Crate",
        [](engine::Scene& scene) -> engine::GameObject& { return scene.CreateGameObject("Crate"); });

    MoveObject& moveLocal = Under<MoveObject>();
    engine::GameObject& step = moveLocal.gameObject();
    moveLocal.local = true;
    // Here player is simply the transform to move, not the PlayerManager object above.
    moveLocal.player = &local.transform();
    moveLocal.pos = {1.0f, 2.0f, 3.0f};
    auto& moveCamera = step.AddComponent<MoveCamera>();
    moveCamera.camera = &camera.transform();
    moveCamera.pos = {0.0f, 8.0f, -4.0f};
    moveCamera.rot = {30.0f, 0.0f, 0.0f};
    auto& activate = step.AddComponent<ObjectActiveStatus>();
    activate.obj = {&shown};
    step.AddComponent<PlayControlsStatus>().status = false;
    auto& load = step.AddComponent<LoadAsset>();
    // Must match the name the template was registered under; the new crate takes the target's
    // position and turn.
    load.objReff = "Test/Crate";
    load.target = &target.transform();
    world.Step(2);

    EXPECT_EQ(local.transform().position(), glm::vec3(11.0f, 2.0f, 3.0f));
    EXPECT_EQ(camera.transform().position(), glm::vec3(0.0f, 8.0f, -4.0f));
    EXPECT_NEAR(camera.transform().eulerAngles().x, 30.0f, 1e-3f);
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_FALSE(player.canControl);
    ASSERT_TRUE(load.obj);
    EXPECT_EQ(load.obj->name(), "Crate");
    EXPECT_NEAR(glm::distance(load.obj->transform().position(), glm::vec3(0.0f, 0.0f, 5.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(load.obj->transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(guide->currentStep, 0) << "none of them moves the guide on";
}

TEST(GuideManagerTest, CompletingALevelDestroysItAndShowsTheNextStoredLevel) {
    testing_support::TestWorld world;
    auto& manager = world.Create("GuideManager").AddComponent<GuideManager>();
    std::vector<engine::GameObject*> levels;
    for (int level = 0; level < 2; ++level) {
        levels.push_back(&world.Create("Level " + std::to_string(level)));
        levels.back()->SetActive(false);
        manager.guideLevels.emplace_back(levels.back());
    }
    world.Step();
    EXPECT_TRUE(levels[0]->activeSelf());
    manager.GuideLevelCompleted();
    world.Step();
    // Asked through the manager's reference, since the raw pointer in levels is no longer valid
    // once the level is destroyed.
    EXPECT_FALSE(manager.guideLevels[0]);
    EXPECT_TRUE(levels[1]->activeSelf());
    EXPECT_EQ(world.engine().prefs().GetInt("GuideLevel"), 1);
    // The index moves to 2, one past the last of the two levels, where there is nothing left to
    // show.
    manager.CreateNextGuideLevel();
    EXPECT_EQ(manager.guideLevel, 2);
}

}  // namespace
}  // namespace guide_test
