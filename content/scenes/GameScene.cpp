#include "content/scenes/GameScene.h"

#include "engine/core/Scene.h"
#include "sdk/core/managers/Managers.h"

namespace content {

namespace {
void BuildManagers(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateGameObject("Managers");
    auto& managers = root.AddComponent<VelmoraSDKSlim::Managers>();
    scene.CreateGameObject("StorageManager", &root.transform())
        .AddComponent<VelmoraSDKSlim::StorageManager>();
    scene.CreateGameObject("GameManager", &root.transform()).AddComponent<VelmoraSDKSlim::GameManager>();
    managers.Reset();
}
}  // namespace

void BuildGameScene(engine::Scene& scene) {
    BuildManagers(scene);
}

}  // namespace content
