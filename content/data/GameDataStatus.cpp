/*
 * Gathers each reason the loaded data leaves nothing to play and, if there is one, logs them as
 * one message, stores it in the GameDataStatus service and asks the application to quit. The
 * service is created here only on failure, so its absence reads as playable in UnusableGameData.
 */
#include "content/data/GameDataStatus.h"

#include <memory>
#include <vector>

#include "content/auctions/AuctionCatalogueLoader.h"
#include "content/items/ContentsCatalogue.h"
#include "content/items/ItemCatalogue.h"
#include "content/items/ItemContent.h"
#include "engine/loop/Engine.h"

namespace content {

void CheckGameDataIsPlayable(engine::Engine& engine, std::size_t auctionCount) {
    const ItemContent* items = engine.services().Get<ItemContent>();
    std::vector<std::string> missing;
    // A missing ItemContent service counts as both no items and no contents, so the message then
    // names both files.
    if (items == nullptr || !items->items || items->items->items().empty())
        missing.push_back(std::string("no item could be read from ") + ItemCatalogue::kFile);
    if (items == nullptr || !items->contents || items->contents->contents().empty())
        missing.push_back(std::string("no unit contents could be read from ") + ContentsCatalogue::kFile);
    if (auctionCount == 0)
        missing.push_back(std::string("no auction could be read from ") + AuctionCatalogue::kFile);
    if (missing.empty()) return;

    std::string reason = "the game cannot be played: ";
    // The separator goes before each reason but the first: two reasons a and b give "a; b".
    for (std::size_t i = 0; i < missing.size(); ++i)
        reason += (i == 0 ? "" : "; ") + missing[i];
    engine.log().Error(reason);
    GameDataStatus* status = engine.services().Get<GameDataStatus>();
    // An already registered status is reused and its reason overwritten.
    if (status == nullptr) status = &engine.services().Register(std::make_unique<GameDataStatus>());
    status->unusable = reason;
    engine.application().Quit();
}

std::string UnusableGameData(engine::Engine& engine) {
    const GameDataStatus* status = engine.services().Get<GameDataStatus>();
    return status != nullptr ? status->unusable : std::string();
}

}  // namespace content
