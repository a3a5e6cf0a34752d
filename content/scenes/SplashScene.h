#pragma once

namespace engine {
class Scene;
}

namespace content {

// The first scene of the build: it loads the game scene in the background.
void BuildSplashScene(engine::Scene& scene);

}  // namespace content
