#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilders.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/overlays/AdsScreensDummy.h"
#include "sdk/core/settings/GameConfig.h"
#include "sdk/core/storage/StorageManager.h"
#include "tests/sdk/support/AdNetworkRig.h"

using VelmoraSDKSlim::AdsManagerBase;

namespace {

// The dummy screens beside the ads manager and its network.
struct DummyRig : testing_support::AdNetworkRig {
    DummyRig() {
        world.Step();  // the network finds its ad components
        config = VelmoraSDKSlim::GameConfig::Instance();
    }
    VelmoraSDKSlim::AdsScreensDummy& MakeScreens() {
        engine::GameObject& object = world.Create("Dummy Screens");
        // The parent stays inactive until the screens and the button are assigned, so activation
        // finds every reference in place.
        object.SetActive(false);
        interstitial = &world.Create("Interstitial Screen", &object.transform());
        interstitial->SetActive(false);
        rewarded = &world.Create("Rewarded Screen", &object.transform());
        rewarded->SetActive(false);
        auto& screens = object.AddComponent<VelmoraSDKSlim::AdsScreensDummy>();
        screens.InterstitialScreen = interstitial;
        screens.RewardVideoScreen = rewarded;
        close = &engine::ui::MakeButton(object.transform(), "Close", "CLOSE");
        screens.InterstitialScreenCloseButton = close;
        object.SetActive(true);
        return screens;
    }

    VelmoraSDKSlim::GameConfig* config = nullptr;
    engine::GameObject* interstitial = nullptr;
    engine::GameObject* rewarded = nullptr;
    engine::ui::Button* close = nullptr;
};

// Dummy ads switched on from the debug panel: an open report shows the screen, and its button hides it and
// reports the simulated show; switched off, the screens stop listening; gone, they leave the switch as it
// was.
TEST(AdsScreensDummyTest, WithDummyAdsAnOpenReportShowsTheScreenAndItsButtonClosesItThroughTheSimulation) {
    DummyRig rig;
    ASSERT_NE(rig.config, nullptr);
    rig.config->AdsMediation.SetForceUseDummyAdsOnDevice(false);
    {
        VelmoraSDKSlim::AdsScreensDummy& screens = rig.MakeScreens();
        EXPECT_FALSE(screens.IsRegistered());
        // No frame is stepped before the next check: the screens have to start listening within
        // the call itself.
        rig.config->AdsMediation.SetForceUseDummyAdsOnDevice(true);
        ASSERT_TRUE(screens.IsRegistered());
        AdsManagerBase::InterstitialEventsGlobal.OnOpened();
        EXPECT_TRUE(rig.interstitial->activeSelf());
        AdsManagerBase::RewardVideoEventsGlobal.OnOpened();
        EXPECT_TRUE(rig.rewarded->activeSelf());

        VelmoraSDKSlim::StorageManager& storage = VelmoraSDKSlim::StorageManager::Instance();
        // Only the difference counts, since the stored total need not start at zero.
        const int watched = storage.TotalInterstitialsWatched();
        rig.close->onClick.Raise();
        EXPECT_FALSE(rig.interstitial->activeSelf()) << "the screen hides itself";
        EXPECT_EQ(storage.TotalInterstitialsWatched(), watched + 1) << "the simulated show is counted";

        rig.config->AdsMediation.SetForceUseDummyAdsOnDevice(false);
        EXPECT_FALSE(screens.IsRegistered());
        // Still active from the earlier open report, so it is hidden by hand; otherwise the next
        // check could not tell whether the screens had ignored the new report.
        rig.rewarded->SetActive(false);
        AdsManagerBase::RewardVideoEventsGlobal.OnOpened();
        EXPECT_FALSE(rig.rewarded->activeSelf());
        rig.config->AdsMediation.SetForceUseDummyAdsOnDevice(true);
        EXPECT_TRUE(screens.IsRegistered());
        // The switch was last set to true, so the false read after this block has to come from the
        // screens' own teardown. The screens reference must not be used from here on.
        rig.world.engine().world().DestroyImmediate(screens.gameObject());
    }
    EXPECT_FALSE(rig.config->AdsMediation.m_UseDummyAdsOnDevice) << "the value from before the screens";
}

TEST(AdsScreensDummyTest, WithoutDummyAdsTheScreensStayHidden) {
    DummyRig rig;
    ASSERT_NE(rig.config, nullptr);
    rig.config->AdsMediation.SetForceUseDummyAdsOnDevice(false);
    VelmoraSDKSlim::AdsScreensDummy& screens = rig.MakeScreens();
    EXPECT_FALSE(screens.IsRegistered());
    AdsManagerBase::InterstitialEventsGlobal.OnOpened();
    EXPECT_FALSE(rig.interstitial->activeSelf());
}

}  // namespace
