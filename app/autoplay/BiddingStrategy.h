#pragma once

#include <optional>
#include <vector>

namespace app::autoplay {

// What the bot sees of a live auction on the screen.
struct AuctionView {
    int openingPrice = 0;
    int highestBid = 0;
    int coins = 0;
    int selectedRaise = 0;  // the raise the buttons have chosen
    bool playerLeads = false;
};

// What to do about it this frame.
struct BidDecision {
    enum class Kind { Wait, AdjustRaise, Bid };
    Kind kind = Kind::Wait;
    int raise = 0;  // AdjustRaise: the raise wanted; Bid: the raise it bids

    friend bool operator==(const BidDecision&, const BidDecision&) = default;
};

// Wins as cheaply as the coins allow. The computer bidders stop once the price reaches twice the opening
// price, and the last bid wins when the coins cover the final price. So the bot leaves the bidding to them
// while reaching that price would need more than one raise, then bids the price up to exactly that point (or
// by one once it is passed) and waits; it bids again only when outbid.
class BiddingStrategy {
public:
    static constexpr int kMaxRaise = 100;

    BidDecision Decide(const AuctionView& view) const;
    // The price at which the computer bidders stop.
    static int StopPrice(int openingPrice) { return 2 * openingPrice; }
    // Whether the coins can win at all from here.
    static bool CanWin(const AuctionView& view);
};

// The next raise button to tap (one of `amounts`, e.g. -10, +1, +5, +10, +50) to move the chosen raise from
// `selected` towards `wanted`, within 0..100; nothing once it is there or no button helps.
std::optional<int> NextRaiseTap(int selected, int wanted, const std::vector<int>& amounts);

}  // namespace app::autoplay
