#pragma once

namespace engine {
class Transform;
}

namespace content {

class TownKit;

// The ground of the town: the roads with their markings, the raised pavements and blocks (with the pond's
// hole, the parking lot and the shop's forecourt at road level), the land around, and the invisible fence
// at the world's edge. Everything walkable is solid.
void BuildGround(TownKit& kit, engine::Transform& parent);

}  // namespace content
