#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/auction/AuctionDetail.h"

class AuctionManager;
class AuctionPoint;
class AuctionUi;
class StorageRoom;

namespace engine {
class Scene;
}

namespace app::economy {

// The live auction with nothing around it: the game's managers, the auction screens as plain objects and
// one site (three computer bidders, the player's figure, a unit behind a roll-up door), with every entry of
// the game's catalogue held there. The bidding, the contents and their prices run on the game's own
// components, so what is measured here is what a player meets.
struct AuctionTable {
    explicit AuctionTable(engine::Scene& scene);

    AuctionManager* manager = nullptr;
    AuctionUi* ui = nullptr;
    AuctionPoint* site = nullptr;
    StorageRoom* room = nullptr;
    // The catalogue's auctions, each moved to this site; empty when the catalogue did not load.
    std::vector<AuctionDetail> auctions;
};

}  // namespace app::economy
