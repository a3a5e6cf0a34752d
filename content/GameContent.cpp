#include "content/GameContent.h"

#include "content/scenes/GameScene.h"
#include "content/scenes/SplashScene.h"
#include "engine/loop/Engine.h"

namespace content {

void RegisterGameContent(engine::Engine& engine) {
    engine.scenes().Register(kSplashSceneIndex, "Splash", BuildSplashScene);
    engine.scenes().Register(kGameSceneIndex, "Game", BuildGameScene);
}

}  // namespace content
