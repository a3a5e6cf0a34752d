#include "game/auction/AuctionDetail.h"

#include <utility>

#include "engine/loop/Engine.h"

namespace {

// Opening prices per tier: lower bound included, upper bound excluded.
std::pair<int, int> OpeningPriceRange(AuctionDetail::AuctionTier tier) {
    switch (tier) {
        case AuctionDetail::AuctionTier::Tier1:
            return {25, 49};
        case AuctionDetail::AuctionTier::Tier2:
            return {100, 199};
        case AuctionDetail::AuctionTier::Tier3:
            return {300, 499};
        case AuctionDetail::AuctionTier::Tier4:
            return {750, 1199};
    }
    return {25, 49};
}

}  // namespace

void AuctionDetail::SetOpeningPrice() {
    const auto [lowest, aboveHighest] = OpeningPriceRange(auctionTier);
    signInDetails.openingPrice = engine::Engine::Get().random().Range(lowest, aboveHighest);
}
