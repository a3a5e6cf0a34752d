/*
 * Checks the timed overlays that come before an ad: the ad break, the countdown and the app-open
 * notice. The rig gives the overlay component plain objects to switch on and off, and a counting
 * ads manager in place of a real one, so a test steps the world and reads which holder is active
 * and how many shows were asked for. The three sequences exclude each other: a request made while
 * one is running is dropped, not queued. A caller's callback, where given, is run instead of the
 * interstitial.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/UiBuilders.h"
#include "sdk/ads/AdsManager.h"
#include "sdk/ads/ForcedAd.h"
#include "tests/support/TestWorld.h"

namespace {

// An ads manager whose interstitial the test loads, counting the shows asked for.
class CountingAds : public VelmoraSDKSlim::AdsManager {
public:
    // Tests change this in mid-sequence, because it is looked at both when a break is asked for
    // and when its wait is over.
    bool loaded = true;
    int shows = 0;
    bool IsInterstitialLoaded() const override { return loaded; }
    // None of the callbacks is run, so a sequence has to finish without hearing back from the ad.
    void ShowInterstitial(VelmoraSDKSlim::InterstitialShown, std::string_view,
                          VelmoraSDKSlim::InterstitialOpen, VelmoraSDKSlim::InterstitialClose,
                          VelmoraSDKSlim::InterstitialShownFail) override {
        ++shows;
    }
};

// Short waits keep the tests quick: at 0.1 s a frame the ad break takes about 20 frames and the
// app-open wait about 10. The countdown keeps its own length, and all holders start hidden as the
// checks expect.
struct ForcedAdRig {
    ForcedAdRig() {
        ads = &world.Create("Ads").AddComponent<CountingAds>();
        overlay = &world.Create("AdBreak");
        overlay->SetActive(false);
        countDown = &world.Create("CountDown");
        countDown->SetActive(false);
        appOpen = &world.Create("AppOpen");
        appOpen->SetActive(false);
        forced = &world.Create("ForcedAd").AddComponent<ForcedAd>();
        forced->AdBreak.holder = overlay;
        forced->AdBreak.totalTime = 2;
        forced->CountDown.holder = countDown;
        forced->CountDown.txtCountDown = &engine::ui::Label(countDown->transform(), "TXT_CountDown", "");
        forced->AppOpen.holder = appOpen;
        forced->AppOpen.totalTime = 1;
    }
    std::string CountDownLabel() const { return forced->CountDown.txtCountDown->text(); }

    testing_support::TestWorld world{{.frameSeconds = 0.1}};
    CountingAds* ads = nullptr;
    engine::GameObject* overlay = nullptr;
    engine::GameObject* countDown = nullptr;
    engine::GameObject* appOpen = nullptr;
    ForcedAd* forced = nullptr;
};

TEST(ForcedAdTest, AnAdBreakShowsItsOverlayThenTheInterstitialAndHidesInTheSameFrame) {
    ForcedAdRig rig;
    rig.forced->ShowAdBreak();
    EXPECT_TRUE(rig.overlay->activeSelf());
    rig.forced->ShowAdBreak();  // one break at a time
    // 1.9 s stops just short of the two-second wait and the next 0.2 s passes it, so both sides of
    // the limit are checked without relying on an exact sum of frame times.
    rig.world.StepSeconds(1.9);
    EXPECT_EQ(rig.ads->shows, 0);
    rig.world.StepSeconds(0.2);
    EXPECT_EQ(rig.ads->shows, 1);
    EXPECT_FALSE(rig.overlay->activeSelf());
    EXPECT_FALSE(rig.forced->IsRunning());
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
        // Changed while the overlay is up, so the show depends on the state at the end of the wait
        // and not on the one at the start.
        rig.ads->loaded = test.loadedAtEnd;
        rig.world.StepSeconds(2.1);
        EXPECT_EQ(rig.ads->shows, test.shows) << test.name;
        EXPECT_EQ(callbacks, test.callbacks) << test.name;
        // 3.7 s in all: closing without a show may take longer than the wait itself, so the
        // overlay is checked only now.
        rig.world.StepSeconds(1.6);
        EXPECT_FALSE(rig.overlay->activeSelf()) << test.name;
    }
}

// The countdown reads 3, 2, 1, 0 for a second each; the ad (or the caller's action) follows four seconds
// after the start, in the frame the overlay goes.
TEST(ForcedAdTest, TheCountdownReadsEachSecondThenTheAdFollows) {
    for (const bool withCallback : {false, true}) {
        ForcedAdRig rig;
        int callbacks = 0;
        rig.forced->StartCounter(withCallback ? ForcedAd::AdReadyToShow([&] { ++callbacks; }) : nullptr);
        EXPECT_TRUE(rig.countDown->activeSelf());
        for (const int left : {3, 2, 1, 0}) {
            // Half a second in, the label is read in the middle of its second, at 0.5, 1.5, 2.5
            // and 3.5 s, well away from the frames where it changes.
            rig.world.StepSeconds(0.5);
            EXPECT_EQ(rig.CountDownLabel(), "AD IN \n" + std::to_string(left) + " SEC");
            rig.world.StepSeconds(0.5);
        }
        // Four seconds have passed and nothing has been asked for yet; the single frame that
        // follows brings the ad or the callback. The sum covers both variants, as just one of the
        // two counters can move.
        EXPECT_EQ(rig.ads->shows + callbacks, 0);
        rig.world.StepSeconds(0.1);
        EXPECT_EQ(rig.ads->shows, withCallback ? 0 : 1);
        EXPECT_EQ(callbacks, withCallback ? 1 : 0);
        EXPECT_FALSE(rig.countDown->activeSelf());
        EXPECT_FALSE(rig.forced->IsRunning());
    }
}

TEST(ForcedAdTest, ACountdownAskedForDuringAnAdBreakIsIgnored) {
    ForcedAdRig rig;
    rig.forced->ShowAdBreak();
    int callbacks = 0;
    rig.forced->StartCounter([&] { ++callbacks; });
    EXPECT_FALSE(rig.countDown->activeSelf());
    // Long enough for the two-second break and a four-second countdown after it, so a request that
    // was queued instead of dropped would show up.
    rig.world.StepSeconds(6.0);
    EXPECT_EQ(rig.ads->shows, 1) << "the break's own interstitial only";
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(rig.countDown->activeSelf());
}

// The app-open notice stays up from its wait through the ad until the controller says the ad is gone, and
// a return from the background takes it off the screen while the sequence goes on.
TEST(ForcedAdTest, TheAppOpenNoticeStaysUntilTheAdClosesAndGoesOnResume) {
    ForcedAdRig rig;
    int shown = 0;
    // Starts as true, left over from an earlier ad as it were; had the sequence not cleared it,
    // the notice would take the new ad for closed at once.
    rig.forced->isAppOpenClosed = true;
    rig.forced->ShowAppOpenAd([&] { ++shown; });
    EXPECT_TRUE(rig.appOpen->activeSelf());
    rig.world.StepSeconds(1.2);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(rig.forced->isAppOpenClosed) << "cleared before the ad shows";
    // The one-second wait is long over, so only the false flag keeps the notice up.
    rig.world.StepSeconds(3.0);
    EXPECT_TRUE(rig.appOpen->activeSelf()) << "the ad is still on screen";
    rig.forced->ShowAdBreak();
    EXPECT_FALSE(rig.overlay->activeSelf()) << "one request at a time";
    rig.forced->isAppOpenClosed = true;
    // The flag is only noticed as the world steps, so the sequence is given two frames to end.
    rig.world.Step(2);
    EXPECT_FALSE(rig.appOpen->activeSelf());
    EXPECT_FALSE(rig.forced->IsRunning());

    rig.forced->ShowAdBreak();
    ASSERT_TRUE(rig.overlay->activeSelf());
    rig.world.engine().SetPaused(true);
    EXPECT_TRUE(rig.overlay->activeSelf()) << "pausing leaves it";
    // The overlay goes within this call, before any frame is stepped.
    rig.world.engine().SetPaused(false);
    EXPECT_FALSE(rig.overlay->activeSelf());
    // No frame ran during the pause, so these 2.1 s cover the whole two-second wait of the break.
    rig.world.StepSeconds(2.1);
    // One show in total also means that the app-open sequence before it asked for no interstitial,
    // only for its callback.
    EXPECT_EQ(rig.ads->shows, 1) << "the break itself went on";
}

}  // namespace
