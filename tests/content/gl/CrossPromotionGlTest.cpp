/*
 * Follows the studio's own promotions through one run of the game: the native tile, the promo
 * video with its end panel, and the more-games panel. The ad network is set never to fill, which
 * leaves interstitial requests to the promo video. Content arrives over several frames, so each
 * stage waits for its data to be ready before it clicks or takes a screenshot. The stages share
 * one running game and depend on their order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "crosspromo/placements/MG_Manager.h"
#include "crosspromo/placements/MoreGame.h"
#include "crosspromo/placements/OverlayVisibility.h"
#include "crosspromo/placements/SetNativeAd.h"
#include "crosspromo/placements/VideoInterstitial.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/menus/manager/MenuManager.h"
#include "tests/content/gl/GameWithAds.h"
#include "tests/content/gl/OpenGlScreenTest.h"

namespace {

// The game scene in a window, with an ad network that never fills, so that the studio's own promo video
// stands in for the interstitials; the native tile and the more-games panel come from the sample catalogue.
class CrossPromotionGlTest : public OpenGlScreenTest {
protected:
    CrossPromotionGlTest() : OpenGlScreenTest({.frameSeconds = 1.0 / 30.0, .isDebugBuild = false}) {}

    void StartGame() {
        OpenWindow("cross-promotion");
        if (HasFatalFailure()) return;
        // A fill rate of 0 means that no network ad is ever available to take the video's place.
        testing_support::StartGameWithAds(world, {{"fill_rate", 0.0}});
    }

    void TearDown() override {
        OpenGlScreenTest::TearDown();
        testing_support::RemoveAdStandIns(world);
    }

    void Click(const std::string& name) { testing_support::ClickOn(world, name); }
};

TEST_F(CrossPromotionGlTest, TheNativeTileThePromoVideoWithItsEndPanelAndTheMoreGamesPanel) {
    StartGame();
    if (HasFatalFailure()) return;
    auto* native = world.engine().scenes().FindObjectOfType<VelmoraSDKSlim::SetNativeAd>(true);
    ASSERT_NE(native, nullptr);
    ASSERT_TRUE(world.StepUntil([&] { return native->adHolder && native->adHolder->activeInHierarchy(); }));
    world.StepSeconds(5.0);  // the studio's splash fades off the town
    EXPECT_TRUE(Screenshot("crosspromo-native-tile.png"));

    auto& interstitial = VelmoraSDKSlim::VideoInterstitial::Instance();
    VelmoraSDKSlim::AdsManager& ads = VelmoraSDKSlim::AdsManager::Instance();
    // Three things must be ready before the first request: the ads manager, the promotion picked
    // for the interstitial, and its prepared video. The requests below are made back to back with
    // no frame between them, so nothing could finish loading in the meantime.
    ASSERT_TRUE(world.StepUntil(
        [&] { return ads.IsInit() && interstitial.ad_ && interstitial.videoPlayer->isPrepared(); }));
    ads.ShowInterstitial();
    EXPECT_FALSE(IsOverlayShown(*interstitial.canvasGroup)) << "the first request of the run arms the video";
    ads.ShowInterstitial();
    ASSERT_TRUE(IsOverlayShown(*interstitial.canvasGroup));
    world.StepSeconds(3.0);
    EXPECT_TRUE(Screenshot("crosspromo-interstitial.png"));
    // The end panel opens without a click as the video runs on, so the test waits for it rather
    // than for a fixed time.
    ASSERT_TRUE(world.StepUntil([&] { return interstitial.popUp->activeSelf(); }));
    world.StepSeconds(0.5);
    EXPECT_TRUE(Screenshot("crosspromo-end-panel.png"));
    Click("Promo Close Button");
    world.Step(2);
    EXPECT_FALSE(IsOverlayShown(*interstitial.canvasGroup));

    // The More Games button is clicked from the settings screen, so that screen is opened first.
    VelmoraSDKSlim::MenuManagerV1::MenuManager::Instance().OpenMenuScreen("Screen_Settings");
    world.Step(2);
    MG_Manager& panel = MG_Manager::Instance();
    // The panel's content must be held locally before it is opened, or the screenshot could catch
    // it unfilled.
    ASSERT_TRUE(world.StepUntil([&] { return panel.iscashed; }));
    world.StepSeconds(0.5);
    Click("More Games Button");
    world.Step(2);
    ASSERT_TRUE(IsOverlayShown(*panel.canvasGroup));
    // Leaves the panel time to settle before the picture is taken.
    world.StepSeconds(1.5);
    EXPECT_TRUE(Screenshot("crosspromo-more-games.png"));
    Click("More Games Close Button");
    world.Step(2);
    EXPECT_FALSE(IsOverlayShown(*panel.canvasGroup));
}

}  // namespace
