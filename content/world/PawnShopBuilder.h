#pragma once

#include <glm/glm.hpp>

class ShopManager;

namespace engine {
class Transform;
}

namespace content {

class TownKit;

// The pawn shop: a brick shop with the three golden balls, its forecourt (at road level, so the pickup can
// pull in) holding the arrival volume (tag "Trigger", a Trigger whose receiver is the ShopManager), and its
// location marker, hidden until an auction is won; on the forecourt a workbench and shelves with placement
// spots (PlacementSpots.h).
ShopManager& BuildPawnShop(TownKit& kit, engine::Transform& parent);

// Where the shop's arrival volume sits, in the shop's own space (+Z away from the street).
inline constexpr glm::vec3 kShopArrivalPoint{0.0f, 0.0f, 5.5f};

}  // namespace content
