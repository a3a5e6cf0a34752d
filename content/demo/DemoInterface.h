#pragma once

namespace engine {
class Scene;
class Texture;
}  // namespace engine

namespace content {

// The interface half of the showcase: text in several sizes, buttons that sound, a disabled button, a slider,
// a toggle for the music, filled images (one driven by a tween) and the top camera's view in a raw image.
void BuildDemoInterface(engine::Scene& scene, const engine::Texture& topView);

}  // namespace content
