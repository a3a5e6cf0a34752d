#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "platform/ads/AdClient.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/admob/AdmobMediation.h"
#include "sdk/ads/crosspromotion/CrossPromotionHooks.h"
#include "sdk/core/storage/StorageManager.h"
#include "tests/platform/support/OutboxRecords.h"
#include "tests/sdk/support/AdNetworkRig.h"

using VelmoraSDKSlim::AdsManager;
using VelmoraSDKSlim::StorageManager;

namespace {

// The ads manager and its network over the ad client stand-in, with a six-second rewarded video and a close
// button after two seconds unless a test says otherwise.
struct AdsRig : testing_support::AdNetworkRig {
    // The base class is built before the storage pointer is set, so the storage is looked up with
    // the rig's world already in place.
    explicit AdsRig(
        const char* clientSettings = R"({"rewarded_video_seconds": 6, "close_button_delay_seconds": 2})")
        : AdNetworkRig(clientSettings), storage(&StorageManager::Instance()) {}

    void StartAndLoad() {
        StartNetwork();
        // A fatal assertion only leaves the function it stands in, so a failure inside
        // StartNetwork has to be checked for here before waiting on loads.
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(StepUntil([&] { return ads.IsInterstitialLoaded() && ads.IsRewardVideoLoaded(); }));
    }

    StorageManager* storage = nullptr;
};

TEST(AdsOverTheAdClientTest, NothingIsRequestedBeforeInitMediationAndTheBannerShowsAfterIt) {
    AdsRig rig;
    // A condition that is never true turns StepUntil into a plain wait of the given seconds.
    rig.StepUntil([] { return false; }, 5.0);
    EXPECT_FALSE(rig.ads.IsInit());
    EXPECT_FALSE(rig.client.VisibleBanner());
    int bannerShown = 0;
    // The event is static and the callback refers to a local counter, so it is removed before the
    // test ends.
    const auto token = AdsManager::OnBannerShown.Add([&] { ++bannerShown; });
    rig.StartAndLoad();
    EXPECT_TRUE(rig.StepUntil([&] { return rig.client.VisibleBanner() != nullptr; }));
    EXPECT_EQ(bannerShown, 1);
    AdsManager::OnBannerShown.Remove(token);
}

TEST(AdsOverTheAdClientTest, AnInterstitialShowsOnScreenCountsOnceAndClosesByItsCloseButton) {
    AdsRig rig;
    rig.StartAndLoad();
    int shown = 0;
    int closed = 0;
    int globalShown = 0;
    const auto global =
        AdsManager::InterstitialEventsGlobal.ShownEvent.Add([&](const std::string&) { ++globalShown; });
    rig.ads.ShowInterstitial([&](const std::string&) { ++shown; }, "None", {},
                             [&](const std::string&) { ++closed; });
    ASSERT_TRUE(rig.StepUntil([&] { return shown == 1; }));
    ASSERT_TRUE(rig.client.FullScreenShowing());
    // A second request while it is on screen fails to show and takes nothing from the first.
    int secondFailed = 0;
    rig.ads.ShowInterstitial({}, "None", {}, {}, [&](const std::string&, const auto&) { ++secondFailed; });
    // Waits past the two-second delay of the close button, so that the tap is accepted.
    rig.StepUntil([] { return false; }, 2.5);
    rig.client.TapCloseButton();
    EXPECT_FALSE(rig.client.FullScreenShowing());
    ASSERT_TRUE(rig.StepUntil([&] { return closed == 1; }));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(globalShown, 1);
    EXPECT_EQ(secondFailed, 1);
    EXPECT_EQ(rig.storage->TotalInterstitialsWatched(), 1);
    AdsManager::InterstitialEventsGlobal.ShownEvent.Remove(global);
}

TEST(AdsOverTheAdClientTest, ARewardedVideoPaysOnlyWhenWatchedToTheEndAndRunsExactlyOneCallback) {
    struct Case {
        const char* name;
        double watchSeconds;
        int successes;
        int failures;
    };
    // The video lasts 6 s and can be closed after 2 s. Closing at 2.0 s is possible but earns
    // nothing, while 7.0 s is past the end and pays.
    for (const Case test : {Case{"closed early", 2.0, 0, 1}, Case{"watched to the end", 7.0, 1, 0}}) {
        AdsRig rig;
        rig.StartAndLoad();
        int successes = 0;
        int failures = 0;
        rig.ads.ShowRewardVideo([&] { ++successes; }, [&] { ++failures; }, "LevelCompleted_ClaimRV");
        ASSERT_TRUE(rig.StepUntil([&] { return rig.client.FullScreenShowing().has_value(); })) << test.name;
        rig.StepUntil([] { return false; }, test.watchSeconds);
        rig.client.TapCloseButton();
        // One more second gives a late or repeated callback the chance to show up in the counts.
        rig.StepUntil([] { return false; }, 1.0);
        EXPECT_EQ(successes, test.successes) << test.name;
        EXPECT_EQ(failures, test.failures) << test.name;
        // The stored total follows the successes, so a video closed early is not counted as
        // watched.
        EXPECT_EQ(rig.storage->TotalVideosWatched(), test.successes) << test.name;
    }
}

TEST(AdsOverTheAdClientTest, TheMusicIsSilentWhileAFullScreenAdShowsAndComesBackAfter) {
    AdsRig rig;
    auto& music = rig.world.Create("Music").AddComponent<engine::AudioSource>();
    music.SetClip(engine::AudioClip::Create("loop", 1, std::vector<float>(48000, 0.1f)));
    // Looping keeps the source playing for the whole test, so the music cannot simply run out
    // during an ad.
    music.SetLoop(true);
    music.Play();
    rig.StartAndLoad();
    for (const bool rewarded : {false, true}) {
        if (rewarded) {
            rig.ads.ShowRewardVideo([] {}, [] {});
        } else {
            rig.ads.ShowInterstitial();
        }
        ASSERT_TRUE(rig.StepUntil([&] { return music.mute(); })) << rewarded;
        rig.StepUntil([] { return false; }, 2.5);
        EXPECT_TRUE(music.mute()) << rewarded;
        rig.client.TapCloseButton();
        EXPECT_TRUE(rig.StepUntil([&] { return !music.mute(); })) << rewarded;
        rig.StepUntil([] { return false; }, 11.0);  // the next rewarded load waits its 10 s
    }
}

TEST(AdsOverTheAdClientTest, WithAdsRemovedOnlyRewardedVideosStillShow) {
    AdsRig rig;
    rig.StartAndLoad();
    // Set only after both ads are loaded, so a missing interstitial is due to the removal and not
    // to an empty slot.
    rig.storage->SetRemovedAds(true);
    int interstitials = 0;
    rig.ads.ShowInterstitial([&](const std::string&) { ++interstitials; });
    rig.StepUntil([] { return false; }, 1.0);
    EXPECT_EQ(interstitials, 0);
    EXPECT_FALSE(rig.client.FullScreenShowing());
    rig.ads.ShowRewardVideo([] {}, [] {});
    EXPECT_TRUE(rig.StepUntil([&] { return rig.client.FullScreenShowing().has_value(); }));
}

TEST(AdsOverTheAdClientTest, ALoadAnsweredAfterTheRequesterIsGoneReachesNothing) {
    AdsRig rig(R"({"load_latency_seconds": 3})");
    rig.ads.InitMediation();
    ASSERT_TRUE(rig.StepUntil([&] { return rig.ads.IsInit(); }));
    // The first loads are out; the network goes away before they are answered.
    rig.world.engine().world().DestroyImmediate(rig.ads.gameObject());
    // Five seconds outlast the 3 s load latency, so the answers arrive when the requester no
    // longer exists.
    rig.StepUntil([] { return false; }, 5.0);
    // Counting the answers in the outbox proves that they came; otherwise the test would also pass
    // if nothing had been requested.
    int answered = 0;
    for (const nlohmann::json& record : testing_support::ReadOutbox(rig.world.dataDirectory(), "ads")) {
        if (record.value("answer", "") == "loaded") ++answered;
    }
    EXPECT_GE(answered, 2) << "the loads were answered after their requesters were gone";
}

}  // namespace

namespace {

// Stands in for the cross-promotion layer's video interstitial above the SDK.
class VideoInterstitialProbe : public engine::Component, public VelmoraSDKSlim::IVideoInterstitial {
public:
    void ShowVideoInterstitial() override { ++shown; }
    int shown = 0;
};

TEST(AdsOverTheAdClientTest, WithNoInterstitialReadyTheCrossPromotionVideoStandsInAndTheCallerHearsNothing) {
    // A fill rate of 0 leaves every load without an ad, so the network becomes ready while no
    // interstitial does.
    AdsRig rig(R"({"fill_rate": 0})");
    auto& video = rig.world.Create("VideoInterstitial").AddComponent<VideoInterstitialProbe>();
    rig.ads.ShowInterstitial();
    EXPECT_EQ(video.shown, 0) << "nothing, not even the stand-in, before the network is ready";

    rig.ads.InitMediation();
    ASSERT_TRUE(rig.StepUntil([&] { return rig.ads.IsInit(); }));
    ASSERT_FALSE(rig.ads.IsInterstitialLoaded());
    int callbacks = 0;
    // All four callbacks raise the same counter, so a single zero shows that none of them ran, not
    // even the one for a failure.
    rig.ads.ShowInterstitial(
        [&](const std::string&) { ++callbacks; }, "None", [&](const std::string&) { ++callbacks; },
        [&](const std::string&) { ++callbacks; }, [&](const std::string&, const auto&) { ++callbacks; });
    rig.StepUntil([] { return false; }, 1.0);
    EXPECT_EQ(video.shown, 1);
    EXPECT_EQ(callbacks, 0);
}

// The network reads the ad-unit ids the cross-promotion facade copies into the store when it announces them,
// and only the first time.
TEST(AdsOverTheAdClientTest, TheNetworkReadsTheAnnouncedAdUnitIdsOnce) {
    AdsRig rig;
    rig.world.Step();
    auto* network = rig.world.engine().scenes().FindObjectOfType<VelmoraSDKSlim::AdmobMediation>();
    ASSERT_NE(network, nullptr);
    engine::PreferenceStore& prefs = rig.world.engine().prefs();
    // The key must match the one the network reads letter for letter, so it keeps this spelling.
    prefs.SetString("AndriodBanner", "banner-from-the-studio");
    VelmoraSDKSlim::CrossPromotionHooks::OnKIVInit.Raise();
    EXPECT_EQ(network->Ids.AdmobBannerAdUnitIdAndroid, "banner-from-the-studio");
    // The stored value is changed before the second announcement, since a repeated read of the
    // same value could not be told from no read at all.
    prefs.SetString("AndriodBanner", "a-later-one");
    VelmoraSDKSlim::CrossPromotionHooks::OnKIVInit.Raise();
    EXPECT_EQ(network->Ids.AdmobBannerAdUnitIdAndroid, "banner-from-the-studio");
}

}  // namespace
