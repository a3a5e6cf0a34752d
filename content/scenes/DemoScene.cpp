/*
 * Builds the demo scene: the world, an audio listener, then the interface that takes the world's
 * texture.
 */
#include "content/scenes/DemoScene.h"

#include "content/demo/DemoInterface.h"
#include "content/demo/DemoWorld.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Scene.h"
#include "engine/render/Texture.h"

namespace content {

void BuildDemoScene(engine::Scene& scene) {
    // Held here because the interface builder receives only a reference.
    const std::shared_ptr<engine::Texture> topView = BuildDemoWorld(scene);
    scene.CreateGameObject("Listener").AddComponent<engine::AudioListener>();
    BuildDemoInterface(scene, *topView);
}

}  // namespace content
