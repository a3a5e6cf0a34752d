#pragma once

namespace engine {
class Transform;
}
class WaterController;

namespace content {

class TownKit;

// The park's pond: water below the banks over a trigger volume with a WaterController, whose checkpoints
// stand on the four banks, so a player who walks in is put back on the nearest one.
WaterController& BuildPond(TownKit& kit, engine::Transform& parent);

}  // namespace content
