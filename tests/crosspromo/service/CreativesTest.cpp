/*
 * Checks how a started service prepares ads: which app is next, which of its creatives is drawn,
 * what gets downloaded and what the caller receives. Native videos reach the handler during the
 * call, interstitials and custom icons arrive after the world has been stepped, and more-games ads
 * are taken from a cache that the service fills. The rotation indexes live in the engine's
 * preferences, so tests set them to choose the next app and read them to see that a turn was used.
 * Server faults and replaced files are put in place before the service starts.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "crosspromo/service/KIV_Settings.h"
#include "tests/crosspromo/support/CrossPromotionWorld.h"

namespace {

using kiv::Ad_Details_Loaded;
using kiv::AdStatus;
using kiv::CreativeType;
using testing_support::CrossPromotionWorld;
using Fault = testing_support::LoopbackContentServer::Fault;

// Binary mode keeps the bytes unchanged for an exact comparison. A file that cannot be opened
// gives an empty string, so a comparison with real content fails instead of stopping the test run.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Collects what a service hands over.
struct Received {
    std::vector<Ad_Details_Loaded> ads;
    // The callback keeps a pointer to this object, so the object must stay in place and alive
    // until the last ad has arrived.
    kiv::OnAdCached Handler() {
        return [this](Ad_Details_Loaded ad) { ads.push_back(std::move(ad)); };
    }
};

class CreativesTest : public ::testing::Test {
protected:
    // Uses EXPECT because an ASSERT returns without a value, which a function returning a
    // reference does not allow.
    kiv::KIV_Settings& StartedService() {
        kiv::KIV_Settings& service = promo.AddStartedService();
        EXPECT_TRUE(service.isInitialized);
        return service;
    }
    std::string Base() const { return promo.server.BaseUrl(); }
    // Reads a rotation index as it is stored, without going through the service.
    int Stored(std::string_view key) { return promo.world.engine().prefs().GetInt(key); }

    CrossPromotionWorld promo;
    Received received;
};

TEST_F(CreativesTest, NativeVideosWalkTheGroupAndTheRotationOutlivesTheService) {
    // A rotation index beyond the list, as a longer list of an earlier run leaves it, starts again at 0.
    promo.world.engine().prefs().SetInt("lastNativeVideoLoaded", 7);
    kiv::KIV_Settings& service = StartedService();
    // The stored 7 lies past the end of the three apps, so this request uses index 0, BrickFall,
    // and stores 1 for the next one.
    service.GetAdDetails(CreativeType::VideoNative, received.Handler());
    ASSERT_EQ(received.ads.size(), 1u) << "a native video needs no download";
    EXPECT_EQ(received.ads[0].name, "BrickFall");
    EXPECT_EQ(Stored("lastNativeVideoLoaded"), 1);

    service.GetAdDetails(CreativeType::VideoNative, received.Handler());
    // A new service, as on the next launch, goes on where the last one stopped.
    service.gameObject().SetActive(false);
    kiv::KIV_Settings& next = StartedService();
    next.GetAdDetails(CreativeType::VideoNative, received.Handler());
    next.GetAdDetails(CreativeType::VideoNative, received.Handler());
    std::vector<std::string> names;
    for (const Ad_Details_Loaded& ad : received.ads)
        names.push_back(ad.name);
    // The first two names come from the first service and the last two from the second. The third
    // request uses up the list, so the fourth wraps round to BrickFall and leaves 1 stored again.
    EXPECT_EQ(names, (std::vector<std::string>{"BrickFall", "TinyFarm", "RoadRush", "BrickFall"}));
    EXPECT_EQ(Stored("lastNativeVideoLoaded"), 1);
    EXPECT_EQ(Stored("lastTargetADLoaded"), 0) << "each placement kind has a rotation of its own";

    // A damaged store's negative index starts again at 0 too.
    promo.world.engine().prefs().SetInt("lastNativeVideoLoaded", -3);
    next.GetAdDetails(CreativeType::VideoNative, received.Handler());
    EXPECT_EQ(received.ads.back().name, "BrickFall");
    EXPECT_EQ(Stored("lastNativeVideoLoaded"), 1);
}

TEST_F(CreativesTest, ANativeVideoRecordPointsAtTheServerAndTheStorePage) {
    // Index 1 selects the second app of the group, TinyFarm.
    promo.world.engine().prefs().SetInt("lastNativeVideoLoaded", 1);
    kiv::KIV_Settings& service = StartedService();
    service.GetAdDetails(CreativeType::VideoNative, received.Handler());
    ASSERT_EQ(received.ads.size(), 1u);
    const Ad_Details_Loaded& ad = received.ads[0];
    EXPECT_EQ(ad.label, "Tiny Farm");
    EXPECT_EQ(ad.name, "TinyFarm");
    EXPECT_EQ(ad.appURL, "https://play.google.com/store/apps/details?id=com.velmora.tinyfarm");
    // Creative 0, the only one of an app with one creative, has no number.
    EXPECT_EQ(ad.creativeIndex, 0);
    EXPECT_EQ(ad.videoURL, Base() + "VideoNative/TinyFarm.mp4");
    EXPECT_EQ(ad.creativeType, CreativeType::VideoNative);
    EXPECT_EQ(ad.adStatus, AdStatus::Loaded);
    // No icon is fetched for a native video, so the record arrives without a texture.
    EXPECT_FALSE(ad.texture);
}

// The name of creative 1 ends in 1, while creative 0 has no number, so the two videos are
// BrickFall.mp4 and BrickFall1.mp4.
TEST_F(CreativesTest, TheCreativeIsDrawnAtRandomAndNumberedFromOne) {
    kiv::KIV_Settings& service = StartedService();
    std::set<std::string> videos;
    // If both creatives are equally likely, the chance that 40 draws show just one of them is 2 in
    // 2 to the power 40, so the test does not depend on luck in practice.
    for (int draw = 0; draw < 40; ++draw) {
        // Each request moves the rotation on. Putting it back to 0 keeps every draw on BrickFall,
        // the app with two creatives.
        promo.world.engine().prefs().SetInt("lastNativeVideoLoaded", 0);
        service.GetAdDetails(CreativeType::VideoNative, received.Handler());
    }
    for (const Ad_Details_Loaded& ad : received.ads) {
        videos.insert(ad.videoURL);
        EXPECT_TRUE(ad.creativeIndex == 0 || ad.creativeIndex == 1) << ad.creativeIndex;
    }
    EXPECT_EQ(videos, (std::set<std::string>{Base() + "VideoNative/BrickFall.mp4",
                                             Base() + "VideoNative/BrickFall1.mp4"}));
}

TEST_F(CreativesTest, NothingIsPreparedBeforeTheStartUpCompletes) {
    // This is the last file of the start-up, so the service gets as far as it can without becoming
    // initialized.
    promo.server.Inject("AppsData/AppsList.txt", Fault::NotFound);
    kiv::KIV_Settings& service = promo.AddStartedService();
    ASSERT_FALSE(service.isInitialized);
    service.GetAdDetails(CreativeType::VideoNative, received.Handler());
    service.GetAdDetails(CreativeType::VideoInterstitial, received.Handler());
    // The steps give a download that was wrongly begun the time to hand something over.
    promo.world.Step(5);
    EXPECT_TRUE(received.ads.empty());
    EXPECT_TRUE(promo.world.logs().Contains("KIV SDK Not Initialized"));
    // The functions that return a value have no handler to leave uncalled, so they answer with an
    // empty optional or an empty string.
    EXPECT_EQ(service.GetAdDetailsMG(CreativeType::VideoMoreGames), std::nullopt);
    EXPECT_EQ(service.GetRateGameLink(), "");
    EXPECT_FALSE(service.GetRemoteSettings().has_value()) << "no local file of an earlier run either";
    EXPECT_TRUE(promo.world.logs().Contains("KIV SDK not initialize"));
}

// Two interstitials in a row take the two local files in turn, so the first one's file is still there while
// the second is prepared.
TEST_F(CreativesTest, InterstitialVideosAlternateBetweenTwoLocalFiles) {
    kiv::KIV_Settings& service = StartedService();
    const std::filesystem::path data = promo.world.dataDirectory();
    service.GetAdDetails(CreativeType::VideoInterstitial, received.Handler());
    // The status changes during the call itself, which is how the next request can tell that a
    // download is under way.
    EXPECT_EQ(service.intAdStatus, AdStatus::Loading);
    // One download at a time: a second request meanwhile does nothing and calls nothing.
    service.GetAdDetails(CreativeType::VideoInterstitial, received.Handler());
    ASSERT_TRUE(promo.world.StepUntil([&] { return !received.ads.empty(); }));
    // The extra steps would bring out a second ad if the repeated request had been queued.
    promo.world.Step(5);
    ASSERT_EQ(received.ads.size(), 1u);
    EXPECT_EQ(service.intAdStatus, AdStatus::Loaded);
    // Two requests were made, but the index moved by one: the ignored request uses no turn.
    EXPECT_EQ(Stored("lastTargetADLoaded"), 1);

    const Ad_Details_Loaded first = received.ads[0];
    EXPECT_EQ(first.adStatus, AdStatus::Loaded);
    EXPECT_EQ(first.name, "BrickFall");
    // The alternation starts at file 1, and the second interstitial takes file 0.
    EXPECT_EQ(first.videoURL, (data / "VideoInterstitial1.mp4").string());
    ASSERT_TRUE(first.texture);
    EXPECT_EQ(first.texture->width(), 16) << "the interstitial shows the small icon";
    // The creative is drawn at random, so the expected server file has to be worked out from the
    // index in the record.
    const std::string stem = first.creativeIndex == 0 ? "BrickFall" : "BrickFall1";
    // The expected bytes are asked for by server path, so the comparison shows which video ended
    // up in the local file.
    EXPECT_EQ(ReadFile(first.videoURL),
              testing_support::LoopbackContentServer::VideoBytes("VideoInterstitial/" + stem + ".mp4"));

    service.GetAdDetails(CreativeType::VideoInterstitial, received.Handler());
    ASSERT_TRUE(promo.world.StepUntil([&] { return received.ads.size() == 2; }));
    const Ad_Details_Loaded& second = received.ads[1];
    EXPECT_EQ(second.name, "TinyFarm");
    EXPECT_EQ(second.videoURL, (data / "VideoInterstitial0.mp4").string());
    EXPECT_EQ(ReadFile(second.videoURL),
              testing_support::LoopbackContentServer::VideoBytes("VideoInterstitial/TinyFarm.mp4"));
    // Read again after the second download has finished, since that is the moment when a shared
    // file would have been overwritten.
    EXPECT_EQ(ReadFile(first.videoURL),
              testing_support::LoopbackContentServer::VideoBytes("VideoInterstitial/" + stem + ".mp4"))
        << "the first interstitial's file is untouched";
    EXPECT_FALSE(std::filesystem::exists(data / "VideoInterstitialTemp.mp4")) << "the download was moved";
}

// Disabling the service stops an interstitial download; once enabled again it prepares interstitials again.
TEST_F(CreativesTest, AStoppedInterstitialDownloadDoesNotBlockTheNextOne) {
    // Either creative of BrickFall may be drawn, so both have to be slow for the download to be
    // still running when the service is disabled.
    promo.server.Inject("VideoInterstitial/BrickFall.mp4", Fault::Slow);
    promo.server.Inject("VideoInterstitial/BrickFall1.mp4", Fault::Slow);
    kiv::KIV_Settings& service = StartedService();
    service.GetAdDetails(CreativeType::VideoInterstitial, received.Handler());
    promo.world.Step();
    service.gameObject().SetActive(false);
    service.gameObject().SetActive(true);
    // Enabling starts the start-up again, and requests made before it ends would prepare nothing.
    ASSERT_TRUE(promo.world.StepUntil([&] { return service.isInitialized; }));
    service.GetAdDetails(CreativeType::VideoInterstitial, received.Handler());
    ASSERT_TRUE(promo.world.StepUntil([&] { return !received.ads.empty(); }));
    EXPECT_EQ(received.ads.size(), 1u) << "the stopped download hands nothing over";
    // BrickFall's turn was used when its download was requested, not when it finished, so the next
    // request goes to TinyFarm.
    EXPECT_EQ(received.ads[0].name, "TinyFarm");
    EXPECT_EQ(received.ads[0].adStatus, AdStatus::Loaded);
}

// A failed download hands over a failed record and moves no file; the next success takes the file the
// failure would have taken.
TEST(CreativeFailuresTest, AFailedInterstitialIsHandedOverAndMovesNoFile) {
    struct Case {
        std::string path;
        // Without a fault, the body below replaces the file at the path.
        std::optional<Fault> fault;
        std::string body;
        AdStatus status;
        std::string error;  // the service's last error text afterwards
    };
    // AppsList is the text that a successful start-up leaves in error_. Rows that expect it state
    // that the interstitial did not write an error there: a failed video shows just in the status,
    // while a failed icon also sets the text.
    const std::vector<Case> cases = {
        {"VideoInterstitial/TinyFarm.mp4", Fault::NotFound, "", AdStatus::FailedToLoad, "AppsList"},
        {"VideoInterstitial/TinyFarm.mp4", Fault::CutShort, "", AdStatus::FailedToLoad, "AppsList"},
        {"VideoInterstitial/TinyFarm.mp4", Fault::Oversized, "", AdStatus::FailedToLoad, "AppsList"},
        {"IconS/TinyFarm.jpg", Fault::ServerError, "", AdStatus::FailedToLoad,
         "Could not download creative HTTP status 500"},
        {"IconS/TinyFarm.jpg", std::nullopt, "<html>not a picture</html>", AdStatus::FailedToLoad,
         "Texture is null"},
        // The video is only downloaded here; playing it is where a file that is not a video shows.
        {"VideoInterstitial/TinyFarm.mp4", std::nullopt, "<html>not a video</html>", AdStatus::Loaded,
         "AppsList"},
    };
    for (const Case& c : cases) {
        CrossPromotionWorld promo;
        // Index 1 selects TinyFarm, which has a single creative, so the path in the table is
        // certain to be the one requested.
        promo.world.engine().prefs().SetInt("lastTargetADLoaded", 1);
        if (c.fault) {
            promo.server.Inject(c.path, *c.fault);
        } else {
            promo.server.Serve(c.path, c.body);
        }
        kiv::KIV_Settings& service = promo.AddStartedService();
        Received got;
        service.GetAdDetails(CreativeType::VideoInterstitial, got.Handler());
        ASSERT_TRUE(promo.world.StepUntil([&] { return !got.ads.empty(); })) << c.path;
        const Ad_Details_Loaded& ad = got.ads[0];
        EXPECT_EQ(ad.adStatus, c.status) << c.path;
        EXPECT_EQ(service.error_, c.error) << c.path;
        // Loaded here means that no download is running any more, so the next request is accepted.
        // The outcome of the ad itself is in the record's adStatus.
        EXPECT_EQ(service.intAdStatus, AdStatus::Loaded) << "the download ended, either way";
        const std::filesystem::path playable = promo.world.dataDirectory() / "VideoInterstitial1.mp4";
        if (c.status == AdStatus::FailedToLoad) {
            EXPECT_FALSE(std::filesystem::exists(playable)) << c.path;
            EXPECT_FALSE(ad.texture) << c.path;
            const std::vector<std::string> requested = promo.server.Requested();
            if (c.path.ends_with(".mp4")) {
                // The video is fetched before the icon, so after a failed video its path must
                // still be the last one requested.
                EXPECT_EQ(requested.back(), c.path) << "no icon after a failed video";
            }
        } else {
            // The body arrives unchanged under the playable name, although it is no video.
            EXPECT_EQ(ReadFile(playable), c.body);
            EXPECT_EQ(ad.videoURL, playable.string());
        }

        // The next interstitial still starts the alternation at file 1 after a failure.
        if (c.status == AdStatus::FailedToLoad) {
            // The failed request used TinyFarm's turn, so this one goes to RoadRush and does not
            // meet the fault that is still set for TinyFarm.
            service.GetAdDetails(CreativeType::VideoInterstitial, got.Handler());
            ASSERT_TRUE(promo.world.StepUntil([&] { return got.ads.size() == 2; })) << c.path;
            EXPECT_EQ(got.ads[1].adStatus, AdStatus::Loaded) << c.path;
            EXPECT_EQ(got.ads[1].videoURL, playable.string()) << c.path;
        }
    }
}

// The app is named directly here, so no rotation index has to be prepared.
TEST(CreativeFailuresTest, ACustomIconFollowsTheFailureTable) {
    struct Case {
        std::optional<Fault> fault;
        std::string body;
        AdStatus status;
        std::string error;
    };
    // The texts are compared as beginnings, because the slow case ends with a message from the
    // transport that the table does not fix. AppsList in the first row means that the successful
    // icon left the start-up's text alone.
    const std::vector<Case> cases = {
        {std::nullopt, "", AdStatus::Loaded, "AppsList"},
        {Fault::NotFound, "", AdStatus::FailedToLoad, "Could not download creative HTTP status 404"},
        {Fault::Slow, "", AdStatus::FailedToLoad, "Could not download creative "},
        {std::nullopt, "GIF89a but not really", AdStatus::FailedToLoad, "Texture is null"},
    };
    for (const Case& c : cases) {
        CrossPromotionWorld promo;
        // The first row has neither fault nor body and so gets the server's own picture.
        if (c.fault) promo.server.Inject("IconM/RoadRush.jpg", *c.fault);
        if (!c.body.empty()) promo.server.Serve("IconM/RoadRush.jpg", c.body);
        kiv::KIV_Settings& service = promo.AddStartedService();
        Received got;
        service.GetCustomAdKIV("RoadRush", CreativeType::IconM, got.Handler());
        ASSERT_TRUE(promo.world.StepUntil([&] { return !got.ads.empty(); }));
        EXPECT_EQ(got.ads[0].adStatus, c.status) << c.error;
        EXPECT_TRUE(service.error_.starts_with(c.error)) << service.error_;
        if (c.status == AdStatus::Loaded) {
            ASSERT_TRUE(got.ads[0].texture);
            // IconM pictures are 32 wide and IconS pictures 16, so the width shows that the right
            // folder was used.
            EXPECT_EQ(got.ads[0].texture->width(), 32);
            // The service and the record share the same texture.
            EXPECT_EQ(service.texture_, got.ads[0].texture);
        } else {
            EXPECT_FALSE(got.ads[0].texture);
        }
    }
}

// Apps the catalogue cannot promote prepare nothing and call nothing.
TEST_F(CreativesTest, AppsWithoutCreativesOrCatalogueEntriesPrepareNothing) {
    // Each app of the group fails for a different reason: BrickFall has no creatives, TinyFarm has
    // a negative number of them, Missing has no catalogue entry, and Road/Rush has a name that
    // cannot be one path segment.
    promo.server.Serve("AppsData/AppsList.txt", R"({"gameList": [
        {"appTitle": "Brick Fall", "name": "BrickFall", "quantityVideo": 0},
        {"name": "TinyFarm", "quantityVideo": -2},
        {"name": "Road/Rush", "quantityVideo": 1}]})");
    promo.server.Serve("CreativeGroup/Group_A.txt",
                       R"({"appNames_GP": ["BrickFall", "TinyFarm", "Missing", "Road/Rush"]})");
    kiv::KIV_Settings& service = StartedService();
    // The start-up has already made its own requests, so the count is compared with this value and
    // not with zero.
    const std::size_t requestsBefore = promo.server.Requested().size();
    // One turn for each of the four apps takes the index through the whole list and back to 0.
    for (int turn = 0; turn < 4; ++turn)
        service.GetAdDetails(CreativeType::VideoNative, received.Handler());
    service.GetCustomAdKIV("Nobody", CreativeType::IconM, received.Handler());
    promo.world.Step(10);
    EXPECT_TRUE(received.ads.empty());
    EXPECT_EQ(promo.server.Requested().size(), requestsBefore);
    EXPECT_EQ(Stored("lastNativeVideoLoaded"), 0) << "the rotation still moved on, once per request";
}

TEST_F(CreativesTest, AnEmptyGroupLogsThatNoAdIsValid) {
    // The group contains just the running game, which is removed from its own list, so no app is
    // left to rotate through and there is no new game either.
    promo.server.Serve("CreativeGroup/Group_A.txt", R"({"appNames_GP": ["Lockup"]})");
    kiv::KIV_Settings& service = StartedService();
    EXPECT_TRUE(service.targeted_Apps.empty());
    EXPECT_EQ(service.newGame, "");
    service.GetAdDetails(CreativeType::VideoNative, received.Handler());
    EXPECT_TRUE(received.ads.empty());
    EXPECT_TRUE(promo.world.logs().Contains("ad is not valid"));
}

// The more-games cache fills one app per turn up to one over its limit and hands out the oldest first.
TEST_F(CreativesTest, TheMoreGamesCacheFillsToItsCapAndDrainsOldestFirst) {
    kiv::KIV_Settings& service = StartedService();
    // A limit of 2 gives three records, because the cache stops at one over the limit.
    service.maxLimit_IconCached_Ads = 2;
    service.CacheAllAds();
    ASSERT_TRUE(promo.world.StepUntil([&] { return service.moreGames_Ads.size() == 3; }));
    // The wait above ends as soon as the third record is there. The additional time shows that the
    // cache does not go on growing.
    promo.world.StepSeconds(12.0);
    EXPECT_EQ(service.moreGames_Ads.size(), 3u) << "one over the limit at most";
    // The cache follows the order of the more-games group, which differs from that of the creative
    // group.
    EXPECT_EQ(service.moreGames_Ads[0].name, "TinyFarm");
    EXPECT_EQ(service.moreGames_Ads[1].name, "RoadRush");
    EXPECT_EQ(service.moreGames_Ads[2].name, "BrickFall");

    // Taking a record also removes it from the cache, which is why the next call returns RoadRush.
    const std::optional<Ad_Details_Loaded> first = service.GetAdDetailsMG(CreativeType::VideoMoreGames);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "TinyFarm");
    EXPECT_EQ(first->videoURL, Base() + "VideoMoreGames/TinyFarm.mp4");
    EXPECT_EQ(first->creativeType, CreativeType::VideoMoreGames);
    ASSERT_TRUE(first->texture);
    EXPECT_EQ(first->texture->width(), 16);

    // As a native video, the oldest record keeps its icon and points into the native-video folder.
    const std::optional<Ad_Details_Loaded> native = service.GetAdDetailsMG(CreativeType::VideoNative);
    ASSERT_TRUE(native);
    EXPECT_EQ(native->name, "RoadRush");
    EXPECT_EQ(native->creativeType, CreativeType::VideoNative);
    EXPECT_EQ(native->videoURL, Base() + "VideoNative/RoadRush.mp4");
    EXPECT_TRUE(native->texture);
}

TEST_F(CreativesTest, FailedMoreGamesIconsAreNotCached) {
    // TinyFarm is first in the more-games order, so its turn has passed by the time two records
    // are cached.
    promo.server.Inject("IconS/TinyFarm.jpg", Fault::NotFound);
    kiv::KIV_Settings& service = StartedService();
    service.CacheAllAds();
    ASSERT_TRUE(promo.world.StepUntil([&] { return service.moreGames_Ads.size() == 2; }));
    for (const Ad_Details_Loaded& ad : service.moreGames_Ads)
        EXPECT_NE(ad.name, "TinyFarm");
}

TEST_F(CreativesTest, StoreLinksNameThisGameAndTheNewGame) {
    kiv::KIV_Settings& service = StartedService();
    // Lockup is the running game, and BrickFall is the new game because it comes first in the
    // creative group.
    EXPECT_EQ(service.GetRateGameLink(), "https://play.google.com/store/apps/details?id=com.velmora.lockup");
    EXPECT_EQ(service.GetNewGameAdLink(),
              "https://play.google.com/store/apps/details?id=com.velmora.brickfall");
    // An empty or unknown name gives an empty link, not a store page without an id.
    EXPECT_EQ(service.GetGameURL(""), "");
    EXPECT_EQ(service.GetGameURL("Nobody"), "");
    service.ShowNewGameAd();
    // Comparing the whole list also shows that the functions above return their links without
    // opening them.
    EXPECT_EQ(
        promo.world.openedUrls(),
        (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.velmora.brickfall"}));
}

}  // namespace
