/*
 * Fills the catalogue rows from the auction manager's list when the screen is enabled, matching
 * row and entry by index.
 */
#include "game/auction/AuctionScreen.h"

#include <string>

#include "engine/loop/Engine.h"
#include "game/auction/AuctionManager.h"
#include "game/auction/AuctionPanel.h"
#include "game/common/SoundReference.h"

void AuctionScreen::OnEnable() {
    Init();
}

void AuctionScreen::Init() {
    SoundReference::Instance().PopUpSound();
    // Taken by reference, so the order numbers written below land in the manager's own entries.
    std::vector<AuctionDetail>& catalogue = AuctionManager::Instance().auctionDetail;
    if (catalogue.size() > auctionPanels.size()) {
        engine::Engine::Get().log().Error("The auction catalogue has " + std::to_string(catalogue.size()) +
                                          " auctions but its screen only " +
                                          std::to_string(auctionPanels.size()) +
                                          " rows; the rest are not shown");
    }
    // Runs over the whole catalogue: with 5 entries and 3 rows, entries 3 and 4 still get their
    // order number.
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        catalogue[i].aucionOrder = static_cast<int>(i);
        if (i < auctionPanels.size() && auctionPanels[i]) auctionPanels[i]->Init(catalogue[i]);
    }
}
