/*
 * Covers the persistent player data: launch and attempt counts, levels and scores, flags, coins
 * and the interstitial cool-down. Tests seed the preference store, then reach the manager through
 * its singleton accessor, whose first call creates it and counts a launch. Later checks read
 * either the manager's getters or the raw keys, so the stored form is pinned as well. Coin changes
 * are also observed through a static event.
 */
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/core/storage/StorageManager.h"
#include "tests/support/TestWorld.h"

using testing_support::TestWorld;
using VelmoraSDKSlim::StorageManager;

namespace {

class StorageManagerTest : public testing::Test {
protected:
    TestWorld world;
    // Initialised from the world, so it must stay declared after it.
    engine::PreferenceStore& prefs = world.engine().prefs();

    // Created on first use, so a test can seed the store as an earlier launch left it.
    StorageManager& storage() { return StorageManager::Instance(); }
};

TEST_F(StorageManagerTest, FreshInstallReadsTheDefaults) {
    // Creating the manager has already counted this launch, hence 1 and not 0.
    EXPECT_EQ(storage().GameLaunchCount(), 1);
    EXPECT_TRUE(storage().IsFirstLaunch());
    EXPECT_TRUE(storage().IsFirstAttempt());
    EXPECT_EQ(storage().HighScoreLevel(), 1);
    EXPECT_TRUE(storage().IsVibrationOn());
    EXPECT_FALSE(storage().IsSFXMuted());
    EXPECT_FALSE(storage().IsMusicMuted());
    EXPECT_FALSE(storage().RemovedAds());
    EXPECT_EQ(storage().CoinsAmount(), 0);
    EXPECT_EQ(storage().CurrentLevelAttempts(), 0);
    EXPECT_EQ(storage().TotalAttempts(), 0);
    EXPECT_EQ(storage().TotalGameWins(), 0);
    EXPECT_EQ(storage().HighScore(), 0);
}

TEST_F(StorageManagerTest, SecondLaunchIsNoLongerTheFirst) {
    // Seeded before the first storage() call, because the count is raised when the manager is
    // created: 1 becomes 2.
    prefs.SetInt("GameLaunchCount", 1);
    EXPECT_EQ(storage().GameLaunchCount(), 2);
    EXPECT_FALSE(storage().IsFirstLaunch());
}

TEST_F(StorageManagerTest, StoredFlagsCountOnlyWhenExactlyOne) {
    // Vibration and the other flags differ just in the absent case, where vibration defaults to
    // on. Any stored value other than 1 reads as off for all of them.
    const struct {
        std::optional<int> stored;
        bool vibrationOn;
        bool sfxMuted;
    } cases[] = {
        {std::nullopt, true, false}, {1, true, true},    {0, false, false},
        {2, false, false},           {-1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        for (const char* key : {"IsVibrationOn", "IsSFXMuted", "IsMusicMuted", "RemovedAds"}) {
            if (c.stored) {
                prefs.SetInt(key, *c.stored);
            } else {
                // Clears what the previous row stored, so the absent case holds wherever it stands
                // in the table.
                prefs.DeleteKey(key);
            }
        }
        EXPECT_EQ(storage().IsVibrationOn(), c.vibrationOn);
        EXPECT_EQ(storage().IsSFXMuted(), c.sfxMuted);
        EXPECT_EQ(storage().IsMusicMuted(), c.sfxMuted);
        EXPECT_EQ(storage().RemovedAds(), c.sfxMuted);
    }
    storage().SetIsVibrationOn(false);
    // The fallback of -5 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs.GetInt("IsVibrationOn", -5), 0);
    storage().SetIsMusicMuted(true);
    EXPECT_EQ(prefs.GetInt("IsMusicMuted", -5), 1);
}

TEST_F(StorageManagerTest, ChangingTheLevelClearsItsAttemptsAndRaisesTheHighestLevel) {
    prefs.SetInt("HighScoreLevel", 3);
    prefs.SetInt("CurrentLevelAttempts", 4);

    // No level is stored, so the current one is already 0 and the attempts must survive.
    storage().SetCurrentLevel(0);
    EXPECT_EQ(storage().CurrentLevelAttempts(), 4) << "the level it already holds";
    // A real change clears the 4 attempts, and 5 passes the seeded highest level of 3.
    storage().SetCurrentLevel(5);
    EXPECT_EQ(storage().CurrentLevelAttempts(), 0);
    EXPECT_EQ(storage().HighScoreLevel(), 5);
    // Going back to a lower level changes the current one but leaves the highest at 5.
    storage().SetCurrentLevel(2);
    EXPECT_EQ(storage().CurrentLevel(), 2);
    EXPECT_EQ(storage().HighScoreLevel(), 5);

    storage().SetCurrentScore(10);
    // The score works the same way: the current value drops to 4 while the high score keeps 10.
    storage().SetCurrentScore(4);
    EXPECT_EQ(storage().CurrentScore(), 4);
    EXPECT_EQ(storage().HighScore(), 10);
}

TEST_F(StorageManagerTest, RaisingTheSessionCountsAddsOneStoredResult) {
    prefs.SetInt("CurrentLevelAttempts", 1);
    // The session count goes from 0 to 2 in one call, yet the stored counts each rise by one: the
    // total to 1 and the level's attempts from 1 to 2.
    storage().SetGameOverSessionAttempts(2);
    EXPECT_EQ(storage().TotalAttempts(), 1) << "a jump by two is still one failure";
    EXPECT_EQ(storage().CurrentLevelAttempts(), 2);
    EXPECT_FALSE(storage().IsFirstAttempt());

    // Lowering the session count is not a result, so the stored totals stay as they are.
    storage().SetGameOverSessionAttempts(0);
    EXPECT_EQ(storage().GameOverSessionAttempts(), 0);
    EXPECT_EQ(storage().TotalAttempts(), 1);
    // Two separate raises, 0 to 2 and 2 to 3, add two results: the total goes from 1 to 3 and the
    // level's attempts from 2 to 4.
    storage().SetGameOverSessionAttempts(2);
    storage().SetGameOverSessionAttempts(3);
    EXPECT_EQ(storage().TotalAttempts(), 3);
    EXPECT_EQ(storage().CurrentLevelAttempts(), 4);

    storage().SetGameWonSessionAttempts(1);
    // Setting the same value again is no raise, so one win is counted.
    storage().SetGameWonSessionAttempts(1);
    EXPECT_EQ(storage().TotalGameWins(), 1);
    EXPECT_EQ(storage().TotalAttempts(), 3) << "a completion counts no failure";
    EXPECT_EQ(storage().CurrentLevelAttempts(), 4);
}

// No failure is recorded here, which shows that a win by itself is enough to end the first
// attempt.
TEST_F(StorageManagerTest, CompletionAloneEndsTheFirstAttempt) {
    storage().SetGameWonSessionAttempts(1);
    EXPECT_FALSE(storage().IsFirstAttempt());
}

TEST_F(StorageManagerTest, EveryCoinsWriteIsAnnouncedWithTheNewAmount) {
    std::vector<int> announced;
    // The listener refers to a local vector, so it has to be removed before that vector goes out
    // of scope.
    const engine::EventToken token =
        StorageManager::OnCoinsAmountChanged.Add([&](int amount) { announced.push_back(amount); });
    storage().SetCoinsAmount(0);
    storage().SetCoinsAmount(35);
    storage().SetCoinsAmount(-5);
    StorageManager::OnCoinsAmountChanged.Remove(token);

    EXPECT_EQ(announced, (std::vector<int>{0, 35, -5})) << "an unchanged amount is announced too";
    EXPECT_EQ(prefs.GetInt("CoinsAmount"), -5) << "the amount is not clamped";
}

TEST_F(StorageManagerTest, CreditsStopAtTheIntLimitAndOnlyCoveredSpendsAreTaken) {
    constexpr int kLimit = std::numeric_limits<int>::max();
    enum class Change { Credit, Spend };
    struct Case {
        const char* what;
        int coins;
        Change change;
        int amount;
        // True when the change goes through, which also means one announcement is expected.
        bool taken;
        int coinsAfter;
    };
    // The second row would overflow as 100 is added to the limit less 10, so it stops at the
    // limit. A credit at the limit leaves the amount unchanged but still counts as taken. Spending
    // 40 of 40 is covered, 41 of 40 is not, and negative amounts are refused in both directions.
    const Case cases[] = {
        {"a credit", 100, Change::Credit, 35, true, 135},
        {"a credit past the limit", kLimit - 10, Change::Credit, 100, true, kLimit},
        {"a credit at the limit", kLimit, Change::Credit, kLimit, true, kLimit},
        {"a spend of every coin", 40, Change::Spend, 40, true, 0},
        {"a spend the coins do not cover", 40, Change::Spend, 41, false, 40},
        {"a spend from a debt", -5, Change::Spend, 1, false, -5},
        {"a negative credit", 40, Change::Credit, -10, false, 40},
        {"a negative spend", 40, Change::Spend, -10, false, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The starting amount is set before the listener is added, so it does not appear among the
        // announcements.
        storage().SetCoinsAmount(c.coins);
        std::vector<int> announced;
        const engine::EventToken token =
            StorageManager::OnCoinsAmountChanged.Add([&](int amount) { announced.push_back(amount); });
        bool spent = false;
        if (c.change == Change::Credit) {
            storage().CreditCoins(c.amount);
        } else {
            spent = storage().SpendCoins(c.amount);
        }
        StorageManager::OnCoinsAmountChanged.Remove(token);

        EXPECT_EQ(storage().CoinsAmount(), c.coinsAfter);
        // A credit's outcome is judged by the amount and the announcements alone; a spend also
        // reports whether it was taken.
        if (c.change == Change::Spend) {
            EXPECT_EQ(spent, c.taken);
        }
        EXPECT_EQ(announced, c.taken ? std::vector<int>{c.coinsAfter} : std::vector<int>{})
            << "a change is announced once, a refusal not at all";
    }
}

TEST_F(StorageManagerTest, ClearPreferencesErasesEveryKey) {
    storage().SetCoinsAmount(10);
    // These keys are written straight to the store, so clearing has to empty the whole store and
    // not just the value set through the manager.
    for (const char* key : {"GuideLevel", "AddMoney", "IsAllowedToShow", "AuctionStatus0Tier1"})
        prefs.SetInt(key, 1);
    storage().ClearPreferences();
    EXPECT_TRUE(prefs.Entries().empty());
}

TEST_F(StorageManagerTest, OpenPersistentPathOpensTheDataFolder) {
    storage().OpenPersistentPath();
    EXPECT_EQ(world.openedUrls(), (std::vector<std::string>{"file://" + world.dataDirectory().string()}));
}

// The cool-down counts whole seconds of real frame time, dropping what a second's last frame overshoots.
TEST(StorageCoolDownTest, CountsDownOneSecondAtATime) {
    // At 0.45 s a frame, the third frame reaches 1.35 s, takes one second off and restarts the
    // timer at zero, so the next drop comes on frame 6. Carrying over the 0.35 s would bring it to
    // frame 5. The last three rows show that counting stops at 0 and that zero or negative starts
    // are left alone.
    const struct {
        double frameSeconds;
        int start;
        int frames;
        int expected;
    } cases[] = {
        {0.4, 3, 2, 3},  {0.4, 3, 3, 2},   // 1.2 s accumulated on the third frame
        {0.45, 3, 5, 2}, {0.45, 3, 6, 1},  // the 0.35 s past the first second is dropped
        {0.4, 1, 30, 0}, {0.5, 0, 10, 0}, {0.5, -2, 10, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.frameSeconds << " s frames from " << c.start << ", " << c.frames << " frames");
        TestWorld world({.frameSeconds = c.frameSeconds});
        StorageManager& storage = StorageManager::Instance();
        // Set after the manager exists, so the frames stepped below are the ones that count.
        storage.InterstitialCoolDownCounter = c.start;
        world.Step(c.frames);
        EXPECT_EQ(storage.InterstitialCoolDownCounter, c.expected);
    }
}

// The 0.8 s gathered at first is neither reset nor added to during the five frames at zero. One
// more frame of 0.4 s makes 1.2 s, which is enough to take the counter from 1 to 0; a timer that
// had restarted would hold just 0.4 s.
TEST(StorageCoolDownTest, TimerHoldsItsTimeWhileTheCounterIsZero) {
    TestWorld world({.frameSeconds = 0.4});
    StorageManager& storage = StorageManager::Instance();
    storage.InterstitialCoolDownCounter = 1;
    world.Step(2);  // 0.8 s
    storage.InterstitialCoolDownCounter = 0;
    world.Step(5);
    storage.InterstitialCoolDownCounter = 1;
    world.Step();
    EXPECT_EQ(storage.InterstitialCoolDownCounter, 0);
}

}  // namespace
