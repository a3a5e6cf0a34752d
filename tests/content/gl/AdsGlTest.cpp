/*
 * Plays the ad and consent flow in a real window and saves screenshots along the way. StartGame
 * opens the window and starts the game with its clients, with the region setting deciding whether
 * a consent form is shown first. The tests then step game time past each delay, click the
 * on-screen buttons and check the client's state between steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ads/AdClient.h"
#include "platform/ads/AdScreen.h"
#include "platform/consent/ConsentClient.h"
#include "platform/consent/ConsentDialog.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/core/storage/StorageManager.h"
#include "tests/content/gl/GameWithAds.h"
#include "tests/content/gl/OpenGlScreenTest.h"

namespace {

// The game scene in a window with the ad and consent clients in place, as the game starts them.
class AdsGlTest : public OpenGlScreenTest {
protected:
    AdsGlTest() : OpenGlScreenTest({.frameSeconds = 1.0 / 30.0, .isDebugBuild = false}) {}

    void StartGame(bool inRegion) {
        OpenWindow("ads");
        // A fatal failure inside OpenWindow ends only that call, so it has to be checked here
        // before going on.
        if (HasFatalFailure()) return;
        platform::consent::ConsentClientSettings consent;
        consent.inRegulatedRegion = inRegion;
        client = &testing_support::StartGameWithAds(world, {{"rewarded_video_seconds", 6.0}}, consent);
    }

    void TearDown() override {
        // This override replaces the base teardown, which therefore has to be called by hand.
        OpenGlScreenTest::TearDown();
        testing_support::RemoveAdStandIns(world);
    }

    void Click(const std::string& name) { testing_support::ClickOn(world, name); }

    // Null until StartGame has run; it points at the client that StartGameWithAds returns.
    platform::ads::AdClient* client = nullptr;
};

TEST_F(AdsGlTest, TheBannerThenAnInterstitialClosedByItsButtonAndARewardedVideoThatPays) {
    StartGame(false);
    world.StepSeconds(7.0);
    ASSERT_TRUE(client->VisibleBanner()) << "the consent flow started the ads and the banner loaded";
    VelmoraSDKSlim::AdsManager& ads = VelmoraSDKSlim::AdsManager::Instance();
    ASSERT_TRUE(ads.IsInterstitialLoaded());
    ads.ShowInterstitial();
    world.StepSeconds(2.0);  // the countdown preview, then the ad
    ASSERT_TRUE(client->FullScreenShowing());
    EXPECT_TRUE(Screenshot("ad-interstitial.png"));
    world.StepSeconds(5.0);
    Click(platform::ads::AdScreen::kCloseButtonName);
    world.StepSeconds(0.5);
    EXPECT_FALSE(client->FullScreenShowing());
    // Counted once the ad has been closed, from a fresh total of zero.
    EXPECT_EQ(VelmoraSDKSlim::StorageManager::Instance().TotalInterstitialsWatched(), 1);

    world.StepSeconds(3.0);
    ASSERT_TRUE(ads.IsRewardVideoLoaded());
    bool rewarded = false;
    ads.ShowRewardVideo([&] { rewarded = true; }, [] {});
    world.StepSeconds(3.0);
    EXPECT_TRUE(Screenshot("ad-rewarded.png"));
    // With the 3 seconds before the screenshot this makes 7, past the 6-second video set in
    // StartGame, so the reward is earned before the click closes the ad.
    world.StepSeconds(4.0);
    Click(platform::ads::AdScreen::kCloseButtonName);
    world.StepSeconds(0.5);
    EXPECT_TRUE(rewarded);
    EXPECT_TRUE(Screenshot("ad-banner.png"));
}

TEST_F(AdsGlTest, InsideTheRegionTheConsentFormComesFirst) {
    StartGame(true);
    world.StepSeconds(4.0);
    const engine::Transform* dialog = world.FindInActiveScene(platform::consent::ConsentDialog::kDialogName);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->gameObject().activeInHierarchy());
    // No banner may appear while the form is still unanswered.
    EXPECT_FALSE(client->VisibleBanner());
    EXPECT_TRUE(Screenshot("consent-form.png"));
}

}  // namespace
