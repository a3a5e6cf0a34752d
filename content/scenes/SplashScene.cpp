/*
 * Sets up the opening scene as a single object whose loader component is pointed at
 * kGameSceneIndex.
 */
#include "content/scenes/SplashScene.h"

#include "boot/GameSceneLoader.h"
#include "content/GameContent.h"
#include "engine/core/Scene.h"

namespace content {

void BuildSplashScene(engine::Scene& scene) {
    scene.CreateGameObject("Splash").AddComponent<boot::GameSceneLoader>().sceneBuildIndex = kGameSceneIndex;
}

}  // namespace content
