/*
 * Plays one rewarded video from start to finish in the full game scene. Saved coins and the
 * consent and ad clients are put in place before the scene loads; then the test starts the game,
 * waits for the video button to become usable and clicks it. While the video shows, it checks that
 * the player and the game clock stand still. After closing it, the test checks the payment, the
 * cool-down and that walking works again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "content/hud/RewardedVideoButton.h"
#include "content/player/PlayerRig.h"
#include "engine/input/Key.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "platform/ads/AdClient.h"
#include "platform/ads/AdScreen.h"
#include "platform/consent/ConsentClient.h"
#include "sdk/ads/rewarded/VideoReward.h"
#include "sdk/core/storage/StorageManager.h"
#include "tests/support/TestWorld.h"

namespace {

// The game scene with the ad and consent clients: a player short of coins taps the HUD's video button,
// watches the video to its end and closes it, and the reward of the game's settings is paid once.
TEST(RewardedVideoButtonTest, TheHudsVideoButtonPaysTheSettingsRewardForAWatchedVideo) {
    testing_support::TestWorld world({.frameSeconds = 1.0 / 30.0});
    engine::Engine& running = world.engine();
    // Stored before the scene loads, so the game starts with these values.
    running.prefs().SetInt("CoinsAmount", 10);
    running.prefs().SetInt("AddMoney", 0);
    running.services().Register(std::make_unique<platform::consent::ConsentClient>(
        platform::consent::ConsentClientSettings{}, running.prefs(), running.dispatcher(),
        world.dataDirectory()));
    std::vector<std::string> warnings;
    // The video is set to 3 seconds, and the waits further down are chosen to outlast it.
    auto& client = running.services().Register(std::make_unique<platform::ads::AdClient>(
        platform::ads::AdClientSettings::FromJson({{"rewarded_video_seconds", 3.0}}, warnings),
        world.dataDirectory(), [] { return true; }, 1));
    content::RegisterGameContent(running);
    running.scenes().LoadScene(content::kGameSceneIndex);
    world.Step(5);
    world.ClickAt(static_cast<engine::ui::RectTransform*>(world.FindInActiveScene("Tap To Start"))
                      ->ScreenRect()
                      .center());
    world.StepSeconds(1.0);

    auto* element =
        static_cast<engine::ui::RectTransform*>(world.FindInActiveScene(content::kRewardedVideoButtonName));
    ASSERT_NE(element, nullptr);
    auto* video = element->gameObject().GetComponent<VideoReward>();
    ASSERT_NE(video, nullptr);
    auto* group = element->gameObject().GetComponent<engine::ui::CanvasGroup>();
    // Loading takes an unknown number of frames, so the button is polled every half second for at
    // most 20 seconds; the assertion after the loop tells success from running out of time.
    for (double waited = 0.0; !group->interactable() && waited < 20.0; waited += 0.5)
        world.StepSeconds(0.5);
    ASSERT_TRUE(group->interactable()) << "a video loaded after the consent flow started the ads";

    VelmoraSDKSlim::StorageManager& storage = VelmoraSDKSlim::StorageManager::Instance();
    // Read just before the click, so the payment is measured as a difference, whatever the balance
    // was by then.
    const int before = storage.CoinsAmount();
    world.ClickAt(element->ScreenRect().center());
    world.StepSeconds(0.5);
    ASSERT_TRUE(client.FullScreenShowing());
    EXPECT_EQ(client.FullScreenShowing()->format, platform::ads::AdFormat::Rewarded);
    // W held while the video covers the game does not walk the player beneath it.
    engine::Transform* body = world.FindInActiveScene(content::kPlayerBodyName);
    ASSERT_NE(body, nullptr);
    const glm::vec3 standing = body->position();
    // Both position and game time are noted before W is pressed: the world is stepped for a
    // second, yet neither may move by more than 0.05.
    const double gameTime = running.time().time();
    running.input().ReportKey(engine::Key::W, true);
    world.StepSeconds(1.0);
    running.input().ReportKey(engine::Key::W, false);
    EXPECT_LT(glm::distance(body->position(), standing), 0.05f);
    EXPECT_NEAR(running.time().time(), gameTime, 0.05) << "the game waits beneath the video";
    // Together with the 0.5 and 1.0 seconds already stepped this makes 4.0 seconds, past the
    // video's 3, before the close button is looked up.
    world.StepSeconds(2.5);
    auto* close = static_cast<engine::ui::RectTransform*>(
        world.FindInActiveScene(platform::ads::AdScreen::kCloseButtonName));
    ASSERT_NE(close, nullptr);
    world.ClickAt(close->ScreenRect().center());
    world.StepSeconds(1.0);
    EXPECT_FALSE(client.FullScreenShowing());
    EXPECT_EQ(storage.CoinsAmount(), before + 200);
    EXPECT_TRUE(video->IsCoolingDown());
    // The same key for the same second as before. Moving now shows that the video held the player
    // still earlier, and not a blocked path or an unread key.
    running.input().ReportKey(engine::Key::W, true);
    world.StepSeconds(1.0);
    running.input().ReportKey(engine::Key::W, false);
    EXPECT_GT(glm::distance(body->position(), standing), 0.5f) << "once it closed, W walks again";

    // The same click that opened the first video; during the cool-down it must neither show
    // another one nor pay again.
    world.ClickAt(element->ScreenRect().center());
    world.StepSeconds(1.0);
    EXPECT_FALSE(client.FullScreenShowing()) << "no second video during the cool-down";
    EXPECT_EQ(storage.CoinsAmount(), before + 200);
    // The clients go in the reverse order of their registration, while the engine whose
    // preferences and dispatcher the consent client was given still exists.
    running.services().Remove<platform::ads::AdClient>();
    running.services().Remove<platform::consent::ConsentClient>();
}

}  // namespace
