/*
 * Ties the life of a unit's contents to its door: opening instantiates a contents template under
 * the unit, closing destroys it. `auctionItems` is the shared state: while it is set no second
 * pack is made, and once it is cleared, by destruction or by hand-over, the next opening makes a
 * new one. A pack is created at rest and becomes active through a separate call to
 * ActivateStorageItem.
 */
#include "game/storage/StorageRoom.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/loop/Engine.h"
#include "game/storage/IDoorSystem.h"
#include "game/storage/StorageItemPack.h"
#include "game/storage/UnitAuctions.h"
#include "game/storage/WonUnitKeeper.h"

namespace {

// Seconds the unit's door takes to open or close at an auction site.
constexpr float kDoorSeconds = 2.0f;

}  // namespace

void StorageRoom::ShutterState(bool state) {
    if (IDoorSystem* door = gameObject().GetComponent<IDoorSystem>()) {
        door->DoorState(state, kDoorSeconds);
    } else {
        // A missing door is only reported; the contents are still created or destroyed below.
        engine::Engine::Get().log().Error("Storage unit '" + gameObject().name() + "' has no door to move");
    }
    if (state) {
        SpawnItems();
    } else {
        DestoryItems();
    }
}

void StorageRoom::ActivateStorageItem() {
    if (StorageItemPack* pack = auctionItems.Get()) pack->StorageItemsState(true);
}

void StorageRoom::SpawnItems() {
    if (auctionItems) return;
    const UnitAuctions* auctions = UnitAuctions::Current();
    const std::string* contents = auctions != nullptr ? auctions->ContentsInProgress() : nullptr;
    // Null covers both cases: nobody answers for the auctions, or none is in progress.
    if (contents == nullptr) {
        engine::Engine::Get().log().Error("Storage unit '" + gameObject().name() +
                                          "' opened with no auction in progress");
        return;
    }
    SpawnContents(*contents);
}

StorageItemPack* StorageRoom::ReopenWith(const std::string& contentsTemplate) {
    if (IDoorSystem* door = gameObject().GetComponent<IDoorSystem>()) door->DoorState(true, kDoorSeconds);
    if (!auctionItems) SpawnContents(contentsTemplate);
    return auctionItems.Get();
}

void StorageRoom::SpawnContents(const std::string& contentsTemplate) {
    engine::Engine& engine = engine::Engine::Get();
    engine::GameObject* contents =
        engine.resources().Instantiate(contentsTemplate, gameObject().scene(), &transform());
    if (contents == nullptr) return;  // the unknown template is already reported
    StorageItemPack* pack = contents->GetComponent<StorageItemPack>();
    if (pack == nullptr) {
        engine.log().Error("Contents template '" + contentsTemplate + "' has no StorageItemPack at its root");
        // The instance already sits under the unit, so without this it would stay there with no
        // reference through which to remove it.
        engine.world().Destroy(*contents);
        return;
    }
    auctionItems = pack;
    contents->transform().SetLocalPosition(glm::vec3{0.0f});
    contents->transform().SetLocalEulerAngles(glm::vec3{0.0f});
    // This also draws prices, but they are provisional: ActivateStorageItem draws them again.
    pack->StorageItemsState(false);
}

void StorageRoom::DestoryItems() {
    if (StorageItemPack* pack = auctionItems.Get()) {
        // Must come before the destruction: the keeper finds the purchase through its weak
        // reference to this pack, which reads as null once the pack is gone.
        if (!WonUnitKeeper::IsInstanceNull()) WonUnitKeeper::Instance().PackDiscarded(*pack);
        engine::Engine::Get().world().Destroy(pack->gameObject());
    }
    auctionItems.Reset();
}

void StorageRoom::HandOverItems() {
    auctionItems.Reset();
}
