#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "app/economy/AuctionSimulation.h"

namespace app::economy {

// The spread of one figure over a tier's auctions.
struct Spread {
    double mean = 0.0;
    double deviation = 0.0;  // standard deviation of the auctions
    int min = 0;
    int max = 0;
};

// What the auctions of one tier cost, fetched and left over, for a player bidding as the samples did.
struct TierSummary {
    int tier = 0;
    int auctions = 0;
    int won = 0;
    Spread cost;       // the fee, plus the final price when won
    Spread saleValue;  // of the won units
    Spread profit;     // sale value of a win less the cost; a loss costs the fee
};

// One summary per tier present in the samples, lowest tier first.
std::vector<TierSummary> SummariseByTier(const std::vector<AuctionSample>& samples);

nlohmann::json ToJson(const TierSummary& summary);

}  // namespace app::economy
