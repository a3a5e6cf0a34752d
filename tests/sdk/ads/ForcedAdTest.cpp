#include <gtest/gtest.h>

#include <string>

#include "sdk/ads/AdsManager.h"
#include "sdk/ads/ForcedAd.h"
#include "tests/support/TestWorld.h"

namespace {

// An ads manager whose interstitial the test loads, counting the shows asked for.
class CountingAds : public VelmoraSDKSlim::AdsManager {
public:
    bool loaded = true;
    int shows = 0;
    bool IsInterstitialLoaded() const override { return loaded; }
    void ShowInterstitial(VelmoraSDKSlim::InterstitialShown, std::string_view,
                          VelmoraSDKSlim::InterstitialOpen, VelmoraSDKSlim::InterstitialClose,
                          VelmoraSDKSlim::InterstitialShownFail) override {
        ++shows;
    }
};

struct ForcedAdRig {
    ForcedAdRig() {
        ads = &world.Create("Ads").AddComponent<CountingAds>();
        overlay = &world.Create("AdBreak");
        overlay->SetActive(false);
        forced = &world.Create("ForcedAd").AddComponent<ForcedAd>();
        forced->AdBreak.holder = overlay;
        forced->AdBreak.totalTime = 2;
    }
    testing_support::TestWorld world{{.frameSeconds = 0.1}};
    CountingAds* ads = nullptr;
    engine::GameObject* overlay = nullptr;
    ForcedAd* forced = nullptr;
};

TEST(ForcedAdTest, AnAdBreakShowsItsOverlayThenTheInterstitialAndHidesInTheSameFrame) {
    ForcedAdRig rig;
    rig.forced->ShowAdBreak();
    EXPECT_TRUE(rig.overlay->activeSelf());
    rig.forced->ShowAdBreak();  // one break at a time
    rig.world.StepSeconds(1.9);
    EXPECT_EQ(rig.ads->shows, 0);
    rig.world.StepSeconds(0.2);
    EXPECT_EQ(rig.ads->shows, 1);
    EXPECT_FALSE(rig.overlay->activeSelf());
    EXPECT_FALSE(rig.forced->IsAdBreakRunning());
}

TEST(ForcedAdTest, WhatTheBreakDoesDependsOnTheInterstitialAndTheCallback) {
    struct Case {
        const char* name;
        bool loadedAtStart;
        bool loadedAtEnd;
        bool withCallback;
        int shows;
        int callbacks;
    };
    const Case cases[] = {
        {"nothing loaded: ignored", false, false, false, 0, 0},
        {"gone by the end: the overlay just closes", true, false, false, 0, 0},
        {"a callback takes the interstitial's place", true, true, true, 0, 1},
    };
    for (const Case& test : cases) {
        ForcedAdRig rig;
        rig.ads->loaded = test.loadedAtStart;
        int callbacks = 0;
        rig.forced->ShowAdBreak(test.withCallback ? ForcedAd::AdReadyToShow([&] { ++callbacks; }) : nullptr);
        EXPECT_EQ(rig.overlay->activeSelf(), test.loadedAtStart) << test.name;
        rig.ads->loaded = test.loadedAtEnd;
        rig.world.StepSeconds(2.1);
        EXPECT_EQ(rig.ads->shows, test.shows) << test.name;
        EXPECT_EQ(callbacks, test.callbacks) << test.name;
        rig.world.StepSeconds(1.6);
        EXPECT_FALSE(rig.overlay->activeSelf()) << test.name;
    }
}

}  // namespace
