/*
 * Answers the tutorial steps' questions by reading the game's managers afresh on each call, so no
 * result is kept between polls. A screen that does not exist counts as not shown, and a distance
 * that cannot be measured comes back as an empty optional rather than a number.
 */
#include "game/guide/tasks/GameStateChecks.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/auction/AuctionManager.h"
#include "game/auction/AuctionScreen.h"
#include "game/auction/AuctionUi.h"
#include "game/common/PopupManager.h"
#include "game/player/vehicles/IdleVehicle.h"
#include "game/player/vehicles/VehicleManager.h"
#include "game/shop/ShopScreen.h"
#include "game/storage/DataManager.h"
#include "game/storage/WonUnitKeeper.h"
#include "sdk/core/storage/StorageManager.h"

namespace guide_checks {

namespace {
bool Shown(const engine::GameObject* object) {
    // Asks for the state in the hierarchy: an object that is switched on under a hidden parent is
    // not on screen.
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
    // The win flag covers a check that comes after both screens have closed.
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
    // The stock may be absent as well as empty; both mean nothing is loaded.
    return stock != nullptr && !stock->empty();
}

std::optional<float> ParkedPickupToWonGoods() {
    // Checked before Instance() is used, so a scene without either manager gives no distance.
    if (VehicleManager::IsInstanceNull() || WonUnitKeeper::IsInstanceNull()) return std::nullopt;
    const IdleVehicle* pickup = VehicleManager::Instance().idleVehicle.Get();
    const engine::Transform* goods = WonUnitKeeper::Instance().UnsoldPack();
    if (pickup == nullptr || goods == nullptr) return std::nullopt;
    // Measured from the load bed where the vehicle marks one, otherwise from the vehicle's own
    // origin.
    const engine::Transform* bed = pickup->truckPoint ? pickup->truckPoint.Get() : &pickup->transform();
    glm::vec3 between = goods->position() - bed->position();
    // Height is dropped so that a raised bed or floor adds nothing: offsets of 3, 2 and 4 m give 5
    // m.
    between.y = 0.0f;
    return glm::length(between);
}

int Coins() {
    return VelmoraSDKSlim::StorageManager::Instance().CoinsAmount();
}

}  // namespace guide_checks
