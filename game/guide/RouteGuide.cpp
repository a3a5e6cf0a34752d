#include "game/guide/RouteGuide.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"
#include "game/auction/AuctionManager.h"
#include "game/auction/AuctionPoint.h"
#include "game/guide/PathSystem.h"
#include "game/shop/ShopManager.h"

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

engine::Transform* RouteGuide::ShownDestination() {
    if (engine::Transform* site = ShownSiteMarker()) return site;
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
