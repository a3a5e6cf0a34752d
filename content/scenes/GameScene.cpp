#include "content/scenes/GameScene.h"

#include "engine/core/Scene.h"

namespace content {

void BuildGameScene(engine::Scene& scene) { scene.CreateGameObject("Managers"); }

}  // namespace content
