/*
 * Tests the debug buttons that drive the level flow by hand: the step button, which runs one step
 * when pressed down, and the overlay manager, which decides what is visible. Both depend on
 * GameManager's state and on the Debug settings of the shared GameConfig, which the tests change
 * through scoped overrides. A press on a step button shows its effect at once, while the
 * visibility tests step the world before they look. The objects are built in code, with their
 * fields and references set while a deferred creation scope is open.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/events/PointerEventData.h"
#include "sdk/core/gamestate/GameManager.h"
#include "sdk/core/gamestate/debug/GameLoopDebugButton.h"
#include "sdk/core/gamestate/debug/GameLoopDebugButtonManager.h"
#include "sdk/core/settings/GameConfig.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/menus/widgets/ExtendedButton.h"
#include "tests/sdk/core/support/ScopedOverride.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;
using VelmoraSDKSlim::eGameState;
using VelmoraSDKSlim::ExtendedButton;
using VelmoraSDKSlim::GameConfig;
using VelmoraSDKSlim::GameManager;
using VelmoraSDKSlim::Debugging::eGameLoopDebugType;
using VelmoraSDKSlim::Debugging::GameLoopDebugButton;
using VelmoraSDKSlim::Debugging::GameLoopDebugButtonManager;

namespace {

// Creates storage before the game manager that relies on it, then runs one frame, which leaves the
// game in Idle.
void Launch(TestWorld& world) {
    world.Create("Storage").AddComponent<VelmoraSDKSlim::StorageManager>();
    world.Create("Game").AddComponent<GameManager>();
    world.Step();
}

// A step button as the overlay holds it: an extended button with the step on the same object.
GameLoopDebugButton& MakeStepButton(TestWorld& world, eGameLoopDebugType type) {
    // Stays open until the function returns, so the type and the references are set within the
    // scope.
    engine::DeferredCreationScope creation(world.engine().world());
    engine::ui::RectTransform& element = engine::ui::CreateElement(world.scene(), "Button");
    // Added before the step component, which works together with the button on its own object and
    // looks up its references below.
    element.gameObject().AddComponent<ExtendedButton>();
    auto& step = element.gameObject().AddComponent<GameLoopDebugButton>();
    step.m_Type = type;
    // Follows the type on purpose: the first test expects the object to carry the name of its
    // step, such as "Complete".
    step.SetRefs();
    return step;
}

// Sends only the pointer-down; no release or click follows, so a step that waited for the full
// click would not run.
void PressDown(GameLoopDebugButton& step) {
    engine::ui::PointerEventData data;
    step.gameObject().GetComponent<ExtendedButton>()->OnPointerDown(data);
}

TEST(GameLoopDebugButtonTest, PressingDownDrivesItsStepOnlyInADebugBuildInDebugMode) {
    // Complete is the step in each row, so Finished means that it ran. The other two rows switch
    // off one condition at a time to show that neither is enough alone.
    const struct {
        bool debugBuild;
        bool debugMode;
        eGameState after;
    } cases[] = {
        {true, true, eGameState::Finished},
        {true, false, eGameState::Idle},
        {false, true, eGameState::Idle},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "debug build " << c.debugBuild << ", debug mode " << c.debugMode);
        TestWorld world({.isDebugBuild = c.debugBuild});
        Launch(world);
        // Declared after the world and in the loop body, so it ends before the world does and does
        // not carry over to the next row.
        sdk_test::ScopedOverride mode(GameConfig::Instance()->Debug,
                                      c.debugMode ? R"({"m_DebugMode": true})" : R"({"m_DebugMode": false})");
        GameLoopDebugButton& step = MakeStepButton(world, eGameLoopDebugType::Complete);
        EXPECT_EQ(step.gameObject().name(), "Complete");

        PressDown(step);
        EXPECT_EQ(GameManager::Instance().GameState, c.after);
    }
}

TEST(GameLoopDebugButtonTest, ADisabledStepButtonDoesNothing) {
    TestWorld world;
    Launch(world);
    GameLoopDebugButton& step = MakeStepButton(world, eGameLoopDebugType::Failed);
    // Disables the step component only. The button beside it still receives the press, so the step
    // itself has to ignore it.
    step.SetEnabled(false);
    PressDown(step);
    EXPECT_EQ(GameManager::Instance().GameState, eGameState::Idle);
    // The second press shows that the connection was intact all along and that only the disabled
    // state held the step back.
    step.SetEnabled(true);
    PressDown(step);
    EXPECT_EQ(GameManager::Instance().GameState, eGameState::GameOver);
}

// The overlay with its switch, its hide button and the parent of the step buttons.
class GameLoopDebugButtonManagerTest : public testing::Test {
protected:
    // Runs after the members are set up, so the game launches with the overridden settings already
    // in place.
    GameLoopDebugButtonManagerTest() {
        Launch(world);
        engine::DeferredCreationScope creation(world.engine().world());
        engine::ui::RectTransform& root = engine::ui::CreateElement(world.scene(), "GameLoopButtons");
        manager = &root.gameObject().AddComponent<GameLoopDebugButtonManager>();
        manager->SwitchButtonsState = &engine::ui::MakeButton(root, "Switch", "Buttons");
        manager->HideButton = &engine::ui::MakeButton(root, "Hide", "Hide");
        // A child of its own beside the two buttons, so the steps can be hidden while the switch
        // stays visible.
        manager->ButtonsParent = &engine::ui::CreateElement(world.scene(), "Steps", &root).gameObject();
    }
    bool SwitchShown() const { return manager->SwitchButtonsState->gameObject().activeSelf(); }
    bool HideShown() const { return manager->HideButton->gameObject().activeSelf(); }
    bool StepsShown() const { return manager->ButtonsParent->activeSelf(); }

    TestWorld world;
    // Built after the world and destroyed before it, following the order of declaration.
    sdk_test::ScopedOverride<VelmoraSDKSlim::DebugVariablesEditor> settings{
        GameConfig::Instance()->Debug, R"({"m_DebugMode": true, "m_ShowGameLoopButtons": true})"};
    GameLoopDebugButtonManager* manager = nullptr;
};

TEST_F(GameLoopDebugButtonManagerTest, ShowsWhileALevelIsIdleOrPlayedAndTheStepsWhenSwitchedOn) {
    // The switch and hide buttons show in Idle and Playing only, and the steps also need to be
    // switched on. Idle with steps off shows just the two buttons, Playing with steps on shows
    // all, and Paused shows nothing even with steps on.
    const struct {
        eGameState state;
        bool showSteps;
        bool buttonsShown;
        bool stepsShown;
    } cases[] = {
        {eGameState::Idle, false, true, false},      {eGameState::Playing, true, true, true},
        {eGameState::Paused, true, false, false},    {eGameState::GamePreOver, true, false, false},
        {eGameState::GameOver, false, false, false}, {eGameState::Finished, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.state)) + (c.showSteps ? ", steps on" : ", steps off"));
        GameManager::Instance().GameState = c.state;
        manager->SetButtonsState(c.showSteps);
        world.Step();
        EXPECT_EQ(SwitchShown(), c.buttonsShown);
        EXPECT_EQ(HideShown(), c.buttonsShown);
        EXPECT_EQ(StepsShown(), c.stepsShown);
    }
}

TEST_F(GameLoopDebugButtonManagerTest, TheSwitchFlipsTheStepsAndHideRemovesTheOverlayForTheRun) {
    world.Step();
    EXPECT_FALSE(StepsShown());
    // The steps start hidden, so the first press shows them and the second hides them again.
    manager->SwitchButtonsState->Press();
    world.Step();
    EXPECT_TRUE(StepsShown());
    manager->SwitchButtonsState->Press();
    world.Step();
    EXPECT_FALSE(StepsShown());

    // Switched on first, so that the hidden steps at the end are the result of hiding and not of
    // the switch.
    manager->SetButtonsState(true);
    manager->HideButton->Press();
    world.Step();
    // Hiding is written to the shared debug settings, so it outlasts the current state and level.
    EXPECT_FALSE(GameConfig::Instance()->Debug.ShowGameLoopButtons());
    EXPECT_FALSE(SwitchShown());
    EXPECT_FALSE(HideShown());
    EXPECT_FALSE(StepsShown());
}

TEST_F(GameLoopDebugButtonManagerTest, WithoutDebugModeNothingShows) {
    // Placed on top of the fixture's override and destroyed before it.
    sdk_test::ScopedOverride debugOff(GameConfig::Instance()->Debug, R"({"m_DebugMode": false})");
    // The game is in Idle and the steps are requested, so debug mode is the one thing left to keep
    // the overlay hidden.
    manager->SetButtonsState(true);
    world.Step();
    EXPECT_FALSE(SwitchShown());
    EXPECT_FALSE(StepsShown());
}

}  // namespace
