#include "app/economy/AuctionSimulation.h"

#include "app/autoplay/BiddingStrategy.h"
#include "app/economy/AuctionTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/loop/Engine.h"
#include "game/auction/AuctionManager.h"
#include "game/auction/AuctionPoint.h"
#include "game/auction/AuctionUi.h"
#include "game/storage/Collectable.h"
#include "game/storage/StorageItemPack.h"
#include "game/storage/StorageRoom.h"
#include "sdk/core/storage/StorageManager.h"

namespace app::economy {

namespace {

// Coarser than a played frame: the bidding only counts seconds, and the figures need not look right.
constexpr double kFrameSeconds = 0.1;
// Far beyond the longest auction (a price doubling one raise of at least 2 % every 3 s).
constexpr double kAuctionLimitSeconds = 600.0;
// The closing sequence and the arrival pause after every result.
constexpr double kAfterResultSeconds = 3.5;
// Enough that the coins never decide the result: the economy of winning is what is measured.
constexpr int kWallet = 1'000'000;

void Run(engine::Engine& engine, double seconds) {
    for (double t = 0.0; t < seconds; t += kFrameSeconds)
        engine.Frame(kFrameSeconds);
}

int PackValue(const StorageItemPack& pack) {
    int total = 0;
    for (const engine::Ref<Collectable>& item : pack.collectable) {
        if (item) total += item->itemDetails.itemPrice;
    }
    return total;
}

AuctionSample PlayOne(engine::Engine& engine, AuctionTable& table, const AuctionDetail& auction) {
    auto& storage = VelmoraSDKSlim::StorageManager::Instance();
    AuctionSample sample;
    sample.tier = static_cast<int>(auction.auctionTier) + 1;
    sample.place = auction.signInDetails.placeName;
    sample.fee = auction.signInDetails.openingPrice;
    storage.SetCoinsAmount(kWallet - sample.fee);

    table.manager->InitAuction(auction);
    engine.Frame(kFrameSeconds);
    table.site->OnReachPoint();
    engine.Frame(kFrameSeconds);
    const engine::Ref<StorageItemPack> contents = table.room->auctionItems;
    table.ui->AuctionStart();
    engine.Frame(kFrameSeconds);
    // The prices drawn when the bidding starts are the ones the items keep.
    if (const StorageItemPack* pack = contents.Get()) sample.saleValue = PackValue(*pack);

    const app::autoplay::BiddingStrategy strategy;
    AuctionPoint& site = *table.site;
    AuctionUi& ui = *table.ui;
    for (double t = 0.0; t < kAuctionLimitSeconds && site.NPC_Holder->activeSelf(); t += kFrameSeconds) {
        const app::autoplay::AuctionView view{sample.fee, site.currentAuctionPrice, storage.CoinsAmount(),
                                              ui.amountInPlayerBid, site.PlayerLeads()};
        const app::autoplay::BidDecision decision = strategy.Decide(view);
        if (decision.kind == app::autoplay::BidDecision::Kind::AdjustRaise) {
            ui.AddAmountPlayer(decision.raise - ui.amountInPlayerBid);
        } else if (decision.kind == app::autoplay::BidDecision::Kind::Bid) {
            ui.PutMoneyInAuction();
        }
        engine.Frame(kFrameSeconds);
    }
    sample.won = ui.winStatus;
    sample.finalPrice = site.currentAuctionPrice;
    Run(engine, kAfterResultSeconds);

    // The next auction of this entry starts afresh: the won items leave and the row can be signed again.
    if (sample.won) {
        if (StorageItemPack* pack = contents.Get()) engine.world().Destroy(pack->gameObject());
        table.manager->AuctionStatusManager(&auction, AuctionStatus::Unsigned);
        engine.Frame(kFrameSeconds);
    }
    return sample;
}

}  // namespace

std::vector<AuctionSample> PlayAuctions(engine::Engine& engine, AuctionTable& table, int runsPerAuction) {
    std::vector<AuctionSample> samples;
    samples.reserve(table.auctions.size() * static_cast<std::size_t>(runsPerAuction));
    for (const AuctionDetail& auction : table.auctions) {
        for (int run = 0; run < runsPerAuction; ++run)
            samples.push_back(PlayOne(engine, table, auction));
    }
    return samples;
}

}  // namespace app::economy
