#pragma once

#include <glm/glm.hpp>

#include "engine/mesh/Mesh.h"

namespace engine {

// Flat-shaded primitives centred on the origin, white, with texture coordinates. Round shapes are faceted
// by `segments` around their Y axis (at least 3) and `rings` from pole to pole or per cap (at least 1, and
// at least 2 for a sphere). A size that is not positive or too few facets throw std::invalid_argument.

Mesh MakeBox(const glm::vec3& size = glm::vec3(1.0f));
// The same box with each face cut into a grid: `cells` along X, Y and Z (at least 1 each), for a big box
// whose triangles must stay short.
Mesh MakeBox(const glm::vec3& size, const glm::ivec3& cells);
// Facing +Y; `size` is its extent along X and Z.
Mesh MakePlane(const glm::vec2& size = glm::vec2(1.0f));
// A ramp: a prism whose sloped top rises from the bottom front edge (-Z) to the top back edge (+Z).
Mesh MakeWedge(const glm::vec3& size = glm::vec3(1.0f));
Mesh MakeCylinder(float radius = 0.5f, float height = 1.0f, int segments = 12);
// Base at the bottom, tip at the top.
Mesh MakeCone(float radius = 0.5f, float height = 1.0f, int segments = 12);
Mesh MakeSphere(float radius = 0.5f, int segments = 12, int rings = 6);
// A cylinder with hemispherical ends; `height` is from tip to tip (at least twice the radius).
Mesh MakeCapsule(float radius = 0.5f, float height = 2.0f, int segments = 12, int rings = 3);

}  // namespace engine
