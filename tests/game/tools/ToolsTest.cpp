/*
 * These tests work the tool selector the way a player does, through its panel, the automatic-hand
 * button and the keypad, then read the result back. ToolScreen takes a choice as text, ToolManager
 * keeps the selected tool and its models, and RaySystem keeps the automatic flag. The fixture
 * wires these together by hand, so a test starts with the panel open, the on-foot controls hidden
 * and the hand selected. A test that selects twice through the panel reopens it in between.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilders.h"
#include "game/common/PlayerManager.h"
#include "game/player/tools/PlayerTool.h"
#include "game/player/tools/ToolManager.h"
#include "game/player/tools/ToolScreen.h"
#include "game/storage/interaction/RaySystem.h"
#include "tests/support/TestWorld.h"

namespace {

// The player with four tool models (hidden), the look ray, the on-foot controls, and the tool selector
// with its panel open as a player who wants to choose a tool leaves it.
class ToolsTest : public ::testing::Test {
protected:
    ToolsTest() {
        engine::GameObject& playerObject = world.Create("Player");
        player = &playerObject.AddComponent<PlayerManager>();
        tools = &playerObject.AddComponent<ToolManager>();
        player->TM = tools;
        player->raySystem = &world.Create("Eye").AddComponent<RaySystem>();
        controls = &world.Create("OnFootControls");
        player->canvas = controls;
        // The order of this list matters: playerTool is indexed by the numeric value of ToolType,
        // so each model must sit at its own tool's position.
        for (const ToolType tool :
             {ToolType::Scanner, ToolType::Bin, ToolType::Broom, ToolType::PaintRoller}) {
            engine::GameObject& model = world.Create(std::string(engine::EnumName(tool)));
            auto& playerTool = model.AddComponent<PlayerTool>();
            playerTool.anim = &model.AddComponent<engine::Animator>();
            tools->playerTool.emplace_back(&playerTool);
            model.SetActive(false);
        }

        engine::ui::RectTransform& root = engine::ui::CreateElement(world.scene(), "ToolSelector");
        screen = &root.gameObject().AddComponent<ToolScreen>();
        panel = &world.Create("ToolContainer", &root);
        screen->toolContainer = panel;
        panel->SetActive(false);
        engine::GameObject& toggle = world.Create("AutoToggle", &root);
        // The image is a child of AutoToggle, and it is that parent's active state that
        // ToggleShown reads.
        screen->autoHand = &engine::ui::MakeImage(toggle.transform(), "AutoHand");
        toggle.SetActive(false);
        world.Step();
        // The panel was made inactive above, so this call opens it and hides the controls.
        screen->ToolContainer();
    }

    // ToolType::Hand has no model in the list, so it must not be passed here.
    bool ModelShown(ToolType tool) const {
        return tools->playerTool[static_cast<std::size_t>(tool)]->gameObject().activeSelf();
    }
    bool ToggleShown() const { return screen->autoHand->transform().parent()->gameObject().activeSelf(); }
    bool AutoInteract() const { return player->raySystem->autoInteract; }
    // Press and release each get a frame of their own, so the next press of a key counts as a new
    // one.
    void PressKey(engine::Key key) {
        world.engine().input().ReportKey(key, true);
        world.Step();
        world.engine().input().ReportKey(key, false);
        world.Step();
    }

    // The pointers below refer to objects made in this world and are valid only while it lives.
    testing_support::TestWorld world;
    PlayerManager* player = nullptr;
    ToolManager* tools = nullptr;
    ToolScreen* screen = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* controls = nullptr;
};

TEST_F(ToolsTest, OpeningThePanelHidesTheControlsAndChoosingAToolBringsThemBack) {
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FALSE(controls->activeSelf());
    // The lower-case name still selects PaintRoller, so the lookup does not depend on case.
    screen->SelectTool("paintroller");
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(controls->activeSelf());

    EXPECT_EQ(tools->toolType, ToolType::PaintRoller);
    EXPECT_TRUE(ModelShown(ToolType::PaintRoller));
    EXPECT_TRUE(ToggleShown());
    EXPECT_EQ(screen->autoHand->color(), ToolScreen::kAutoOffColor);
}

// Broom is chosen first so that there is a shown model for the hand to hide.
TEST_F(ToolsTest, TheHandHidesThePreviousModelAndShowsNone) {
    screen->SelectTool("Broom");
    screen->ToolContainer();
    screen->SelectTool("Hand");
    EXPECT_EQ(tools->toolType, ToolType::Hand);
    for (const ToolType tool : {ToolType::Scanner, ToolType::Bin, ToolType::Broom, ToolType::PaintRoller}) {
        EXPECT_FALSE(ModelShown(tool)) << engine::EnumName(tool);
    }
    EXPECT_FALSE(ToggleShown());
    // With no model of its own, the hand must also clear the remembered one.
    EXPECT_EQ(tools->previousTool.Get(), nullptr);
}

// Three places have to agree about the mode: the screen's autoState, the ray's autoInteract and
// the colour of the toggle.
TEST_F(ToolsTest, AnyToolChoiceSwitchesTheAutomaticModeOff) {
    screen->SelectTool("PaintRoller");
    screen->AutoHand();
    EXPECT_TRUE(AutoInteract());
    EXPECT_EQ(screen->autoHand->color(), ToolScreen::kAutoOnColor);

    screen->ToolContainer();
    screen->SelectTool("Broom");
    EXPECT_FALSE(screen->autoState);
    EXPECT_FALSE(AutoInteract());
    EXPECT_FALSE(ToggleShown());

    screen->ToolContainer();
    screen->SelectTool("PaintRoller");
    EXPECT_EQ(screen->autoHand->color(), ToolScreen::kAutoOffColor);
    // One press must switch the mode on again. Had autoState stayed true after the change of tool,
    // this press would have switched it off instead.
    screen->AutoHand();
    EXPECT_TRUE(AutoInteract());
}

TEST_F(ToolsTest, AnUnknownToolNameOnlyClosesThePanel) {
    screen->SelectTool("Hammer");
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(controls->activeSelf());
    EXPECT_EQ(tools->toolType, ToolType::Hand);
}

TEST_F(ToolsTest, KeypadKeysSelectWithoutOpeningThePanel) {
    struct Case {
        engine::Key key;
        ToolType tool;
    };
    PressKey(engine::Key::Keypad2);  // closes the open panel as it selects
    EXPECT_EQ(tools->toolType, ToolType::Broom);
    EXPECT_FALSE(panel->activeSelf());
    // From here on the panel is already closed. Starting from Broom, the order Scanner,
    // PaintRoller, Bin, Hand makes every press a real change of tool.
    for (const Case c :
         {Case{engine::Key::Keypad1, ToolType::Scanner}, Case{engine::Key::Keypad3, ToolType::PaintRoller},
          Case{engine::Key::Keypad4, ToolType::Bin}, Case{engine::Key::Keypad0, ToolType::Hand}}) {
        SCOPED_TRACE(engine::EnumName(c.key));
        PressKey(c.key);
        EXPECT_EQ(tools->toolType, c.tool);
        EXPECT_FALSE(panel->activeSelf());
        EXPECT_TRUE(controls->activeSelf());
    }
}

TEST_F(ToolsTest, AToolEffectSetsTheTriggerNamedAfterTheTool) {
    tools->ToolEffect(ToolType::Broom);
    auto* broom = tools->playerTool[static_cast<std::size_t>(ToolType::Broom)].Get();
    // The trigger is read before another frame runs, so the check sees it just as ToolEffect left
    // it.
    EXPECT_TRUE(broom->anim->IsTriggerSet("Broom"));
    tools->ToolEffect(ToolType::Hand);  // the hand has no model: nothing to play
}

TEST_F(ToolsTest, TheHandHolderReportsWhatItHolds) {
    engine::GameObject& holder = world.Create("HandItemHolder");
    tools->handItemHolder = &holder.transform();
    EXPECT_TRUE(tools->IsHandEmpty());
    EXPECT_EQ(tools->HandItem(false), nullptr);
    engine::GameObject& cup = world.Create("Cup", &holder.transform());
    EXPECT_FALSE(tools->IsHandEmpty());
    EXPECT_EQ(tools->HandItem(false), &cup.transform());
    // Passing false only looks, so the cup is still held for this call; passing true also detaches
    // it and leaves the hand empty.
    EXPECT_EQ(tools->HandItem(true), &cup.transform());
    EXPECT_EQ(cup.transform().parent(), nullptr);
    EXPECT_TRUE(tools->IsHandEmpty());
}

}  // namespace
