/*
 * Drives the app-open ad through leaving and re-entering the app. The rig starts the network,
 * waits until the controller holds a loaded ad, and then takes the focus away or pauses the engine
 * and gives it back; what is on screen afterwards is the outcome. The clock can be moved on to age
 * the held ad, and an interstitial can be put in the way. The static flag IsOtherAdsClosed links
 * the other ads to the controller: it is false while an interstitial shows and true again once
 * that has closed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/ads/AdClient.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/ForcedAd.h"
#include "sdk/ads/appopen/AppOpenAdController.h"
#include "tests/sdk/support/AdNetworkRig.h"

namespace {

// Seconds, the unit in which the tests move the clock on and check the expiry time.
constexpr double kHour = 3600.0;

// The ads manager and its network over the ad client stand-in with the app-open controller beside them; the
// ad screen passes the window's focus and pause on to the client.
struct AppOpenRig : testing_support::AdNetworkRig {
    AppOpenRig() : AdNetworkRig(R"({"close_button_delay_seconds": 1})", {.frameSeconds = 0.05}) {
        // The flag is static and outlives each rig, so it is set here to keep one test's state
        // from reaching the next.
        AppOpenAdController::IsOtherAdsClosed = true;
        forced = &world.Create("ForcedAd").AddComponent<ForcedAd>();
        ads.ShowInterstitialPreview = false;
        controller = &world.Create("AppOpen", &manager.transform()).AddComponent<AppOpenAdController>();
    }

    // Starts the network and waits for the controller's first ad.
    void StartWithAnAd() {
        ads.InitMediation();
        // A failed assertion here leaves only this helper, which is why the callers check
        // HasFatalFailure before going on.
        ASSERT_TRUE(StepUntil([&] { return controller->CanShowAd(); }, 20.0)) << "an app-open ad was loaded";
    }

    ForcedAd* forced = nullptr;
    AppOpenAdController* controller = nullptr;
};

enum class Return { FocusRegained, Resumed };

// At 0.05 s a frame the app is away for about four frames and then has about four more in which to
// open an ad. Callers read the screen right after this returns.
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
        // Keeping a shared pointer keeps the old ad alive, so a new one cannot land at the same
        // address and pass for it in the comparison below.
        const std::shared_ptr<platform::ads::FullScreenAd> held = rig.controller->appOpenAd();
        if (test.interstitialShowing) {
            ASSERT_TRUE(rig.StepUntil([&] { return rig.ads.IsInterstitialLoaded(); }, 20.0));
            rig.ads.ShowInterstitial();
            rig.Step(0.2);
            ASSERT_EQ(rig.Showing(), platform::ads::AdFormat::Interstitial);
            EXPECT_FALSE(AppOpenAdController::IsOtherAdsClosed);
        }
        // 3.99 hours are 14364 s, 36 s short of the 14400 s limit, so the few frames stepped
        // around the return cannot tip the ad over it. Four hours reach the limit at once.
        rig.MoveClockOn(test.hoursLater * kHour);
        LeaveAndReturn(rig, test.how);
        if (test.shown) {
            EXPECT_EQ(rig.Showing(), platform::ads::AdFormat::AppOpen);
            continue;
        }
        EXPECT_EQ(rig.Showing(), test.interstitialShowing
                                     ? std::optional(platform::ads::AdFormat::Interstitial)
                                     : std::nullopt);
        // With an interstitial up the condition holds at once; the wait matters only for the
        // expired ad, whose replacement needs time to load.
        ASSERT_TRUE(
            rig.StepUntil([&] { return rig.controller->CanShowAd() || test.interstitialShowing; }, 2.0));
        // This covers the interstitial case too: the refused return replaces the held ad although
        // it has not expired.
        EXPECT_NE(rig.controller->appOpenAd(), held) << "a fresh ad was asked for";
        if (test.interstitialShowing) {
            rig.Step(1.0);  // until its close button shows
            rig.client.TapCloseButton();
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
    // Set to false first, so that the true read after the close has to come from the controller.
    rig.forced->isAppOpenClosed = false;
    LeaveAndReturn(rig, Return::FocusRegained);
    ASSERT_EQ(rig.Showing(), platform::ads::AdFormat::AppOpen);
    const std::shared_ptr<platform::ads::FullScreenAd> shown = rig.controller->appOpenAd();
    // Longer than the one-second delay before the close button can be tapped.
    rig.Step(1.2);
    rig.client.TapCloseButton();
    rig.Step(0.3);
    EXPECT_FALSE(rig.Showing());
    EXPECT_TRUE(rig.forced->isAppOpenClosed);
    ASSERT_TRUE(rig.StepUntil([&] { return rig.controller->CanShowAd(); }, 3.0));
    EXPECT_NE(rig.controller->appOpenAd(), shown);
    // The expiry counts from the loading of the new ad, 14400 s ahead; the second of tolerance
    // absorbs the frames between loading and this check.
    EXPECT_NEAR(rig.controller->expireTime(), rig.client.Now() + 4 * kHour, 1.0);
}

}  // namespace
