#include "content/scenes/GameScene.h"

#include "engine/core/Scene.h"
#include "sdk/core/input/InputManager.h"
#include "sdk/core/managers/Managers.h"
#include "sdk/core/pools/PoolManager.h"

namespace content {

namespace {
void BuildManagers(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateGameObject("Managers");
    auto& managers = root.AddComponent<VelmoraSDKSlim::Managers>();
    scene.CreateGameObject("StorageManager", &root.transform())
        .AddComponent<VelmoraSDKSlim::StorageManager>();
    scene.CreateGameObject("GameManager", &root.transform()).AddComponent<VelmoraSDKSlim::GameManager>();
    scene.CreateGameObject("InputManager", &root.transform()).AddComponent<VelmoraSDKSlim::InputManager>();
    scene.CreateGameObject("PoolManager", &root.transform()).AddComponent<VelmoraSDKSlim::PoolManager>();
    scene.CreateGameObject("HapticManager", &root.transform()).AddComponent<VelmoraSDKSlim::HapticManager>();
    managers.Reset();
}
}  // namespace

void BuildGameScene(engine::Scene& scene) {
    BuildManagers(scene);
}

}  // namespace content
