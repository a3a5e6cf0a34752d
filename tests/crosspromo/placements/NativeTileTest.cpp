/*
 * Covers two video placements that sit in a scene without an overlay. The native tile asks the
 * service for an app, keeps its holder hidden until the video is ready, reports the showing, and
 * on a tap opens the store and moves on to the next app. The fixed clip needs no service and only
 * puts its player's picture on a surface. Both are assembled on an inactive object and activated
 * last.
 */
#include <gtest/gtest.h>

#include "crosspromo/placements/SetNativeAd.h"
#include "crosspromo/placements/SetNativeVideo.h"
#include "tests/crosspromo/placements/PlacementsFixture.h"

namespace {

using VelmoraSDKSlim::SetNativeAd;

// The tile as a scene lays it out: its video player, and the holder it shows once a video is ready.
SetNativeAd& MakeTile(testing_support::PlacementsFixture& game) {
    engine::GameObject& object = game.world().Create("Native Ad");
    // The object stays inactive while it is wired, so the tile does not come to life before its
    // player and holder are set.
    object.SetActive(false);
    auto& tile = object.AddComponent<SetNativeAd>();
    tile.videoPlayer = &object.AddComponent<engine::video::VideoPlayer>();
    tile.adHolder = &game.world().Create("Ad Holder", &object.transform());
    object.SetActive(true);
    return tile;
}

// The tile streams the rotation's next app once the service has its catalogue, reports it, and a tap opens
// the app's attributed store link and moves the tile on to the next app.
TEST(NativeTileTest, ShowsTheRotationsAppOnceReadyAndATapOpensItsStoreAndMovesOn) {
    testing_support::PlacementsFixture game;
    game.AddService();
    ASSERT_TRUE(game.world().StepUntil([&] { return game.service->CanAdsShow(); }));

    SetNativeAd& tile = MakeTile(game);
    engine::GameObject& holder = *tile.adHolder;
    EXPECT_FALSE(holder.activeSelf()) << "hidden until its video is ready";
    ASSERT_TRUE(game.world().StepUntil([&] { return holder.activeSelf(); }));
    // The assertion stops the test here if no app is held, because the lines below dereference it.
    ASSERT_TRUE(tile.ad_);
    EXPECT_EQ(tile.ad_->label, "Brick Fall");
    EXPECT_TRUE(tile.ad_->videoURL.starts_with("file://")) << "streamed from the content tree";
    EXPECT_TRUE(tile.videoPlayer->isPlaying());
    EXPECT_EQ(tile.productLink, "https://play.google.com/store/apps/details?id=com.velmora.brickfall");
    // The campaign is built before the tap, as the tap replaces the app it is read from. It joins
    // kind and number, so creative 2 would give VideoNative2.
    const std::string campaign = "VideoNative" + std::to_string(tile.ad_->creativeIndex);
    ASSERT_EQ(game.analytics->events.size(), 1u);
    EXPECT_EQ(game.analytics->events[0],
              std::make_tuple(campaign, std::string("Show"), std::string("Brick_Fall")));
    EXPECT_EQ(game.AppsFlyerCalls("recordCrossPromoteImpression").at(0)["args"]["parameters"]["custom_param"],
              "VideoNative");

    tile.OpenLink();
    // The holder disappears at once with the tap and returns only when the next app's video is
    // ready, so the old picture never stands beside the new app.
    EXPECT_FALSE(holder.activeSelf());
    // At least two, not exactly two: the next app reports its own showing too, and the test does
    // not depend on when. The click is found by its position right after the first showing.
    ASSERT_GE(game.analytics->events.size(), 2u);
    EXPECT_EQ(game.analytics->events[1],
              std::make_tuple(campaign, std::string("Click"), std::string("Brick_Fall")));
    ASSERT_TRUE(game.world().StepUntil([&] { return holder.activeSelf(); }));
    EXPECT_EQ(tile.ad_->label, "Tiny Farm") << "the next app of the rotation";
    ASSERT_EQ(game.world().openedUrls().size(), 1u);
    // The tile holds Tiny Farm by now, yet the opened link must be for Brick Fall, the app shown
    // when the tap came.
    EXPECT_TRUE(game.world().openedUrls()[0].starts_with("https://app.appsflyer.com/com.velmora.brickfall?"));
    EXPECT_EQ(game.AppsFlyerCalls("attributeAndOpenStore").at(0)["args"]["parameters"]["custom_para"],
              "VideoNative");
}

TEST(NativeTileTest, ATileAskingAServiceWithoutItsCatalogueShowsNothing) {
    testing_support::PlacementsFixture game;
    // This must come after the fixture's constructor, which sets the name to Lockup, and before
    // AddService. The fixture's destructor restores the settings for later tests.
    kiv::KIV_Settings_Data::Instance()->gameName = "";  // the service never gets its catalogue
    game.AddService();
    SetNativeAd& tile = MakeTile(game);
    engine::GameObject& holder = *tile.adHolder;
    // A full second passes so that a late start would be noticed too.
    game.world().StepSeconds(1.0);
    EXPECT_FALSE(holder.activeSelf());
    EXPECT_FALSE(tile.ad_);
    EXPECT_TRUE(game.world().logs().Contains("KIV SDK Not Initialized"));
}

TEST(NativeVideoTest, AFixedClipShowsOnItsSurfaceOncePrepared) {
    testing_support::TestWorld world;
    engine::GameObject& object = world.Create("Clip");
    object.SetActive(false);
    auto& clip = object.AddComponent<SetNativeVideo>();
    clip.videoplayer = &object.AddComponent<engine::video::VideoPlayer>();
    // The clip's address is fixed on the player before activation and comes from the assets
    // folder, with no rotation or download involved.
    clip.videoplayer->SetUrl(
        (world.engine().resources().AssetsRoot() / "crosspromo/KIV/VideoNative/RoadRush.mp4").string());
    engine::GameObject& surface = engine::ui::CreateElement(world.scene(), "Surface").gameObject();
    clip.rawImage = &surface.AddComponent<engine::ui::RawImage>();
    object.SetActive(true);
    world.StepSeconds(1.1);
    // Addresses are compared: the surface must show the player's own texture and not a copy. The
    // picture's width is checked only after preparation, when the video's size is known.
    EXPECT_EQ(clip.rawImage->texture(), &clip.videoplayer->texture());
    ASSERT_TRUE(world.StepUntil([&] { return clip.videoplayer->isPrepared(); }));
    EXPECT_EQ(clip.videoplayer->texture().width(), 320);
}

}  // namespace
