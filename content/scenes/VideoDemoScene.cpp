/*
 * Puts an audio listener on an object of its own, then has BuildVideoShowcase fill the scene.
 */
#include "content/scenes/VideoDemoScene.h"

#include "content/demo/VideoShowcase.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Scene.h"

namespace content {

void BuildVideoDemoScene(engine::Scene& scene) {
    scene.CreateGameObject("Listener").AddComponent<engine::AudioListener>();
    BuildVideoShowcase(scene);
}

}  // namespace content
