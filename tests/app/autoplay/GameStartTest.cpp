/*
 * Plays the real game content from the splash scene with a bot whose single step is StartGameStep.
 * The content is registered before the scene is loaded by its index, and the bot then acts as the
 * world is stepped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

#include "app/autoplay/AutoplayBot.h"
#include "app/autoplay/steps/StartGameStep.h"
#include "content/GameContent.h"
#include "sdk/core/gamestate/GameManager.h"
#include "tests/support/TestWorld.h"

namespace {

// The game from its splash scene: the bot's tap on the welcome screen starts the level, as a player's would.
TEST(GameStartTest, TheBotsTapOnTheWelcomeScreenStartsTheGame) {
    testing_support::TestWorld world;
    content::RegisterGameContent(world.engine());
    std::ostringstream out;
    std::vector<std::unique_ptr<app::autoplay::AutoplayStep>> steps;
    steps.push_back(std::make_unique<app::autoplay::StartGameStep>());
    app::autoplay::AutoplayBot bot(world.engine(), out, std::move(steps));
    world.engine().scenes().LoadScene(content::kSplashSceneIndex);
    // At most 1800 frames, so a game that never starts fails below with the bot's log.
    for (int frame = 0; frame < 60 * 30 && !bot.finished(); ++frame)
        world.Step();
    ASSERT_TRUE(bot.finished()) << out.str();
    EXPECT_NE(out.str().find("start game: tapped to start"), std::string::npos) << out.str();
    // The log shows only that the bot tapped; this shows that the game responded.
    EXPECT_EQ(VelmoraSDKSlim::GameManager::Instance().GameState, VelmoraSDKSlim::eGameState::Playing);
}

}  // namespace
