/*
 * Makes an ads manager without initialising its mediation, sends it show and load requests, and
 * checks that they lead to nothing.
 */
#include <gtest/gtest.h>

#include "sdk/ads/AdsManager.h"
#include "tests/support/TestWorld.h"

using VelmoraSDKSlim::AdsManager;

namespace {

TEST(AdsManagerBeforeInitTest, EveryRequestIsIgnoredWithoutACallbackAndNoAdReadsLoaded) {
    testing_support::TestWorld world;
    AdsManager& ads = world.Create("Ads").AddComponent<AdsManager>();
    // Success and failure share one counter, so either callback would spoil the zero.
    int callbacks = 0;
    ads.ShowRewardVideo([&] { ++callbacks; }, [&] { ++callbacks; }, "LevelCompleted_ClaimRV");
    ads.ShowInterstitial();
    ads.ShowBanner();
    ads.LoadInterstitial();
    ads.LoadRewardedVideo();
    // Time passes so that a late answer would be caught as well as an immediate one.
    world.StepSeconds(5.0);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(ads.IsInit());
    EXPECT_FALSE(ads.IsRewardVideoLoaded());
    EXPECT_FALSE(ads.IsInterstitialLoaded());
    EXPECT_EQ(&AdsManager::Instance(), &ads);
}

}  // namespace
