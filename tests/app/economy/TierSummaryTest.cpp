/*
 * Feeds a handful of auction samples to the per-tier summary and compares the figures with ones
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/economy/TierSummary.h"

namespace {

using app::economy::AuctionSample;

// A lost auction costs its fee and fetches nothing; a won one costs the fee and the final price.
TEST(TierSummaryTest, AWinCountsItsPriceAndItsItemsALossOnlyItsFee) {
    const std::vector<AuctionSample> samples{
        {.tier = 2, .place = "Harbor", .won = true, .fee = 100, .finalPrice = 200, .saleValue = 500},
        {.tier = 1, .place = "Maple", .won = true, .fee = 10, .finalPrice = 20, .saleValue = 50},
        {.tier = 1, .place = "Oak", .won = false, .fee = 10, .finalPrice = 25, .saleValue = 80},
    };
    const auto tiers = app::economy::SummariseByTier(samples);
    ASSERT_EQ(tiers.size(), 2u);
    const auto& first = tiers[0];
    EXPECT_EQ(first.tier, 1) << "lowest tier first";
    EXPECT_EQ(first.auctions, 2);
    EXPECT_EQ(first.won, 1);
    // Maple costs 10 + 20 = 30 and Oak only its fee of 10. Both lie 10 from the mean of 20, so the
    // deviation divides by the count, not by the count less one.
    EXPECT_DOUBLE_EQ(first.cost.mean, 20.0);  // 30 and 10
    EXPECT_DOUBLE_EQ(first.cost.deviation, 10.0);
    EXPECT_EQ(first.cost.min, 10);
    EXPECT_EQ(first.cost.max, 30);
    // Oak's 80 is left out; with it the mean would be 65.
    EXPECT_DOUBLE_EQ(first.saleValue.mean, 50.0) << "only won units are sold";
    EXPECT_DOUBLE_EQ(first.profit.mean, 5.0);  // +20 and -10
    EXPECT_EQ(first.profit.min, -10);
    // 500 - (100 + 200) = 200.
    EXPECT_EQ(tiers[1].profit.mean, 200.0);
}

}  // namespace
