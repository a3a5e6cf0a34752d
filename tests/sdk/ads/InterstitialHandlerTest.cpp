#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/ads/AdsManager.h"
#include "sdk/core/storage/StorageManager.h"
#include "tests/support/TestWorld.h"

using VelmoraSDKSlim::AdRemoteValues;
using VelmoraSDKSlim::AdsManager;
using Type = VelmoraSDKSlim::InterstitialHandler::InterstitialType;

namespace {

// An ads manager whose remote values, loaded interstitial and level the test sets; it counts the shows.
class PacedAds : public AdsManager {
public:
    AdRemoteValues remote;
    bool loaded = true;
    // Compared with the remote minimum level; the tests below place that minimum at 5 and at 6 to
    // stand on either side.
    int level = 5;
    int shows = 0;

    AdRemoteValues RemoteValues() const override { return remote; }
    bool IsInterstitialLoaded() const override { return loaded; }
    int CurrentLevelForPacing() const override { return level; }
    // Only counts the request; no ad opens and no callback runs, so nothing else moves the pacing
    // between two level ends.
    void ShowInterstitial(VelmoraSDKSlim::InterstitialShown, std::string_view,
                          VelmoraSDKSlim::InterstitialOpen, VelmoraSDKSlim::InterstitialClose,
                          VelmoraSDKSlim::InterstitialShownFail) override {
        ++shows;
    }
};

// One level end: its type, the cool-down left and whether an interstitial is loaded.
struct LevelEnd {
    Type type;
    // The defaults mean that nothing stands in the way, so {C} is a completion with no cool-down
    // left and an ad loaded.
    int coolDownLeft = 0;
    bool loaded = true;
};

struct PacingCase {
    const char* name;
    int completeCounter;
    int failedCounter;
    std::vector<LevelEnd> ends;
    std::string shownAt;  // one character per level end: 'x' shown, '.' not
};

constexpr Type C = Type::LevelCompleted;
constexpr Type F = Type::LevelFailed;

TEST(InterstitialHandlerTest, LevelEndsShowInterstitialsAsTheCountersTheCoolDownAndTheLoadedAdAllow) {
    // In the third row the first completion is due at once, but 10 left on the cool-down holds it
    // back; the failure after it shows the pending ad, though a failed counter of 2 would not be
    // due yet. In the row with no ad loaded, the third end falls due, the fourth shows it, and the
    // next show comes at the eighth, four ends later instead of three.
    const PacingCase cases[] = {
        {"every third completion", 3, 0, {{C}, {C}, {C}, {C}, {C}, {C}}, "..x..x"},
        {"failed and completed counters are apart", 2, 2, {{F}, {C}, {F}}, "..x"},
        {"a cool-down makes it pending for the next end of either kind", 1, 2, {{C, 10}, {F, 0}}, ".x"},
        {"pending while the cool-down still runs", 1, 0, {{C, 10}, {F, 5}, {C, 0}}, "..x"},
        {"no ad loaded: pending, and the next cycle starts a level later",
         3,
         0,
         {{C}, {C}, {C, 0, false}, {C}, {C}, {C}, {C}, {C}},
         "...x...x"},
        {"a failed counter of 0 still shows a pending one", 1, 0, {{C, 10}, {F}}, ".x"},
        {"counters of 0 show nothing", 0, 0, {{C}, {F}, {C}}, "..."},
    };
    for (const PacingCase& test : cases) {
        // A new world and manager for each row, so no count or pending show carries over.
        testing_support::TestWorld world;
        auto& ads = world.Create("Ads").AddComponent<PacedAds>();
        ads.remote.InterstitialLevelCompleteCounter = test.completeCounter;
        ads.remote.InterstitialLevelFailedCounter = test.failedCounter;
        auto& storage = VelmoraSDKSlim::StorageManager::Instance();
        std::string shownAt;
        for (const LevelEnd& end : test.ends) {
            // Written before every end, so the row decides and not whatever the previous end left
            // in storage.
            storage.InterstitialCoolDownCounter = end.coolDownLeft;
            ads.loaded = end.loaded;
            const int before = ads.shows;
            ads.InterstitialHandler.TryShowInterstitial(end.type);
            shownAt += ads.shows > before ? 'x' : '.';
        }
        EXPECT_EQ(shownAt, test.shownAt) << test.name;
    }
}

TEST(InterstitialHandlerTest, TheMainSwitchAndTheMinimumLevelStopEveryDecisionAndMoveNoCounter) {
    struct Case {
        const char* name;
        bool enabled;
        int minLevel;
        int shows;
    };
    // The level is 5, so a minimum of 6 blocks and a minimum of 5 does not: the limit itself is
    // allowed.
    for (const Case test : {Case{"switched off", false, 0, 0}, Case{"below the minimum", true, 6, 0},
                            Case{"at the minimum", true, 5, 1}}) {
        testing_support::TestWorld world;
        auto& ads = world.Create("Ads").AddComponent<PacedAds>();
        ads.remote.IsInterstitialEnabled = test.enabled;
        ads.remote.InterstitialMinLevel = test.minLevel;
        ads.remote.InterstitialLevelCompleteCounter = 1;
        ads.InterstitialHandler.TryShowInterstitial(C);
        EXPECT_EQ(ads.shows, test.shows) << test.name;
        // The counter starts at 1. It stays there when the decision is blocked, and the show in
        // the last case starts its cycle again at 1, so one value fits all three.
        EXPECT_EQ(ads.InterstitialHandler.InterstitialLevelCompleteCounter(), 1) << test.name;
    }
}

TEST(InterstitialHandlerTest, TheTimeBasedRuleAsksForAnAdWheneverTheCoolDownHasRunOut) {
    testing_support::TestWorld world;
    auto& ads = world.Create("Ads").AddComponent<PacedAds>();
    // Left unloaded for the whole test, so the show counted at the end proves that this rule does
    // not wait for a loaded ad.
    ads.loaded = false;
    auto& storage = VelmoraSDKSlim::StorageManager::Instance();
    storage.InterstitialCoolDownCounter = 3;
    ads.InterstitialHandler.TryShowInterstitial(Type::TimeBased);
    EXPECT_EQ(ads.shows, 0);
    storage.InterstitialCoolDownCounter = 0;
    ads.InterstitialHandler.TryShowInterstitial(Type::TimeBased);
    EXPECT_EQ(ads.shows, 1);
}

}  // namespace
