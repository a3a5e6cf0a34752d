/*
 * Requests an asynchronous load of the configured scene at start.
 */
#include "boot/GameSceneLoader.h"

#include "engine/loop/Engine.h"

namespace boot {

void GameSceneLoader::Start() {
    engine::Engine::Get().scenes().LoadSceneAsync(sceneBuildIndex);
}

}  // namespace boot
