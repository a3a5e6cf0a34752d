#include "game/storage/StorageRoom.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/loop/Engine.h"
#include "game/auction/AuctionManager.h"
#include "game/storage/IDoorSystem.h"
#include "game/storage/StorageItemPack.h"

namespace {

// Seconds the unit's door takes to open or close at an auction site.
constexpr float kDoorSeconds = 2.0f;

}  // namespace

void StorageRoom::ShutterState(bool state) {
    if (IDoorSystem* door = gameObject().GetComponent<IDoorSystem>()) {
        door->DoorState(state, kDoorSeconds);
    } else {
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
    engine::Engine& engine = engine::Engine::Get();
    const auto& auction = AuctionManager::Instance().currAuctionDetail;
    if (!auction) {
        engine.log().Error("Storage unit '" + gameObject().name() + "' opened with no auction in progress");
        return;
    }
    engine::GameObject* contents =
        engine.resources().Instantiate(auction->auctionItems, gameObject().scene(), &transform());
    if (contents == nullptr) return;  // the unknown template is already reported
    StorageItemPack* pack = contents->GetComponent<StorageItemPack>();
    if (pack == nullptr) {
        engine.log().Error("Contents template '" + auction->auctionItems +
                           "' has no StorageItemPack at its root");
        engine.world().Destroy(*contents);
        return;
    }
    auctionItems = pack;
    contents->transform().SetLocalPosition(glm::vec3{0.0f});
    contents->transform().SetLocalEulerAngles(glm::vec3{0.0f});
    pack->StorageItemsState(false);
}

void StorageRoom::DestoryItems() {
    if (StorageItemPack* pack = auctionItems.Get()) engine::Engine::Get().world().Destroy(pack->gameObject());
    auctionItems.Reset();
}

void StorageRoom::HandOverItems() {
    auctionItems.Reset();
}
