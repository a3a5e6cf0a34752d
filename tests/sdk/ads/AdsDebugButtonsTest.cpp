#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "platform/ads/AdClient.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/overlays/AdsDebugButtons.h"
#include "sdk/core/settings/GameConfig.h"
#include "sdk/remote/RemoteSettingsManager.h"
#include "tests/sdk/support/AdNetworkRig.h"
#include "tests/support/TestWorld.h"

using VelmoraSDKSlim::AdsDebugButtons;

namespace {

// The panel as the scene builds it: it hides itself at creation.
AdsDebugButtons& MakePanel(testing_support::TestWorld& world) {
    engine::GameObject& panel = world.Create("Ads Debug Panel");
    // Kept inactive until the label is assigned, so whatever the component does on activation
    // already finds it.
    panel.SetActive(false);
    auto& label = engine::ui::Label(panel.transform(), "Dummy Ads", "Dummy ads: {0}");
    auto& buttons = panel.AddComponent<AdsDebugButtons>();
    buttons.ForceDummyAds = &label;
    panel.SetActive(true);
    return buttons;
}

// Taps with the given gaps (seconds of real time before each), in order; answers after which tap the
// panel first showed, 0 for never.
int TapsToOpen(testing_support::TestWorld& world, AdsDebugButtons& buttons, const std::vector<double>& gaps) {
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        world.StepSeconds(gaps[i]);
        buttons.TryOpenTestSuiteClicked();
        // Stops at the first tap that shows the panel, leaving later gaps unused; i counts from 0,
        // so the tap's number is i + 1.
        if (buttons.gameObject().activeSelf()) return static_cast<int>(i + 1);
    }
    return 0;
}

TEST(AdsDebugButtonsTest, SixQuickTapsOpenThePanelWhereTestersMayUseIt) {
    const std::vector<double> six(6, 1.0);
    // A gap of 2.5 s breaks the series while the 1.9 s gaps below keep it going, which puts the
    // limit between the two.
    const std::vector<double> slowSixth{1.0, 1.0, 1.0, 1.0, 1.0, 2.5};
    // Five quick taps, a pause of 3 s, then a tap that starts a new series which five quick taps finish.
    const std::vector<double> pausedThenSix{1.0, 1.0, 1.0, 1.0, 1.0, 3.0, 1.9, 1.9, 1.9, 1.9, 1.9};
    struct Case {
        const char* name;
        bool debugBuild;
        bool remoteSwitch;
        std::vector<double> gaps;
        int opensAfter;
    };
    const Case cases[] = {
        {"debug build, six quick taps", true, false, six, 6},
        {"the sixth tap too slow", true, false, slowSixth, 0},
        {"a pause starts a new series", true, false, pausedThenSix, 11},
        {"player's build, switch off", false, false, std::vector<double>(12, 0.5), 0},
        {"player's build, switch on", false, true, six, 6},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        testing_support::TestWorld world({.frameSeconds = 0.1, .isDebugBuild = test.debugBuild});
        // Outside a debug build this switch decides: with it off, even twelve quick taps do
        // nothing.
        VelmoraSDKSlim::RemoteSettingsManager::Instance().FirebaseRemoteConfig.IsTestSuiteEnabled.SetValue(
            test.remoteSwitch);
        AdsDebugButtons& buttons = MakePanel(world);
        ASSERT_FALSE(buttons.gameObject().activeSelf()) << "hidden from the start";
        EXPECT_EQ(TapsToOpen(world, buttons, test.gaps), test.opensAfter);
        // A panel that never opened has nothing to close or reopen.
        if (test.opensAfter == 0) continue;
        // Opening puts the counter back to its default, so the taps that opened the panel do not
        // count towards the next time.
        EXPECT_EQ(buttons.ClickCounter(), buttons.ClickCounterDefault);
        buttons.Close();
        EXPECT_FALSE(buttons.gameObject().activeSelf());
        // The 5 s gap begins a new series and these taps make it five long. The single tap in the
        // next call is then the sixth, reported as 1 because each call counts its own taps.
        EXPECT_EQ(TapsToOpen(world, buttons, {5.0, 1.0, 1.0, 1.0, 1.0}), 0)
            << "a closed panel needs six again";
        EXPECT_EQ(TapsToOpen(world, buttons, {1.0}), 1);
    }
}

// The buttons over the ad client stand-in: each one reaches the client or the global callbacks.
TEST(AdsDebugButtonsTest, EveryButtonRunsItsRequest) {
    testing_support::AdNetworkRig rig(R"({"close_button_delay_seconds": 1})");
    // With the preview off, the interstitial is expected on screen within 0.2 s of the button,
    // with no countdown before it.
    rig.ads.ShowInterstitialPreview = false;
    AdsDebugButtons& buttons = MakePanel(rig.world);
    rig.ads.InitMediation();
    rig.Step(4.0);
    ASSERT_TRUE(rig.ads.IsInit());

    std::vector<std::string> failures;
    // The event is static and outlives this test, while the callback refers to a local vector, so
    // the token is kept to unsubscribe at the end.
    const auto bannerToken = VelmoraSDKSlim::AdsManagerBase::BannerEventsGlobal.FailedEvent.Add(
        [&](const std::string&, const VelmoraSDKSlim::IAdNetworkError& error) {
            failures.push_back("banner " + std::to_string(error.getCode()));
        });

    buttons.TestHideBanner();
    rig.Step(0.2);
    EXPECT_FALSE(rig.client.VisibleBanner());
    buttons.TestShowBanner();
    rig.Step(1.0);
    EXPECT_TRUE(rig.client.VisibleBanner());
    buttons.TestDestroyBanner();
    rig.Step(0.2);
    EXPECT_FALSE(rig.client.VisibleBanner());
    buttons.TestFailBanner();
    EXPECT_EQ(failures, std::vector<std::string>{"banner 100"});

    buttons.TestLoadInterstitial();
    rig.Step(1.0);
    ASSERT_TRUE(rig.ads.IsInterstitialLoaded());
    buttons.TestShowInterstitial();
    rig.Step(0.2);
    ASSERT_TRUE(rig.client.FullScreenShowing());
    EXPECT_EQ(rig.client.FullScreenShowing()->format, platform::ads::AdFormat::Interstitial);
    // Together with the 0.2 s above the ad has shown for 1.4 s, past the 1 s delay of its close
    // button.
    rig.Step(1.2);
    rig.client.TapCloseButton();
    rig.Step(0.5);
    EXPECT_FALSE(rig.client.FullScreenShowing());

    rig.Step(11.0);
    ASSERT_TRUE(rig.ads.IsRewardVideoLoaded());
    buttons.TestShowRewardVideo();
    rig.Step(0.2);
    ASSERT_TRUE(rig.client.FullScreenShowing());
    EXPECT_EQ(rig.client.FullScreenShowing()->format, platform::ads::AdFormat::Rewarded);
    rig.client.TapCloseButton();
    rig.Step(0.5);

    auto* config = VelmoraSDKSlim::GameConfig::Instance();
    ASSERT_NE(config, nullptr);
    // The starting value is read, not assumed. If it is true, the first toggle must show False and
    // the second True, which brings the label back to where the setting began.
    const bool before = config->AdsMediation.m_UseDummyAdsOnDevice;
    engine::ui::Text& label = *buttons.ForceDummyAds;
    buttons.ToggleForceDummyAds(&label);
    EXPECT_NE(config->AdsMediation.m_UseDummyAdsOnDevice, before);
    EXPECT_EQ(label.text(), std::string("Dummy ads: ") + (before ? "False" : "True"));
    buttons.ToggleForceDummyAds(&label);
    EXPECT_EQ(label.text(), std::string("Dummy ads: ") + (before ? "True" : "False"));

    // The simulated failures and the debugger only prepare or ignore; they must not disturb the client.
    buttons.TestFailInterstitial();
    buttons.TestFailShowRewardVideo();
    buttons.ShowMediationDebugPanel();
    rig.Step(0.2);
    EXPECT_FALSE(rig.client.FullScreenShowing());
    VelmoraSDKSlim::AdsManagerBase::BannerEventsGlobal.FailedEvent.Remove(bannerToken);
}

}  // namespace
