/*
 * Follows the full-screen video ad through its life, and checks that it stays silent when there is
 * nothing to show. The main test is one long sequence in which each stage needs the one before:
 * prepare, arm, show, end panel, install, close, prepare the next. Along the way it watches what
 * the ad changes outside itself, namely sound, haptics, analytics, AppsFlyer records and opened
 * links. The second test repeats the requests with no service and with one that has no catalogue.
 */
#include <gtest/gtest.h>

#include "crosspromo/placements/VideoInterstitial.h"
#include "tests/crosspromo/placements/PlacementsFixture.h"

namespace {

using VelmoraSDKSlim::VideoInterstitial;

class VideoInterstitialTest : public ::testing::Test {
protected:
    // The overlay as the game scene has it, without its pictures and texts.
    VideoInterstitial& AddOverlay() {
        engine::GameObject& overlay =
            engine::ui::CreateElement(game.world().scene(), "VideoInterstitial").gameObject();
        group = &overlay.AddComponent<engine::ui::CanvasGroup>();
        // The overlay starts hidden, so a later check that it is shown can only pass through the
        // interstitial's own doing.
        SetOverlayShown(*group, false);
        player = &overlay.AddComponent<engine::video::VideoPlayer>();
        animation = &game.AddAnimation(overlay, true);
        auto& interstitial = overlay.AddComponent<VideoInterstitial>();
        interstitial.canvasGroup = group;
        interstitial.videoPlayer = player;
        interstitial.anim = animation->animator;
        // The end panel of the animation and the interstitial's popUp are the same object, so the
        // test can read its state through either.
        interstitial.popUp = animation->endPanel;
        return interstitial;
    }

    // Steps until the interstitial holds a prepared video other than `previous`.
    bool PreparedOtherThan(VideoInterstitial& interstitial, const std::string& previous) {
        // The app is tested before its address is read, since the interstitial may hold none.
        // Being prepared is not enough by itself: right after closing, the player may still hold
        // the previous video.
        return game.world().StepUntil([&] {
            return interstitial.ad_ && interstitial.ad_->videoURL != previous && player->isPrepared();
        });
    }

    testing_support::PlacementsFixture game;
    engine::ui::CanvasGroup* group = nullptr;
    engine::video::VideoPlayer* player = nullptr;
    PromoPanelAnimation* animation = nullptr;
};

// The whole life of the interstitial: prepared 10 s after the start, armed by the first request, shown by the
// second with its reports, played to its end panel, installed through AppsFlyer's link and closed, after
// which the game's sound comes back and the next app of the rotation is prepared at once.
TEST_F(VideoInterstitialTest, ArmedByTheFirstRequestShownByTheSecondAndClosedIntoTheNext) {
    game.AddService();
    VideoInterstitial& interstitial = AddOverlay();
    // Music is muted beforehand so that the check after closing proves a change. Had it started
    // unmuted, that check would pass even if closing did nothing.
    game.storage->SetIsMusicMuted(true);  // the player's own choice, before the ad
    // Half a second is left before the 10 s mark, so the check does not sit on the boundary.
    game.world().StepSeconds(9.5);
    EXPECT_FALSE(interstitial.ad_) << "nothing is asked for in the first 10 s";
    ASSERT_TRUE(PreparedOtherThan(interstitial, ""));
    EXPECT_TRUE(interstitial.ad_->videoURL.ends_with("VideoInterstitial1.mp4")) << interstitial.ad_->videoURL;
    EXPECT_EQ(interstitial.ad_->label, "Brick Fall") << "the first app of the creative group after this game";
    // The video is ready but the ad has not been shown, and the animator still rests in its
    // loading state.
    EXPECT_EQ(animation->animator->GetCurrentStateName(0), PromoPanelAnimation::Loading);

    interstitial.ShowVideoInterstitial();
    game.world().Step();
    EXPECT_FALSE(IsOverlayShown(*group)) << "the first request of a run only arms";
    // Arming must leave no trace in the reports, or impressions would be counted for an ad nobody
    // saw.
    EXPECT_TRUE(game.analytics->events.empty());

    interstitial.ShowVideoInterstitial();
    game.world().Step();
    ASSERT_TRUE(IsOverlayShown(*group));
    // While shown, the overlay has to take the touches, or they would reach the game beneath it.
    EXPECT_TRUE(group->blocksRaycasts());
    // Haptics and sound effects are switched off for the length of the ad; both are checked again
    // after closing.
    EXPECT_FALSE(VelmoraSDKSlim::Managers::Instance().IsHapticEnabled);
    EXPECT_TRUE(game.storage->IsSFXMuted());
    const std::string campaign = "VideoInterstitial" + std::to_string(interstitial.ad_->creativeIndex);
    // Exactly one event means that the arming request and the showing one together gave a single
    // report. The impression count below makes the same demand of AppsFlyer.
    ASSERT_EQ(game.analytics->events.size(), 1u);
    EXPECT_EQ(game.analytics->events[0],
              std::make_tuple(campaign, std::string("Show"), std::string("Brick_Fall")));
    const auto impressions = game.AppsFlyerCalls("recordCrossPromoteImpression");
    ASSERT_EQ(impressions.size(), 1u);
    EXPECT_EQ(impressions[0]["args"]["app_id"], "com.velmora.brickfall");
    EXPECT_EQ(impressions[0]["args"]["campaign"], campaign);
    EXPECT_EQ(impressions[0]["args"]["parameters"]["custom_param"], "VideoInterstitial");

    // The panel is not opened by the test; it appears by itself once the video has played.
    ASSERT_TRUE(game.world().StepUntil([&] { return interstitial.popUp->activeSelf(); }));
    EXPECT_TRUE(player->isPlaying() || player->frame() > 0) << "the end panel follows the played video";
    EXPECT_EQ(animation->animator->GetCurrentStateName(0), PromoPanelAnimation::Panel);

    interstitial.OpenLink();
    game.world().StepSeconds(0.5);
    ASSERT_EQ(game.world().openedUrls().size(), 1u);
    // The link carries the same campaign text as the analytics event, for example
    // c=VideoInterstitial1 for creative 1, so both reports can be matched.
    EXPECT_TRUE(game.world().openedUrls()[0].starts_with(
        "https://app.appsflyer.com/com.velmora.brickfall?pid=af_cross_promotion&c=" + campaign))
        << game.world().openedUrls()[0];
    EXPECT_EQ(game.AppsFlyerCalls("attributeAndOpenStore")[0]["args"]["parameters"]["custom_para"],
              "VideoInterstitial");
    EXPECT_EQ(game.analytics->events.back(),
              std::make_tuple(campaign, std::string("Click"), std::string("Brick_Fall")));

    // The address is copied before closing because CloseAd lets the interstitial move on to
    // another app.
    const std::string shown = interstitial.ad_->videoURL;
    interstitial.CloseAd();
    game.world().Step();
    EXPECT_FALSE(IsOverlayShown(*group));
    EXPECT_FALSE(interstitial.popUp->activeSelf());
    EXPECT_FALSE(game.storage->IsMusicMuted()) << "closing unmutes whatever the player had chosen";
    EXPECT_FALSE(game.storage->IsSFXMuted());
    EXPECT_TRUE(VelmoraSDKSlim::Managers::Instance().IsHapticEnabled);
    // No new 10 s wait is checked here. Passing the old address makes the wait hold out for a
    // different video, as the old one would satisfy it at once.
    ASSERT_TRUE(PreparedOtherThan(interstitial, shown));
    EXPECT_TRUE(interstitial.ad_->videoURL.ends_with("VideoInterstitial0.mp4")) << interstitial.ad_->videoURL;
    EXPECT_EQ(interstitial.ad_->label, "Tiny Farm") << "the rotation moved on";
}

// Without a service that has its catalogue there is nothing to prepare, and requests show nothing.
TEST(VideoInterstitialWithoutServiceTest, NothingIsPreparedAndNothingShows) {
    for (const bool withService : {false, true}) {
        SCOPED_TRACE(withService ? "a service whose game has no name" : "no service");
        // Each round builds its own fixture, so the settings changed in one are restored before
        // the next begins.
        testing_support::PlacementsFixture fresh;
        kiv::KIV_Settings_Data& settings = *kiv::KIV_Settings_Data::Instance();
        // The name is changed between the fixture's construction and AddService, so the service
        // starts with it.
        if (withService) settings.gameName = "";
        fresh.AddService(withService);
        engine::GameObject& overlay =
            engine::ui::CreateElement(fresh.world().scene(), "Overlay").gameObject();
        auto& shade = overlay.AddComponent<engine::ui::CanvasGroup>();
        SetOverlayShown(shade, false);
        // Only the canvas group and the player are wired. The animator and end panel stay unset
        // throughout this case.
        auto& interstitial = overlay.AddComponent<VideoInterstitial>();
        interstitial.canvasGroup = &shade;
        interstitial.videoPlayer = &overlay.AddComponent<engine::video::VideoPlayer>();
        // Twelve seconds is past the 10 s delay before the first preparation, so an empty result
        // is not just one that came too early.
        fresh.world().StepSeconds(12.0);
        interstitial.ShowVideoInterstitial();
        // Two requests are needed, since the first of a run only arms and would show nothing in
        // any case.
        interstitial.ShowVideoInterstitial();
        fresh.world().Step();
        EXPECT_FALSE(interstitial.ad_);
        EXPECT_FALSE(IsOverlayShown(shade));
        EXPECT_TRUE(fresh.analytics->events.empty());
        EXPECT_TRUE(fresh.AppsFlyerCalls("recordCrossPromoteImpression").empty());
    }
}

}  // namespace
