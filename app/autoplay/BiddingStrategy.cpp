#include "app/autoplay/BiddingStrategy.h"

#include <algorithm>

namespace app::autoplay {

namespace {
int TargetPrice(const AuctionView& view) {
    return std::max(view.highestBid + 1, BiddingStrategy::StopPrice(view.openingPrice));
}
}  // namespace

bool BiddingStrategy::CanWin(const AuctionView& view) {
    return view.coins >= TargetPrice(view);
}

BidDecision BiddingStrategy::Decide(const AuctionView& view) const {
    if (view.playerLeads || !CanWin(view)) return {};
    const int raise = TargetPrice(view) - view.highestBid;
    if (raise > kMaxRaise) return {};
    if (view.selectedRaise != raise) return {BidDecision::Kind::AdjustRaise, raise};
    return {BidDecision::Kind::Bid, raise};
}

std::optional<int> NextRaiseTap(int selected, int wanted, const std::vector<int>& amounts) {
    wanted = std::clamp(wanted, 0, BiddingStrategy::kMaxRaise);
    if (selected == wanted) return std::nullopt;
    const int gap = wanted - selected;
    if (gap > 0) {
        // The largest increase that does not overshoot.
        std::optional<int> best;
        for (int amount : amounts) {
            if (amount > 0 && amount <= gap && (!best || amount > *best)) best = amount;
        }
        return best;
    }
    // Lowering: the smallest decrease that gets to the target or below it (the increases make up the
    // rest), else the largest one there is.
    std::optional<int> reaching;
    std::optional<int> largest;
    for (int amount : amounts) {
        if (amount >= 0) continue;
        if (-amount >= -gap && (!reaching || amount > *reaching)) reaching = amount;
        if (!largest || amount < *largest) largest = amount;
    }
    return reaching ? reaching : largest;
}

}  // namespace app::autoplay
