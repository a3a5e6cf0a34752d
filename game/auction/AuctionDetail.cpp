/*
 * Maps a tier to its opening-price range and draws a price from it.
 */
#include "game/auction/AuctionDetail.h"

#include "engine/loop/Engine.h"

AuctionDetail::OpeningPriceRange AuctionDetail::OpeningPriceRangeOf(AuctionTier tier) {
    switch (tier) {
        case AuctionTier::Tier1:
            return {25, 49};
        case AuctionTier::Tier2:
            return {100, 199};
        case AuctionTier::Tier3:
            return {300, 499};
        case AuctionTier::Tier4:
            return {750, 1199};
    }
    // Reached only by a value outside the four tiers.
    return {25, 49};
}

void AuctionDetail::SetOpeningPrice() {
    const auto [lowest, aboveHighest] = OpeningPriceRangeOf(auctionTier);
    // The upper bound is excluded: Tier2 gives 100 to 198.
    signInDetails.openingPrice = engine::Engine::Get().random().Range(lowest, aboveHighest);
}
