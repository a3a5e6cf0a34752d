#pragma once

namespace engine {
class Transform;
}

namespace content {

class TownKit;

// The town's houses, shop rows, flats and office blocks along the streets, leaving room for the auction
// sites, the pawn shop and the park. Each block's buildings draw as one mesh and each building is solid.
void BuildBuildings(TownKit& kit, engine::Transform& parent);

}  // namespace content
