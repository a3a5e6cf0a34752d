#pragma once

namespace engine {
class Scene;
}

namespace content {

// The first scene of the build: the studio splash, then the loading bar while the game scene loads.
void BuildSplashScene(engine::Scene& scene);

}  // namespace content
