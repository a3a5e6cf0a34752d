#pragma once

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

class TownKit;

// A marker seen from across the town: a tall glowing beam with a floating, turning arrow pointing down at
// the spot. `color` tells destinations apart (yellow for auctions, green for the shop).
engine::GameObject& BuildLocationMarker(TownKit& kit, engine::Transform& parent, const glm::vec3& position,
                                        const glm::vec3& color);

}  // namespace content
