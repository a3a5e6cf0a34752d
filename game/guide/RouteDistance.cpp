/*
 * Fills the HUD line after each frame's updates from PathSystem's target and planned length, and
 * shows or hides it with its pill. The name comes from matching the target's address against the
 * shop's marker and the goods to load, with the signed-in auction's place as the fallback.
 */
#include "game/guide/RouteDistance.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "game/auction/AuctionManager.h"
#include "game/common/PopupManager.h"
#include "game/guide/PathSystem.h"
#include "game/guide/RouteGuide.h"
#include "game/player/vehicles/IdleVehicle.h"
#include "game/player/vehicles/VehicleManager.h"
#include "game/shop/ShopManager.h"

namespace {

// The destination's name: the pawn shop, the pickup or the won unit on the way to the load, else the
// signed-in auction's place.
std::string DestinationName(const engine::Transform& target) {
    if (!ShopManager::IsInstanceNull() && ShopManager::Instance().locationPoint.Get() == &target)
        return "Pawn shop";
    if (RouteGuide::GoodsToLoad() == &target) {
        // GoodsToLoad gives either the parked pickup or the won unit, so comparing with the
        // pickup's transform tells which.
        const IdleVehicle* parked =
            VehicleManager::IsInstanceNull() ? nullptr : VehicleManager::Instance().idleVehicle.Get();
        return parked != nullptr && &parked->transform() == &target ? "Your pickup" : "Your unit";
    }
    const std::optional<AuctionDetail>& current = AuctionManager::Instance().currAuctionDetail;
    return current ? current->signInDetails.placeName : "Destination";
}

}  // namespace

std::string RouteDistance::Describe(const std::string& destination, float metres) {
    // The clamp keeps a negative length from printing; lround rounds halves away from zero, so
    // 84.5 gives 85 m.
    return destination + "  " + std::to_string(static_cast<long>(std::lround(std::max(0.0f, metres)))) + " m";
}

void RouteDistance::LateUpdate() {
    engine::ui::Text* text = distanceTxt.Get();
    if (text == nullptr || PathSystem::IsInstanceNull()) return;
    const PathSystem& path = PathSystem::Instance();
    const engine::Transform* target = path.target.Get();
    // A target alone is not enough: SetPath clears wayLength, so the line stays hidden until
    // SetWay has measured a way.
    const bool shown = target != nullptr && path.wayLength.has_value();
    engine::Transform* pill = text->transform().parent();
    engine::GameObject& shownObject = pill != nullptr ? pill->gameObject() : text->gameObject();
    if (shownObject.activeSelf() != shown) shownObject.SetActive(shown);
    if (shown) text->SetText(Describe(DestinationName(*target), *path.wayLength));
}
