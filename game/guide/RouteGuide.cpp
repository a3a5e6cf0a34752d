#include "game/guide/RouteGuide.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"
#include "game/auction/AuctionManager.h"
#include "game/auction/AuctionPoint.h"
#include "game/common/PlayerManager.h"
#include "game/guide/PathSystem.h"
#include "game/guide/tasks/GameStateChecks.h"
#include "game/player/vehicles/IdleVehicle.h"
#include "game/player/vehicles/VehicleManager.h"
#include "game/shop/SaleLedger.h"
#include "game/shop/ShopManager.h"
#include "game/storage/DataManager.h"
#include "game/storage/WonUnitKeeper.h"

namespace {

engine::Transform* IfShown(engine::GameObject* marker) {
    return marker != nullptr && marker->activeInHierarchy() ? &marker->transform() : nullptr;
}

engine::Transform* ShownSiteMarker() {
    if (AuctionManager::IsInstanceNull()) return nullptr;
    const std::optional<AuctionDetail>& current = AuctionManager::Instance().currAuctionDetail;
    const AuctionPoint* site = current ? current->auctionPoint.Get() : nullptr;
    return site != nullptr ? IfShown(site->locationPoint.Get()) : nullptr;
}

engine::Transform* ShownShopMarker() {
    if (ShopManager::IsInstanceNull()) return nullptr;
    engine::Transform* marker = ShopManager::Instance().locationPoint.Get();
    return marker != nullptr ? IfShown(&marker->gameObject()) : nullptr;
}

}  // namespace

engine::Transform* RouteGuide::GoodsToLoad() {
    if (SaleLedger::IsInstanceNull() || !SaleLedger::Instance().isOpen()) return nullptr;
    if (DataManager::IsInstanceNull() || VehicleManager::IsInstanceNull()) return nullptr;
    const auto& loaded = DataManager::Instance().collectables;
    if (loaded && !loaded->empty()) return nullptr;
    const VehicleManager& vehicles = VehicleManager::Instance();
    engine::Transform* goods =
        WonUnitKeeper::IsInstanceNull() ? nullptr : WonUnitKeeper::Instance().UnsoldPack();
    if (vehicles.runningCar) return goods;
    // Out of a pickup parked by the unit, the way leads on in to the goods, not back to the pickup, and
    // back to the pickup while the player carries an item out to it.
    const std::optional<float> apart = guide_checks::ParkedPickupToWonGoods();
    const bool carrying = !PlayerManager::IsInstanceNull() && !PlayerManager::Instance().IsHandEmpty();
    if (goods != nullptr && apart && *apart <= guide_checks::kParkedByTheUnitMetres && !carrying)
        return goods;
    IdleVehicle* pickup = vehicles.idleVehicle.Get();
    return pickup != nullptr ? &pickup->transform() : nullptr;
}

engine::Transform* RouteGuide::ShownDestination() {
    if (engine::Transform* site = ShownSiteMarker()) return site;
    // Between a win and the load the way leads to the goods first: the shop once they are aboard.
    if (engine::Transform* goods = GoodsToLoad()) return goods;
    return ShownShopMarker();
}

void RouteGuide::Start() {
    if (!navigationMarkers) {
        navigationMarkers = engine::Engine::Get().scenes().FindObjectOfType<engine::NavigationMarkers>();
    }
}

void RouteGuide::Update() {
    PathSystem& path = PathSystem::Instance();
    engine::Transform* destination = ShownDestination();
    // A target destroyed under the path reads as empty while the path still counts as set: it is cleared too.
    const bool changed = destination != path.target.Get() || (destination == nullptr && path.pathStatus);
    if (changed) {
        if (destination != nullptr) {
            path.SetPath(*destination);
        } else {
            path.DisablePath();
        }
    }
    if (engine::NavigationMarkers* markers = navigationMarkers.Get();
        markers != nullptr && markers->target() != path.target.Get()) {
        markers->SetTarget(path.target.Get());
    }
}
