#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app::economy {

struct AuctionTable;

// One auction played to its end.
struct AuctionSample {
    int tier = 0;  // 1 for the first tier
    std::string place;
    bool won = false;
    int fee = 0;         // the opening price, paid at sign-in and kept whatever the result
    int finalPrice = 0;  // paid on a win
    int saleValue = 0;   // what the pawn shop pays for every item of a won unit

    int Cost() const { return fee + (won ? finalPrice : 0); }
    int Profit() const { return (won ? saleValue : 0) - Cost(); }
};

// Plays `runsPerAuction` auctions of every catalogue entry of the table, one after the other, with the
// player bidding as the autoplay bot does (at the cheapest price that wins) and coins to spare. Each
// auction runs its real course: the computer bidders' raises, the countdown, the contents drawn and priced
// when the bidding starts.
std::vector<AuctionSample> PlayAuctions(engine::Engine& engine, AuctionTable& table, int runsPerAuction);

}  // namespace app::economy
