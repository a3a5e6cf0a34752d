/*
 * Asks the engine to load the game scene asynchronously when the component starts.
 */
#include "content/splash/GameSceneLoader.h"

#include "content/GameContent.h"
#include "engine/loop/Engine.h"

namespace content {

void GameSceneLoader::Start() {
    engine::Engine::Get().scenes().LoadSceneAsync(kGameSceneIndex);
}

}  // namespace content
