#include "game/guide/tasks/GameStateChecks.h"

#include "engine/core/GameObject.h"
#include "game/auction/AuctionManager.h"
#include "game/auction/AuctionScreen.h"
#include "game/auction/AuctionUi.h"
#include "game/common/PopupManager.h"
#include "game/shop/ShopScreen.h"
#include "game/storage/DataManager.h"
#include "sdk/core/storage/StorageManager.h"

namespace guide_checks {

namespace {
bool Shown(const engine::GameObject* object) {
    return object != nullptr && object->activeInHierarchy();
}

template <class T>
bool Shown(const engine::Ref<T>& component) {
    return component && component->gameObject().activeInHierarchy();
}
}  // namespace

bool AuctionSiteReached() {
    const AuctionUi* auction = PopupManager::Instance().auctionUi.Get();
    if (auction == nullptr) return false;
    return Shown(auction->startScreen.Get()) || Shown(auction->auctionScreen.Get()) || auction->winStatus;
}

bool AuctionInProgress() {
    return AuctionManager::Instance().isAuctionInProgress;
}

bool AuctionWon() {
    const AuctionUi* auction = PopupManager::Instance().auctionUi.Get();
    return auction != nullptr && auction->winStatus;
}

bool CatalogueShown() {
    return Shown(PopupManager::Instance().auctionScreen);
}

bool DrivingControlsShown() {
    return Shown(PopupManager::Instance().vehicleControlUI.Get());
}

bool ShopScreenShown() {
    return Shown(PopupManager::Instance().shopScreen);
}

bool ItemsLoaded() {
    const auto& stock = DataManager::Instance().collectables;
    return stock != nullptr && !stock->empty();
}

int Coins() {
    return VelmoraSDKSlim::StorageManager::Instance().CoinsAmount();
}

}  // namespace guide_checks
