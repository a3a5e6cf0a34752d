/*
 * Sorts auction samples into tiers and reduces each tier to means, deviations and extremes, ready
 * for the chart and the JSON report. Costs and profits take in every auction of a tier, while sale
 * values come from the won ones alone, so the figures of one summary can rest on different counts.
 */
#include "app/economy/TierSummary.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace app::economy {

namespace {

// Divides by the number of values, not by one less: 2, 4 and 6 give a mean of 4 and a deviation of
// sqrt(8 / 3), about 1.63. An empty list, such as the sale values of a tier without a win, gives
// zeros.
Spread SpreadOf(const std::vector<int>& values) {
    Spread spread;
    if (values.empty()) return spread;
    double sum = 0.0;
    for (int value : values)
        sum += value;
    spread.mean = sum / static_cast<double>(values.size());
    double squares = 0.0;
    for (int value : values)
        squares += (value - spread.mean) * (value - spread.mean);
    spread.deviation = std::sqrt(squares / static_cast<double>(values.size()));
    // Dereferencing both results is valid because the empty list has already returned.
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    spread.min = *lowest;
    spread.max = *highest;
    return spread;
}

nlohmann::json ToJson(const Spread& spread) {
    // Coins to the cent are enough for a mean.
    const auto rounded = [](double value) { return std::round(value * 100.0) / 100.0; };
    return {{"mean", rounded(spread.mean)},
            {"sd", rounded(spread.deviation)},
            {"min", spread.min},
            {"max", spread.max}};
}

}  // namespace

std::vector<TierSummary> SummariseByTier(const std::vector<AuctionSample>& samples) {
    // The map's ascending keys give the order of the result. It holds pointers into `samples`,
    // which stays unchanged during the call.
    std::map<int, std::vector<const AuctionSample*>> byTier;
    for (const AuctionSample& sample : samples)
        byTier[sample.tier].push_back(&sample);

    std::vector<TierSummary> summaries;
    for (const auto& [tier, tierSamples] : byTier) {
        TierSummary summary;
        summary.tier = tier;
        summary.auctions = static_cast<int>(tierSamples.size());
        std::vector<int> costs, values, profits;
        for (const AuctionSample* sample : tierSamples) {
            costs.push_back(sample->Cost());
            profits.push_back(sample->Profit());
            // With a fee of 50, a final price of 300 and a sale value of 500, a win adds cost 350
            // and profit 150; a loss adds 50 and -50, and no sale value.
            if (sample->won) {
                ++summary.won;
                values.push_back(sample->saleValue);
            }
        }
        summary.cost = SpreadOf(costs);
        summary.saleValue = SpreadOf(values);
        summary.profit = SpreadOf(profits);
        summaries.push_back(summary);
    }
    return summaries;
}

nlohmann::json ToJson(const TierSummary& summary) {
    return {{"tier", summary.tier},
            {"auctions", summary.auctions},
            {"won", summary.won},
            {"cost", ToJson(summary.cost)},
            {"sale_value", ToJson(summary.saleValue)},
            {"profit", ToJson(summary.profit)}};
}

}  // namespace app::economy
