#pragma once

namespace engine {
class Transform;
}

namespace content {

class TownKit;

// Street lights and trees along the pavements (kept clear of the crossings and of the ways into the sites,
// the shop and the parking lot), and the trees of the park and the outskirts. Each kind shares one mesh.
void BuildStreetFurniture(TownKit& kit, engine::Transform& parent);

}  // namespace content
