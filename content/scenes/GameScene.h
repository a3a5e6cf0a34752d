#pragma once

namespace engine {
class Scene;
}

namespace content {

// The game scene: the SDK managers under their root, and (as the game grows) the town.
void BuildGameScene(engine::Scene& scene);

}  // namespace content
