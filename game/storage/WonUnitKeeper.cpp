/*
 * Mirrors the unsold items of each won unit into the preference store, as one JSON array per
 * auction. RecordPurchase writes the first record, ItemSold rewrites it with one item fewer, and
 * PackDiscarded deletes it. At start each record is read back, its unit is reopened with fresh
 * contents, and those are trimmed and repriced to match. Items are identified by their index in
 * the pack's `collectable` list, so that list must keep its order for as long as a purchase lives.
 */
#include "game/storage/WonUnitKeeper.h"

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/json/JsonText.h"
#include "engine/loop/Engine.h"
#include "game/storage/Collectable.h"
#include "game/storage/StorageItemPack.h"
#include "game/storage/StorageRoom.h"
#include "game/storage/UnitAuctions.h"

namespace {

std::string KeyOf(std::string_view auctionName) {
    return WonUnitKeeper::kKeyPrefix + std::string(auctionName);
}

}  // namespace

void WonUnitKeeper::Start() {
    RestorePurchases();
}

engine::Transform* WonUnitKeeper::UnsoldPack() const {
    for (const auto& [name, purchase] : m_Purchases) {
        // A sold-out purchase stays in the map with nothing unsold, so a live pack alone is not
        // enough. With several candidates the first by auction name wins.
        if (StorageItemPack* pack = purchase.pack.Get(); pack != nullptr && !purchase.unsold.empty())
            return &pack->transform();
    }
    return nullptr;
}

void WonUnitKeeper::RecordPurchase(const std::string& auctionName, StorageItemPack& pack) {
    Purchase purchase;
    purchase.pack = &pack;
    // Empty references are skipped but keep their slot number: items at 0 and 2 around an empty 1
    // are stored under 0 and 2.
    for (std::size_t slot = 0; slot < pack.collectable.size(); ++slot) {
        if (const Collectable* item = pack.collectable[slot].Get())
            purchase.unsold[slot] = {item->itemDetails.itemName, item->itemDetails.itemPrice};
    }
    // Must come before the move below, which takes the items out of `purchase`.
    Store(auctionName, purchase);
    m_Purchases[auctionName] = std::move(purchase);
}

void WonUnitKeeper::ItemSold(const Collectable& item) {
    for (auto& [name, purchase] : m_Purchases) {
        const StorageItemPack* pack = purchase.pack.Get();
        if (pack == nullptr) continue;
        for (std::size_t slot = 0; slot < pack->collectable.size(); ++slot) {
            // Matches by address, so a sale has to be reported while the pack's reference to the
            // item is still live.
            if (pack->collectable[slot].Get() != &item) continue;
            // The pack's own list is left alone, so the other slots keep their numbers: selling
            // slot 1 of 0, 1, 2 leaves 0 and 2.
            purchase.unsold.erase(slot);
            Store(name, purchase);
            return;
        }
    }
}

void WonUnitKeeper::PackDiscarded(const StorageItemPack& pack) {
    for (auto purchase = m_Purchases.begin(); purchase != m_Purchases.end(); ++purchase) {
        if (purchase->second.pack.Get() != &pack) continue;
        // The key is built from the map entry's name, so it has to be deleted before the entry is
        // erased.
        engine::Engine::Get().prefs().DeleteKey(KeyOf(purchase->first));
        m_Purchases.erase(purchase);
        return;
    }
}

void WonUnitKeeper::Store(const std::string& auctionName, const Purchase& purchase) {
    engine::PreferenceStore& prefs = engine::Engine::Get().prefs();
    // Once the last item is sold the key goes too, so the next launch has nothing to reopen.
    if (purchase.unsold.empty()) {
        prefs.DeleteKey(KeyOf(auctionName));
        return;
    }
    nlohmann::json items = nlohmann::json::array();
    for (const auto& [slot, item] : purchase.unsold)
        items.push_back({{"slot", slot}, {"item", item.name}, {"price", item.price}});
    prefs.SetString(KeyOf(auctionName), engine::DumpJsonText(items));
}

void WonUnitKeeper::RestorePurchases() {
    const std::string prefix = kKeyPrefix;
    for (const auto& entry : engine::Engine::Get().prefs().Entries()) {
        if (!entry.key.starts_with(prefix) || entry.type != engine::PreferenceStore::ValueType::String)
            continue;
        const std::string auctionName = entry.key.substr(prefix.size());
        // A purchase already tracked in this session is not rebuilt from its stored text.
        if (m_Purchases.contains(auctionName)) continue;
        if (!Restore(auctionName, std::get<std::string>(entry.value))) {
            engine::Engine::Get().log().Warning("The unsold items of the unit won at '" + auctionName +
                                                "' could not be put back; they stay stored under '" +
                                                entry.key + "'");
        }
    }
}

// The unit lookup and all parsing come before ReopenWith, so a malformed record fails without
// moving the door, creating contents or changing the stored text.
bool WonUnitKeeper::Restore(const std::string& auctionName, const std::string& stored) {
    const UnitAuctions* auctions = UnitAuctions::Current();
    const std::optional<UnitAuctions::Unit> unit =
        auctions != nullptr ? auctions->UnitOf(auctionName) : std::nullopt;
    if (!unit || unit->room == nullptr) return false;

    // With exceptions off, unreadable text yields a discarded value, which the array check
    // rejects.
    const nlohmann::json items = nlohmann::json::parse(stored, nullptr, false);
    if (!items.is_array()) return false;
    Purchase purchase;
    for (const nlohmann::json& item : items) {
        // The object test must come first, because `value` throws on anything else. A missing
        // field becomes null and fails its type test, and a negative slot fails the unsigned one.
        if (!item.is_object() || !item.value("slot", nlohmann::json()).is_number_unsigned() ||
            !item.value("item", nlohmann::json()).is_string() ||
            !item.value("price", nlohmann::json()).is_number_integer()) {
            return false;
        }
        purchase.unsold[item["slot"].get<std::size_t>()] = {item["item"].get<std::string>(),
                                                            item["price"].get<int>()};
    }

    StorageItemPack* pack = unit->room->ReopenWith(unit->contentsTemplate);
    if (pack == nullptr) return false;
    // The contents are made afresh from their template: the sold items go again, the others take the prices
    // drawn when the unit was won.
    pack->StorageItemsState(true);
    engine::World& world = engine::Engine::Get().world();
    for (std::size_t slot = 0; slot < pack->collectable.size(); ++slot) {
        Collectable* item = pack->collectable[slot].Get();
        if (item == nullptr) continue;
        const auto kept = purchase.unsold.find(slot);
        // A slot without a record was not kept; a different name means the template now has
        // another item there, so its record goes as well. With only slot 0 recorded, at price 40,
        // item 0 gets 40 back and item 1 is destroyed.
        if (kept == purchase.unsold.end() || kept->second.name != item->itemDetails.itemName) {
            if (kept != purchase.unsold.end()) purchase.unsold.erase(kept);
            world.Destroy(item->gameObject());
            continue;
        }
        item->itemDetails.itemPrice = kept->second.price;
    }
    // Slots beyond the end of a template that has become shorter could never be sold, and would
    // keep the record from ever emptying.
    std::erase_if(purchase.unsold, [&](const auto& kept) { return kept.first >= pack->collectable.size(); });
    pack->GetTotalPrice();
    purchase.pack = pack;
    // Saves what survived the matching; if nothing did, this deletes the key.
    Store(auctionName, purchase);
    m_Purchases[auctionName] = std::move(purchase);
    return true;
}
