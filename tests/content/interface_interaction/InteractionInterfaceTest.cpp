/*
 * Drives the interactions panel and the tool selector the way a player would, with clicks and
 * raycasts at screen positions, and reads the outcome from the player's components. The fixture
 * builds both interfaces under one canvas, wires the player's references by hand and runs two
 * frames before a test body starts. A click on the selector should travel on to the tool manager,
 * the ray system and the on-foot controls object. The tool models are checked by running simulated
 * time and comparing rotations.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/interface/InteractionsPanel.h"
#include "content/interface/ToolSelector.h"
#include "content/player/ToolModels.h"
#include "content/ui/GameSprites.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "engine/ui/UiSystem.h"
#include "game/common/PlayerManager.h"
#include "game/player/tools/ToolManager.h"
#include "game/player/tools/ToolScreen.h"
#include "game/storage/interaction/GameInteractions.h"
#include "game/storage/interaction/ItemInteractionUI.h"
#include "game/storage/interaction/RaySystem.h"
#include "tests/support/TestWorld.h"

namespace {

// The interactions panel and the tool selector on a 1920x1080 canvas, with the player and its tool models.
class InteractionInterfaceTest : public ::testing::Test {
protected:
    InteractionInterfaceTest() {
        // The screen has the canvas's reference size, so the canvas scale is 1 and pixel positions
        // such as (960, 540) can be used directly.
        world.engine().screen().SetSize(1920, 1080);
        world.engine().services().Register(std::make_unique<content::GameSprites>());
        engine::ui::Canvas& canvas =
            engine::ui::MakeCanvas(world.scene(), "HUD Canvas", {1920.0f, 1080.0f}, 0.5f);
        panel = &content::BuildInteractionsPanel(canvas.transform());
        screen = &content::BuildToolSelector(canvas.transform());

        engine::GameObject& playerObject = world.Create("Player");
        player = &playerObject.AddComponent<PlayerManager>();
        tools = &playerObject.AddComponent<ToolManager>();
        player->TM = tools;
        player->raySystem = &world.Create("Eye").AddComponent<RaySystem>();
        controls = &world.Create("OnFootControls");
        player->canvas = controls;
        hand = &world.Create("Hand").transform();
        content::BuildToolModels(*tools, *hand);
        // The tests read state that has to be settled beforehand, such as tool models hidden
        // because the hand is selected, so frames run before the test body.
        world.Step(2);
    }

    // Clicks a screen position, the middle of the element's rectangle, and so exercises hit
    // testing as well as the handler. The ASSERT leaves this helper alone: after a missing name
    // the calling test still goes on.
    void Click(const std::string& name) {
        auto* element =
            static_cast<engine::ui::RectTransform*>(engine::ui::FindDeepChild(screen->transform(), name));
        ASSERT_NE(element, nullptr) << name;
        world.ClickAt(element->ScreenRect().center());
    }

    testing_support::TestWorld world;
    GameInteractions* panel = nullptr;
    ToolScreen* screen = nullptr;
    PlayerManager* player = nullptr;
    ToolManager* tools = nullptr;
    engine::GameObject* controls = nullptr;
    engine::Transform* hand = nullptr;
};

TEST_F(InteractionInterfaceTest, EveryTextSitsInAHiddenBoxAndTheCrosshairLetsPressesThrough) {
    for (const auto* text : {panel->txtInteraction.Get(), panel->txtMassage01.Get(),
                             panel->txtGameguide.Get(), panel->txtTaskList.Get()}) {
        ASSERT_NE(text, nullptr);
        // The text's parent is its box, and it is the box that must be inactive, not the text
        // itself.
        EXPECT_FALSE(text->transform().parent()->gameObject().activeSelf()) << text->gameObject().name();
    }
    ItemInteractionUI* item = panel->itemInteractionUI.Get();
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->gameObject().activeSelf());
    for (const auto& object : {item->detailsHolder, item->instantSellMasage, item->pickUpMasage,
                               item->scanMassage, item->scanObject}) {
        EXPECT_TRUE(object);
    }
    EXPECT_TRUE(item->itemName && item->itemtype && item->itemPrice && item->itemCategory &&
                item->itemQuality);

    auto* crosshair =
        static_cast<engine::ui::RectTransform*>(engine::ui::FindDeepChild(panel->transform(), "Crosshair"));
    ASSERT_NE(crosshair, nullptr);
    EXPECT_NEAR(glm::distance(crosshair->ScreenRect().center(), glm::vec2(960.0f, 540.0f)), 0.0f, 0.5f);
    // Shown with a scanned item and a message, the panel still takes no press at the centre.
    item->scanCompleted = true;
    item->ShowDetails(ItemDetails{}, true);
    panel->ShowMassage("Use Hand");
    // The raycasts below read a finished UI frame, so one has to run after the details and the
    // message are shown.
    world.Step();
    EXPECT_FALSE(world.engine().ui().frame().Raycast({960.0f, 540.0f}).isValid());
    // A second point 340 pixels right of the centre, so the check covers more than the crosshair
    // itself.
    EXPECT_FALSE(world.engine().ui().frame().Raycast({1300.0f, 540.0f}).isValid());
}

TEST_F(InteractionInterfaceTest, ClickingThroughTheSelectorPicksATool) {
    EXPECT_FALSE(screen->toolContainer->activeSelf());
    Click("ToolsButton");
    EXPECT_TRUE(screen->toolContainer->activeSelf());
    // Opening the tool list switches the on-foot controls off. Picking a tool must close the list
    // and switch them on again, as checked further down.
    EXPECT_FALSE(controls->activeSelf());

    Click("PaintRoller Button");
    EXPECT_EQ(tools->toolType, ToolType::PaintRoller);
    EXPECT_FALSE(screen->toolContainer->activeSelf());
    EXPECT_TRUE(controls->activeSelf());

    // The list is closed again by now, so the toggle has to be clickable without opening it.
    Click("AutoToggle");
    EXPECT_TRUE(player->raySystem->autoInteract);
    EXPECT_EQ(screen->autoHand->color(), ToolScreen::kAutoOnColor);
}

TEST_F(InteractionInterfaceTest, EachToolHasAModelThatSwingsWhenUsed) {
    // The list is indexed by the tool's enum value. The four tools below fill its four slots, so
    // they must hold the values 0 to 3; reordering the enum or the list alone breaks the lookup.
    ASSERT_EQ(tools->playerTool.size(), 4u);
    for (const ToolType tool : {ToolType::Scanner, ToolType::Bin, ToolType::Broom, ToolType::PaintRoller}) {
        const PlayerTool* model = tools->playerTool[static_cast<std::size_t>(tool)].Get();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->gameObject().name(), engine::EnumName(tool));
        EXPECT_EQ(model->transform().parent(), hand);
        EXPECT_FALSE(model->gameObject().activeSelf()) << "the hand is selected at start";
        EXPECT_TRUE(model->anim);
    }

    tools->SelectTool(ToolType::Broom);
    engine::Transform& broom = tools->playerTool[static_cast<std::size_t>(ToolType::Broom)]->transform();
    world.Step();
    // Taken after a frame with the broom selected, so the swing is measured against the pose the
    // broom really rests in.
    const glm::quat rest = broom.localRotation();
    tools->ToolEffect(ToolType::Broom);
    world.StepSeconds(0.15);
    // Multiplying by the inverse of the rest rotation leaves the turn made since then. Its angle
    // must pass 10 degrees 0.15 s into the swing.
    EXPECT_GT(glm::degrees(glm::angle(broom.localRotation() * glm::inverse(rest))), 10.0f);
    world.StepSeconds(0.5);
    // By now 0.15 + 0.5 = 0.65 s have passed since the effect began, and the broom must be back
    // within half a degree of its rest pose.
    EXPECT_NEAR(glm::degrees(glm::angle(broom.localRotation() * glm::inverse(rest))), 0.0f, 0.5f);
}

}  // namespace
