#include "content/scenes/SplashScene.h"

#include "content/splash/GameSceneLoader.h"
#include "engine/core/Scene.h"

namespace content {

void BuildSplashScene(engine::Scene& scene) {
    scene.CreateGameObject("Splash").AddComponent<GameSceneLoader>();
}

}  // namespace content
