#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log/Logger.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/app/e2e/LockupProcess.h"
#include "tests/support/TempDirectory.h"

using testing_support::RunLockup;
using testing_support::TempDirectory;

namespace {

// The coins a new player starts with.
constexpr int kStartingCoins = 500;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Unsets an environment variable for the life of the object.
class UnsetVariable {
public:
    explicit UnsetVariable(const char* name) : m_Name(name) {
        if (const char* value = std::getenv(name)) m_Saved = value;
        unsetenv(name);
    }
    ~UnsetVariable() {
        if (m_Saved) setenv(m_Name, m_Saved->c_str(), 1);
    }

private:
    const char* m_Name;
    std::optional<std::string> m_Saved;
};

// The bot wins an auction from a fresh data folder, carries the unit's items into the pickup, drives to the
// pawn shop and sells them all, and what it reports is what the store holds afterwards. The run is bounded in
// game time (the bot gives up with a message on any step that stalls).
TEST(AutoplayRunTest, FromAFreshDataFolderTheBotWinsSellsTheLoadAndItsSummaryAgreesWithTheStore) {
    TempDirectory data;
    const auto run = RunLockup(
        {"--headless", "--autoplay", "--seed", "7", "--seconds", "900", "--data-dir", data.path().string()});
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_FALSE(lines.empty());
    const nlohmann::json summary = nlohmann::json::parse(lines.back());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    ASSERT_EQ(summary.at("result"), "won") << run.out;
    EXPECT_GT(lines.size(), 7u) << "a line per step";

    const int fee = summary.at("fee");
    const int price = summary.at("price");
    EXPECT_EQ(summary.at("coins_start"), kStartingCoins);
    EXPECT_GT(fee, 0);
    // The computer bidders stop at twice the opening price, so a win costs at least that.
    EXPECT_GE(price, 2 * fee);
    EXPECT_EQ(summary.at("status"), "Completed");

    // Every item carried into the bed was sold, and each sale paid something.
    const int loaded = summary.at("items_loaded");
    const int soldTotal = summary.at("sold_total");
    EXPECT_GT(loaded, 0);
    EXPECT_EQ(summary.at("items_sold"), loaded);
    EXPECT_GE(soldTotal, loaded);
    const int rewardCoins = summary.at("reward_coins");
    EXPECT_EQ(summary.at("coins_end"), kStartingCoins - fee - price + soldTotal + rewardCoins);

    // The interstitial after the win was shown and closed by its close button; the bot, the store and the
    // ads outbox count the same interstitials.
    const int interstitials = summary.at("ads_shown").value("interstitial", 0);
    EXPECT_GE(interstitials, 1);
    int shownInOutbox = 0;
    int closedInOutbox = 0;
    std::ifstream outbox(data.path() / "outbox" / "ads.jsonl");
    for (std::string line; std::getline(outbox, line);) {
        const nlohmann::json record = nlohmann::json::parse(line);
        if (record.value("format", "") != "interstitial") continue;
        if (record.value("event", "") == "impression") ++shownInOutbox;
        if (record.value("event", "") == "closed") ++closedInOutbox;
    }
    EXPECT_EQ(shownInOutbox, interstitials);
    EXPECT_EQ(closedInOutbox, interstitials);

    const auto dump = RunLockup({"prefs", "dump", "--data-dir", data.path().string()});
    ASSERT_EQ(dump.exitCode, 0);
    const nlohmann::json store = nlohmann::json::parse(dump.out);
    const std::string key = summary.at("status_key");
    EXPECT_EQ(store.at(key), (nlohmann::json{{"type", "string"}, {"value", "Completed"}})) << key;
    EXPECT_EQ(store.at("CoinsAmount").at("value"), kStartingCoins - fee - price + soldTotal + rewardCoins);
    EXPECT_EQ(store.at("TotalInterstitialsWatched").at("value"), interstitials);

    // The tutorial ran alongside: the bot read its panels, and the stored level is past the first auction
    // and the first sale it teaches.
    EXPECT_NE(run.out.find("\"Welcome to Lockup\""), std::string::npos) << run.out;
    EXPECT_GE(summary.at("guide_level").get<int>(), 2) << run.out;
    EXPECT_EQ(store.at("GuideLevel").at("value"), summary.at("guide_level"));
}

// On a notched phone's screen, with no key pressed at all: the thumb stick walks, drags look, the pads drive
// and the buttons do the rest, through the whole loop.
TEST(AutoplayRunTest, OnANotchedPhoneScreenTheBotPlaysTheWholeLoopWithTouchesAlone) {
    TempDirectory data;
    const auto run =
        RunLockup({"--headless", "--autoplay", "--touch", "--size", "2400x1080", "--safe-area", "120,0,0,24",
                   "--seed", "7", "--seconds", "900", "--data-dir", data.path().string()});
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find("touches only"), std::string::npos) << lines.front();
    const nlohmann::json summary = nlohmann::json::parse(lines.back());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    ASSERT_EQ(summary.at("result"), "won") << run.out;
    const int loaded = summary.at("items_loaded");
    EXPECT_GT(loaded, 0);
    EXPECT_EQ(summary.at("items_sold"), loaded);
    EXPECT_EQ(summary.at("coins_end"),
              kStartingCoins - summary.at("fee").get<int>() - summary.at("price").get<int>() +
                  summary.at("sold_total").get<int>() + summary.at("reward_coins").get<int>());
}

// A player who cannot pay any fee (the store prepared with `prefs set`) looks for coins where a player would:
// the HUD's "+200 FREE" button, or, while that button still cools down from an earlier video, the cash popup
// that an auction the coins do not cover opens. The bot watches the video to the end, the reward set in the
// game's reward settings pays the sign-in, the coins account for it, and the bot goes on to win.
TEST(AutoplayRunTest, ShortOfCoinsTheBotEarnsThemWithARewardedVideoAndItsRewardIsCounted) {
    struct Case {
        const char* name;
        std::optional<std::string> coolDownLeft;  // stored by an earlier video of the HUD button
        const char* source;
        const char* logged;
    };
    const Case cases[] = {
        {"the HUD button", std::nullopt, "hud_button", "earn coins: tapped \"+200 FREE\""},
        {"the cash popup", "30", "cash_popup", "tapped the cash popup's video for 200"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TempDirectory data;
        constexpr int kCoins = 20;
        std::vector<std::vector<std::string>> prepared{
            {"CoinsAmount", "int", std::to_string(kCoins)},
            {"AddMoney", "int", "0"}};  // the starting grant was already given
        if (test.coolDownLeft) prepared.push_back({"VideoCoinsCoolDown", "float", *test.coolDownLeft});
        for (const std::vector<std::string>& set : prepared) {
            std::vector<std::string> arguments{"prefs", "set"};
            arguments.insert(arguments.end(), set.begin(), set.end());
            arguments.insert(arguments.end(), {"--data-dir", data.path().string()});
            ASSERT_EQ(RunLockup(arguments).exitCode, 0) << set[0];
        }
        const auto run = RunLockup({"--headless", "--autoplay", "--seed", "7", "--seconds", "900",
                                    "--data-dir", data.path().string()});
        const std::vector<std::string> lines = Lines(run.out);
        ASSERT_FALSE(lines.empty());
        const nlohmann::json summary = nlohmann::json::parse(lines.back());
        ASSERT_EQ(summary.at("result"), "won") << run.out;
        EXPECT_NE(run.out.find(test.logged), std::string::npos) << run.out;
        EXPECT_EQ(summary.at("reward_sources"), (nlohmann::json{{test.source, 1}})) << run.out;
        EXPECT_EQ(summary.at("rewards"), 1);
        EXPECT_EQ(summary.at("ads_shown").value("rewarded", 0), 1);
        EXPECT_EQ(summary.at("reward_coins"), 200);
        EXPECT_EQ(summary.at("coins_start"), kCoins + 200) << "the sign-in was paid from the reward";
        const int coinsEnd = summary.at("coins_end");
        EXPECT_EQ(coinsEnd, kCoins - summary.at("fee").get<int>() - summary.at("price").get<int>() +
                                summary.at("sold_total").get<int>() + 200);
        const auto stored =
            RunLockup({"prefs", "get", "TotalVideosWatched", "--data-dir", data.path().string()});
        EXPECT_NE(stored.out.find("\"value\":1"), std::string::npos) << stored.out;

        // The ad client showed exactly one rewarded video, and it paid.
        int rewardedShown = 0;
        int rewardedPaid = 0;
        std::ifstream outbox(data.path() / "outbox" / "ads.jsonl");
        for (std::string line; std::getline(outbox, line);) {
            const nlohmann::json record = nlohmann::json::parse(line);
            if (record.value("format", "") != "rewarded") continue;
            if (record.value("event", "") == "impression") ++rewardedShown;
            if (record.value("event", "") == "reward_earned") ++rewardedPaid;
        }
        EXPECT_EQ(rewardedShown, 1);
        EXPECT_EQ(rewardedPaid, 1);
    }
}

// A run that ended while signed in (the game quit on the way to the site): the next run takes the auction up
// again, the bot goes straight to its site without paying a second fee, and wins it.
TEST(AutoplayRunTest, AnAuctionSignedInByAnEarlierRunIsTakenUpWithoutASecondFee) {
    TempDirectory data;
    constexpr int kCoins = 400;
    {
        engine::Logger log;
        engine::PreferenceStore store(data.path() / "preferences.sqlite", log);
        store.SetInt("CoinsAmount", kCoins);
        store.SetInt("AddMoney", 0);  // the starting grant was already given
        store.SetString("AuctionStatus/Oak Street Attic Lot", "Signed");
        store.Save();
    }
    const auto run = RunLockup(
        {"--headless", "--autoplay", "--seed", "7", "--seconds", "900", "--data-dir", data.path().string()});
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_FALSE(lines.empty());
    const nlohmann::json summary = nlohmann::json::parse(lines.back());
    ASSERT_EQ(summary.at("result"), "won") << run.out;
    EXPECT_NE(run.out.find("took up Oak Street Attic Lot, signed in by an earlier run"), std::string::npos)
        << run.out;
    EXPECT_EQ(summary.at("auction"), "Oak Street Attic Lot");
    EXPECT_EQ(summary.at("fee"), 0);
    EXPECT_EQ(summary.at("coins_start"), kCoins);
    EXPECT_EQ(summary.at("coins_end"), kCoins - summary.at("price").get<int>() +
                                           summary.at("sold_total").get<int>() +
                                           summary.at("reward_coins").get<int>());
    EXPECT_EQ(summary.at("status"), "Completed");
}

// A player whose coins pay the cheapest fee but not the price at which the computer bidders stop: the bot
// signs in, cannot outbid them, and reports the loss as the store keeps it.
TEST(AutoplayRunTest, CoinsThatCannotCoverTheStopPriceLoseAndTheSummarySaysSo) {
    TempDirectory data;
    {
        engine::Logger log;
        engine::PreferenceStore store(data.path() / "preferences.sqlite", log);
        store.SetInt("CoinsAmount", 60);
        store.SetInt("AddMoney", 0);  // the starting grant was already given
        store.Save();
    }
    const auto run = RunLockup(
        {"--headless", "--autoplay", "--seed", "7", "--seconds", "400", "--data-dir", data.path().string()});
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_FALSE(lines.empty());
    const nlohmann::json summary = nlohmann::json::parse(lines.back());
    EXPECT_EQ(run.exitCode, 1) << run.out;
    ASSERT_EQ(summary.at("result"), "lost") << run.out;
    const int fee = summary.at("fee");
    EXPECT_EQ(summary.at("coins_start"), 60);
    EXPECT_GT(2 * fee, 60 - fee) << "the coins left cannot reach the stop price";
    EXPECT_EQ(summary.at("price"), 0);
    EXPECT_EQ(summary.at("coins_end"), 60 - fee);
    EXPECT_EQ(summary.at("status"), "Unsigned");
    // Nothing won, so nothing was carried or sold.
    EXPECT_EQ(summary.at("items_loaded"), 0);
    EXPECT_EQ(summary.at("items_sold"), 0);
    EXPECT_EQ(summary.at("sold_total"), 0);

    const nlohmann::json store =
        nlohmann::json::parse(RunLockup({"prefs", "dump", "--data-dir", data.path().string()}).out);
    EXPECT_EQ(store.at(summary.at("status_key").get<std::string>()).at("value"), "Unsigned");
    EXPECT_EQ(store.at("CoinsAmount").at("value"), 60 - fee);
}

TEST(AutoplayRunTest, WithoutADisplayPlayingRunsTheAutoplayDemo) {
    UnsetVariable x11("DISPLAY");
    UnsetVariable wayland("WAYLAND_DISPLAY");
    TempDirectory data;
    const auto run = RunLockup({"--seed", "7", "--data-dir", data.path().string()});
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().rfind("autoplay:", 0), 0u) << run.out;
    const nlohmann::json summary = nlohmann::json::parse(lines.back());
    EXPECT_EQ(summary.at("result"), "won") << run.out;
    EXPECT_EQ(run.exitCode, 0);
}

}  // namespace
