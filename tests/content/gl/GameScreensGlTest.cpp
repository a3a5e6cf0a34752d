#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/GameContent.h"
#include "engine/ui/RectTransform.h"
#include "sdk/core/gamestate/GameManager.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/menus/manager/MenuManager.h"
#include "sdk/rateus/RateUsPopUp.h"
#include "tests/content/gl/OpenGlScreenTest.h"
#include "tests/support/TestWorld.h"

namespace {

// The game scene in a 1280x720 window through the OpenGL renderer, as a player sees it.
class GameScreensGlTest : public OpenGlScreenTest {
protected:
    void SetUp() override {
        OpenWindow("screens");
        if (HasFatalFailure()) return;
        engine::Engine& running = world.engine();
        content::RegisterGameContent(running);
        running.scenes().LoadScene(content::kGameSceneIndex);
        world.Step(10);
    }

    // Presses and releases the mouse on the named element, as a player would.
    void Click(const std::string& name) {
        engine::Transform* element = world.FindInActiveScene(name);
        ASSERT_NE(element, nullptr) << name;
        world.ClickAt(static_cast<engine::ui::RectTransform*>(element)->ScreenRect().center());
    }
};

TEST_F(GameScreensGlTest, WelcomeAndSettingsScreensDraw) {
    world.StepSeconds(1.5);  // the town fades in behind the welcome screen
    EXPECT_TRUE(Screenshot("welcome.png"));
    VelmoraSDKSlim::MenuManagerV1::MenuManager::Instance().OpenMenuScreen("Screen_Settings");
    world.Step(20);
    EXPECT_TRUE(Screenshot("settings.png"));
}

TEST_F(GameScreensGlTest, LevelCompletedPaysOutThroughNoThanksInAShowerOfCoins) {
    VelmoraSDKSlim::GameManager& game = VelmoraSDKSlim::GameManager::Instance();
    game.StartGame();
    game.LevelCompleted();
    world.StepSeconds(2.2);  // "No Thanks" shows after two seconds
    const int before = VelmoraSDKSlim::StorageManager::Instance().CoinsAmount();
    Click("No Thanks Button");
    world.StepSeconds(0.55);  // coins in the air
    EXPECT_TRUE(Screenshot("level-completed-payout.png"));
    world.StepSeconds(2.0);
    EXPECT_EQ(VelmoraSDKSlim::StorageManager::Instance().CoinsAmount(), before + 200);
}

TEST_F(GameScreensGlTest, TheStarPopupDrawsOverTheDimmedGame) {
    world.StepSeconds(5.0);  // the logo and its background have faded from the town
    engine::Transform* holder = world.FindInActiveScene("InteractionManager");
    ASSERT_NE(holder, nullptr);
    holder->gameObject().GetComponent<VelmoraSDKSlim::RateUsPopUp>()->OpenStarPopup();
    world.Step(2);
    EXPECT_TRUE(Screenshot("rate-us.png"));
}

}  // namespace
