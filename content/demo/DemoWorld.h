#pragma once

#include <memory>

namespace engine {
class Scene;
class Texture;
}  // namespace engine

namespace content {

// The 3D half of the showcase: a lit, fogged yard of low-poly shapes, two of them moved by tweens, one
// outlined, watched by the main camera and by a second camera that draws into the returned texture.
std::shared_ptr<engine::Texture> BuildDemoWorld(engine::Scene& scene);

}  // namespace content
