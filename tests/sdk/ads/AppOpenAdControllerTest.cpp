#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ads/AdClient.h"
#include "platform/ads/AdScreen.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/ForcedAd.h"
#include "sdk/ads/admob/AdmobBanner.h"
#include "sdk/ads/admob/AdmobInterstitial.h"
#include "sdk/ads/admob/AdmobMediation.h"
#include "sdk/ads/admob/AdmobRewardVideo.h"
#include "sdk/ads/appopen/AppOpenAdController.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr double kHour = 3600.0;

// The ads manager and its network over the ad client stand-in, the ad screen that passes the window's focus
// and pause on to the client, and the app-open controller. The client's clock can be moved on by hours.
struct AppOpenRig {
    AppOpenRig() {
        AppOpenAdController::IsOtherAdsClosed = true;
        std::vector<std::string> warnings;
        client = &world.engine().services().Register(std::make_unique<platform::ads::AdClient>(
            platform::ads::AdClientSettings::FromJson(
                nlohmann::json::parse(R"({"close_button_delay_seconds": 1})"), warnings),
            world.dataDirectory(), [] { return true; }, 1));
        world.Create("Ad Screen").AddComponent<platform::ads::AdScreen>();
        forced = &world.Create("ForcedAd").AddComponent<ForcedAd>();
        engine::GameObject& manager = world.Create("AdsManager");
        engine::GameObject& network = world.Create("AdmobMediation", &manager.transform());
        network.AddComponent<VelmoraSDKSlim::AdmobMediation>();
        world.Create("Banner", &network.transform()).AddComponent<VelmoraSDKSlim::AdmobBanner>();
        world.Create("Interstitial", &network.transform()).AddComponent<VelmoraSDKSlim::AdmobInterstitial>();
        world.Create("Rewarded", &network.transform()).AddComponent<VelmoraSDKSlim::AdmobRewardVideo>();
        ads = &manager.AddComponent<VelmoraSDKSlim::AdsManager>();
        ads->ShowInterstitialPreview = false;
        controller = &world.Create("AppOpen", &manager.transform()).AddComponent<AppOpenAdController>();
    }
    ~AppOpenRig() { world.engine().services().Remove<platform::ads::AdClient>(); }

    void Step(double seconds) {
        for (double waited = 0.0; waited < seconds; waited += world.FrameSeconds()) {
            world.Step();
            client->Advance(world.engine().time().unscaledTime() + offset);
            client->WaitUntilIdle();
        }
    }
    bool StepUntil(const std::function<bool()>& done, double seconds = 20.0) {
        for (double waited = 0.0; waited < seconds; waited += world.FrameSeconds()) {
            if (done()) return true;
            Step(world.FrameSeconds());
        }
        return done();
    }
    // Starts the network and waits for the controller's first ad.
    void StartWithAnAd() {
        ads->InitMediation();
        ASSERT_TRUE(StepUntil([&] { return controller->CanShowAd(); })) << "an app-open ad was loaded";
    }
    std::optional<platform::ads::AdFormat> Showing() const {
        const auto shown = client->FullScreenShowing();
        return shown ? std::optional(shown->format) : std::nullopt;
    }

    testing_support::TestWorld world{{.frameSeconds = 0.05}};
    platform::ads::AdClient* client = nullptr;
    ForcedAd* forced = nullptr;
    VelmoraSDKSlim::AdsManager* ads = nullptr;
    AppOpenAdController* controller = nullptr;
    double offset = 0.0;
};

enum class Return { FocusRegained, Resumed };

void LeaveAndReturn(AppOpenRig& rig, Return how) {
    engine::Engine& engine = rig.world.engine();
    if (how == Return::FocusRegained) {
        engine.SetFocused(false);
        rig.Step(0.2);
        engine.SetFocused(true);
    } else {
        engine.SetPaused(true);
        rig.Step(0.2);
        engine.SetPaused(false);
    }
    rig.Step(0.2);
}

TEST(AppOpenAdControllerTest, ComingBackShowsTheHeldAdWhileItIsGoodAndNothingElseIsOnScreen) {
    struct Case {
        const char* name;
        Return how;
        double hoursLater;
        bool interstitialShowing;
        bool shown;
    };
    const Case cases[] = {
        {"the window regains the focus", Return::FocusRegained, 0.0, false, true},
        {"the app resumes", Return::Resumed, 0.0, false, true},
        {"nearly four hours later", Return::FocusRegained, 3.99, false, true},
        // Loaded at 10:00, no longer shown after 14:00: a new one is loaded instead.
        {"four hours later", Return::FocusRegained, 4.0, false, false},
        {"an interstitial on screen", Return::FocusRegained, 0.0, true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        AppOpenRig rig;
        rig.StartWithAnAd();
        if (HasFatalFailure()) return;
        const std::shared_ptr<platform::ads::FullScreenAd> held = rig.controller->appOpenAd();
        if (test.interstitialShowing) {
            ASSERT_TRUE(rig.StepUntil([&] { return rig.ads->IsInterstitialLoaded(); }));
            rig.ads->ShowInterstitial();
            rig.Step(0.2);
            ASSERT_EQ(rig.Showing(), platform::ads::AdFormat::Interstitial);
            EXPECT_FALSE(AppOpenAdController::IsOtherAdsClosed);
        }
        rig.offset += test.hoursLater * kHour;
        LeaveAndReturn(rig, test.how);
        if (test.shown) {
            EXPECT_EQ(rig.Showing(), platform::ads::AdFormat::AppOpen);
            continue;
        }
        EXPECT_EQ(rig.Showing(), test.interstitialShowing
                                     ? std::optional(platform::ads::AdFormat::Interstitial)
                                     : std::nullopt);
        ASSERT_TRUE(
            rig.StepUntil([&] { return rig.controller->CanShowAd() || test.interstitialShowing; }, 2.0));
        EXPECT_NE(rig.controller->appOpenAd(), held) << "a fresh ad was asked for";
        if (test.interstitialShowing) {
            rig.Step(1.0);  // until its close button shows
            rig.client->TapCloseButton();
            rig.Step(0.3);
            EXPECT_TRUE(AppOpenAdController::IsOtherAdsClosed) << "closing the interstitial frees the way";
        }
    }
}

// Closing the app-open ad tells the forced-ad overlay and loads the next one; the screen is clear again.
TEST(AppOpenAdControllerTest, AClosedAdTellsTheOverlayAndTheNextOneLoads) {
    AppOpenRig rig;
    rig.StartWithAnAd();
    if (HasFatalFailure()) return;
    rig.forced->isAppOpenClosed = false;
    LeaveAndReturn(rig, Return::FocusRegained);
    ASSERT_EQ(rig.Showing(), platform::ads::AdFormat::AppOpen);
    const std::shared_ptr<platform::ads::FullScreenAd> shown = rig.controller->appOpenAd();
    rig.Step(1.2);
    rig.client->TapCloseButton();
    rig.Step(0.3);
    EXPECT_FALSE(rig.Showing());
    EXPECT_TRUE(rig.forced->isAppOpenClosed);
    ASSERT_TRUE(rig.StepUntil([&] { return rig.controller->CanShowAd(); }, 3.0));
    EXPECT_NE(rig.controller->appOpenAd(), shown);
    EXPECT_NEAR(rig.controller->expireTime(), rig.client->Now() + 4 * kHour, 1.0);
}

}  // namespace
