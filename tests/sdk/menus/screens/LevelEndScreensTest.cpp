/*
 * Plays the ends of a level through their screens: the win with its reward slider, the revive
 * offer with its countdown, the final failure, and the popup that pays coins for a video. A fake
 * ad service stands in for the videos. A test sets whether one is ready, presses a button, and
 * then closes the video with success or failure itself, so nothing moves on until it does. Results
 * are read from the stored coins, the game state and which screens are shown.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "tests/sdk/menus/screens/MenuTestScene.h"

using VelmoraSDKSlim::eGameState;

namespace {

constexpr int kStartCoins = 1000;

// Every test here starts in a running level with 1000 coins, so the ends of the level can be
// triggered directly.
class LevelEndScreensTest : public testing::Test, protected menu_test::MenuTestScene {
protected:
    LevelEndScreensTest() {
        storage->SetCoinsAmount(kStartCoins);
        game->StartGame();
    }
    // Takes the screen's name because the win screen and the revive screen both have a button with
    // this name.
    engine::ui::Button& NoThanks(std::string_view screen) {
        return Part<engine::ui::Button>(screen, "No Thanks Button");
    }
    RewardSlider& Slider() { return Part<RewardSlider>("Screen_LevelCompleted", "Reward Slider"); }
    // The part of the revive countdown that is left, from 1 at the start down to 0.
    float CircleFill() {
        return Part<engine::ui::Image>("Screen_LevelFailedwithRevive", "RV Circle").fillAmount();
    }
};

TEST_F(LevelEndScreensTest, WithoutAVideoTheWinPaysExactly200ThroughNoThanksShownAfterTwoRealSeconds) {
    // With game time frozen, the two-second wait for the button can pass only if it counts real
    // time.
    world.engine().time().SetTimeScale(0.0);
    game->LevelCompleted();
    auto& claim = Part<VelmoraSDKSlim::ExtendedButton>("Screen_LevelCompleted", "Claim RV Button");
    EXPECT_FALSE(claim.interactable());
    EXPECT_FALSE(Slider().slider->gameObject().activeSelf());
    EXPECT_EQ(Part<engine::ui::Text>("Screen_LevelCompleted", "Amount").text(), "200");

    // Enables the button by force, so the press reaches its handler. The handler must refuse by
    // itself and not rely on the button being disabled.
    claim.SetInteractable(true);
    claim.Press();
    EXPECT_EQ(ads->shows, 0) << "no video is asked for while none is ready";

    // The two waits add up to 2.1 s and fall on either side of the two-second mark, so a button
    // shown too early fails as well as one shown too late.
    world.StepSeconds(1.9);
    EXPECT_FALSE(NoThanks("Screen_LevelCompleted").gameObject().activeSelf());
    world.StepSeconds(0.2);
    ASSERT_TRUE(NoThanks("Screen_LevelCompleted").gameObject().activeSelf()) << "shown at time scale 0";

    world.engine().time().SetTimeScale(1.0);
    NoThanks("Screen_LevelCompleted").Press();
    NoThanks("Screen_LevelCompleted").Press();
    world.StepSeconds(hud_test::kQuickCoinsLanded);
    EXPECT_EQ(storage->CoinsAmount(), kStartCoins + 200) << "a second press pays nothing more";
    // Together with the wait above this goes past the half-second pause between the last coin and
    // the reset.
    world.StepSeconds(0.6);
    EXPECT_EQ(game->GameState, eGameState::Idle) << "the game resets half a second after the coins land";
    EXPECT_FALSE(Shown("Screen_LevelCompleted"));
    EXPECT_TRUE(Shown("Screen_Welcome"));
}

TEST_F(LevelEndScreensTest, TheClaimMultipliesByThePositionUnderTheStoppedNeedleAndAFailedVideoKeepsIt) {
    ads->videoReady = true;
    game->LevelCompleted();
    world.Step(10);
    RewardSlider& slider = Slider();
    ASSERT_TRUE(slider.slider->gameObject().activeSelf());
    EXPECT_NE(slider.slider->value(), 0.0f) << "the needle swings while a video is ready";
    EXPECT_EQ(Part<engine::ui::Text>("Screen_LevelCompleted", "Multiplier 3").text(), "X3");

    auto& claim = Part<VelmoraSDKSlim::ExtendedButton>("Screen_LevelCompleted", "Claim RV Button");
    // Just below 4, so the fraction must be cut off to select entry 3; rounding would select entry
    // 4.
    slider.slider->SetValue(3.99f);
    claim.Press();
    EXPECT_EQ(ads->placement, "LevelCompleted_ClaimRV");
    world.Step(10);
    EXPECT_FLOAT_EQ(slider.slider->value(), 3.99f) << "the needle stays where the claim stopped it";

    // After a failed video the buttons work again and the needle keeps its place, so the second
    // press claims the same multiplier. Only that second video pays.
    ads->closeWithFail();
    auto& screen = Screen<Screen_LevelCompleted>("Screen_LevelCompleted");
    EXPECT_TRUE(screen.CanClickButtons());
    claim.Press();
    EXPECT_EQ(ads->shows, 2);
    ads->closeWithSuccess();
    // Reads the multiplier from the slider's own table, so changing the table's values does not
    // break the test.
    const int expected = 200 * slider.rewardMultiplier[3];
    EXPECT_EQ(screen.MoneyToReceive(), expected);
    EXPECT_EQ(Part<engine::ui::Text>("Screen_LevelCompleted", "Amount").text(), std::to_string(expected));
    world.StepSeconds(hud_test::kQuickCoinsLanded);
    EXPECT_EQ(storage->CoinsAmount(), kStartCoins + expected);
}

// The whole part of the position is the index into the table. With two entries, 4.5 gives index 4,
// which is past the end and falls back to the last entry, 3, while 0.99 gives index 0 and so 2.
TEST(RewardSliderTest, APositionPastTheTableTakesTheLastMultiplier) {
    testing_support::TestWorld world;
    engine::Transform& canvas =
        engine::ui::MakeCanvas(world.scene(), "Canvas", {1080, 1920}, 0.0f).transform();
    RewardSlider& reward = BuildRewardSlider(canvas, 0.0f);
    reward.rewardMultiplier = {2, 3};
    reward.slider->SetValue(4.5f);
    EXPECT_EQ(reward.RewardValue(), 3);
    reward.slider->SetValue(0.99f);
    EXPECT_EQ(reward.RewardValue(), 2);
}

TEST_F(LevelEndScreensTest, TheReviveCircleEmptiesLinearlyAndEndsTheLevelForGood) {
    game->GameOver(false);
    ASSERT_TRUE(Shown("Screen_LevelFailedwithRevive"));
    EXPECT_FALSE(
        Part<VelmoraSDKSlim::ExtendedButton>("Screen_LevelFailedwithRevive", "Revive Button").interactable());
    // The countdown lasts ten seconds, so five leave the circle half full. The 5.1 s that follow
    // go just past the end, where the revive offer gives way to the failure screen.
    world.StepSeconds(5.0);
    EXPECT_NEAR(CircleFill(), 0.5f, 0.01f);
    world.StepSeconds(5.1);
    EXPECT_FALSE(Shown("Screen_LevelFailedwithRevive"));
    EXPECT_TRUE(Shown("Screen_LevelFailed"));
    EXPECT_EQ(game->GameState, eGameState::GameOver);

    Part<engine::ui::Button>("Screen_LevelFailed", "Tap To Restart").Press();
    EXPECT_EQ(game->GameState, eGameState::Idle);
    EXPECT_FALSE(Shown("Screen_LevelFailed"));
}

TEST_F(LevelEndScreensTest, TheCountdownHoldsWhileTheVideoPlaysAndResumesWhenItFails) {
    ads->videoReady = true;
    game->GameOver(false);
    world.StepSeconds(2.0);
    Part<VelmoraSDKSlim::ExtendedButton>("Screen_LevelFailedwithRevive", "Revive Button").Press();
    EXPECT_EQ(ads->placement, "LevelFailedRevive_ReviveRV");
    // Two of the ten seconds have passed, so about 0.8 is left. The value is measured rather than
    // assumed, and the later checks compare against it.
    const float held = CircleFill();
    // Three times the length of the whole countdown, so one that kept running would have ended the
    // level.
    world.StepSeconds(30.0);
    EXPECT_FLOAT_EQ(CircleFill(), held);
    EXPECT_TRUE(Shown("Screen_LevelFailedwithRevive"));

    ads->closeWithFail();
    world.StepSeconds(1.0);
    // One second is a tenth of the countdown. It goes on from the held value, about 0.8 to 0.7,
    // and does not start again from full.
    EXPECT_NEAR(CircleFill(), held - 0.1f, 0.01f);
}

TEST_F(LevelEndScreensTest, AWatchedReviveVideoContinuesTheLevel) {
    ads->videoReady = true;
    game->GameOver(false);
    Part<VelmoraSDKSlim::ExtendedButton>("Screen_LevelFailedwithRevive", "Revive Button").Press();
    ads->closeWithSuccess();
    EXPECT_EQ(game->GameState, eGameState::Playing);
    EXPECT_EQ(game->CurrContinueAmount, 1);
    EXPECT_FALSE(Shown("Screen_LevelFailedwithRevive"));
    // Longer than the full ten seconds, so a countdown left running after the revive would show up
    // here.
    world.StepSeconds(12.0);
    EXPECT_FALSE(Shown("Screen_LevelFailed")) << "the stopped countdown never ends the level";
}

TEST_F(LevelEndScreensTest, NoThanksOnTheReviveOfferEndsTheLevelOnce) {
    game->GameOver(false);
    world.StepSeconds(2.1);
    NoThanks("Screen_LevelFailedwithRevive").Press();
    EXPECT_EQ(game->GameState, eGameState::GameOver);
    EXPECT_TRUE(Shown("Screen_LevelFailed"));
    EXPECT_FALSE(Shown("Screen_LevelFailedwithRevive"));
}

// The popup is built on the scene's canvas, which exists by then because the scene is a base
// class. No level is started, since the popup works without one.
class BriefcaseTest : public testing::Test, protected menu_test::MenuTestScene {
protected:
    BriefcaseTest() : briefcase(BuildBriefcasePopup(*canvas, nullptr)) {
        storage->SetCoinsAmount(kStartCoins);
    }
    Screen_Brieface& briefcase;
};

TEST_F(BriefcaseTest, WithoutAVideoThePopupNeitherOpensNorAsksForOne) {
    briefcase.ShowPopup();
    EXPECT_FALSE(briefcase.gameObject().activeSelf());
    // Calls the handler directly, past the closed popup, to show that it also checks for a ready
    // video.
    briefcase.VideoReward();
    EXPECT_EQ(ads->shows, 0);
}

// The catalogue opens the popup when the coins do not cover a fee, whether or not a video is ready.
TEST_F(BriefcaseTest, OpenedWithoutAVideoItExplainsAndOffersOnlyItsCloseButton) {
    for (const bool videoReady : {false, true}) {
        ads->videoReady = videoReady;
        // Activates the object directly because ShowPopup does not open it without a video. The
        // same popup serves both passes, so its texts and buttons must be set anew at each
        // opening.
        briefcase.gameObject().SetActive(true);
        world.Step();
        EXPECT_EQ(briefcase.btnVideo->gameObject().activeSelf(), videoReady);
        EXPECT_EQ(briefcase.txtCurrReward->gameObject().activeSelf(), videoReady);
        EXPECT_EQ(briefcase.txtOffer->text(),
                  videoReady ? Screen_Brieface::k_OfferText : Screen_Brieface::k_NoOfferText);
        EXPECT_EQ(briefcase.txtClose->text(), videoReady ? "No Thanks" : "OK");
        // Closing makes the next activation a real change, which the second pass needs for its
        // refresh.
        briefcase.Close();
    }
}

TEST_F(BriefcaseTest, AWatchedVideoPaysTheRewardAndAFailedOneLeavesThePopupOpen) {
    ads->videoReady = true;
    briefcase.ShowPopup();
    ASSERT_TRUE(briefcase.gameObject().activeSelf());
    EXPECT_EQ(briefcase.txtCurrReward->text(), "$200");

    briefcase.btnVideo->Press();
    EXPECT_EQ(ads->placement, "None");
    EXPECT_FALSE(briefcase.btnVideo->interactable());
    ads->closeWithFail();
    EXPECT_TRUE(briefcase.gameObject().activeSelf());
    EXPECT_EQ(storage->CoinsAmount(), kStartCoins);

    // The button is not pressed again: the fake runs the success handler from the one press above.
    // The reward is stored at once, with no frames stepped for flying coins.
    ads->closeWithSuccess();
    EXPECT_EQ(storage->CoinsAmount(), kStartCoins + 200);
    EXPECT_FALSE(briefcase.gameObject().activeSelf());
}

}  // namespace
