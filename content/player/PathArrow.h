#pragma once

#include <cstdint>

#include "game/guide/DirectionalArrow.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace content {

// The on-foot path arrow: a small green arrow low in the first-person view, under `eye`, that stays level
// and points the way while a path is set, drawn nearer when a solid collider of `solidLayers` stands in
// front of its place. It starts hidden; the path shows it.
DirectionalArrow& BuildPathArrow(engine::Scene& scene, engine::Transform& eye, std::uint32_t solidLayers);

}  // namespace content
