/*
 * Runs the economy command as a real process and checks that its JSON report agrees with itself,
 * that the chart it names has the expected size, and that a repeat prints the same bytes. The
 * checks relate reported figures to one another rather than to fixed money totals.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/app/e2e/LockupProcess.h"
#include "tests/support/TempDirectory.h"

namespace {

using testing_support::RunLockup;

// The PNG's size from its header: width and height follow the signature and the IHDR chunk's tag.
std::pair<int, int> PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Zero-filled, so a missing or short file yields a size that fails the comparison instead of
    // one built from unset memory.
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const auto word = [&](int at) {
        // PNG stores numbers with the highest byte first: 00 00 04 B0 gives 4 * 256 + 176 = 1200.
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    return {word(16), word(20)};
}

TEST(EconomyRunTest, EveryTierIsSummedUpConsistentlyAndChartedTheSameForTheSameSeed) {
    testing_support::TempDirectory out;
    const std::vector<std::string> arguments{"economy", "--runs",           "3", "--seed", "5",
                                             "--out",   out.path().string()};
    const auto first = RunLockup(arguments);
    ASSERT_EQ(first.exitCode, 0) << first.out;
    const nlohmann::json report = nlohmann::json::parse(first.out);
    EXPECT_EQ(report.at("runs_per_auction"), 3);
    ASSERT_FALSE(report.at("tiers").empty());
    // Starting from 0 makes the first tier at least 1, and the strict comparison also rejects a
    // repeated tier.
    int previousTier = 0;
    for (const nlohmann::json& tier : report.at("tiers")) {
        const int number = tier.at("tier");
        EXPECT_GT(number, previousTier) << "lowest tier first";
        previousTier = number;
        const int auctions = tier.at("auctions");
        const int won = tier.at("won");
        EXPECT_EQ(auctions % 3, 0) << "every entry of the tier played three times";
        EXPECT_EQ(won, auctions) << "with coins to spare the bot's bidding wins every auction";
        // A loss earns nothing, so the mean profit is the won share of the mean sale value less the mean
        // cost.
        const double expected = tier.at("sale_value").at("mean").get<double>() * won / auctions -
                                tier.at("cost").at("mean").get<double>();
        EXPECT_NEAR(tier.at("profit").at("mean").get<double>(), expected, 0.02) << "tier " << number;
        EXPECT_LE(tier.at("cost").at("min").get<int>(), tier.at("cost").at("max").get<int>());
        EXPECT_GT(tier.at("cost").at("min").get<int>(), 0);
    }
    const std::filesystem::path chart = out.path() / "economy.png";
    EXPECT_EQ(report.at("chart"), chart.string());
    EXPECT_EQ(PngSize(chart), (std::pair<int, int>{1200, 675}));

    // The same argument list keeps the output folder too, because the report contains the chart's
    // path.
    const auto again = RunLockup(arguments);
    ASSERT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.out, first.out) << "a seed plays the same auctions";
}

}  // namespace
