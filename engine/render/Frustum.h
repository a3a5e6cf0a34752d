#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/mesh/Bounds.h"

namespace engine {

// The six planes of a camera's view volume, taken from its view-projection matrix (OpenGL clip space).
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);

    // Conservative: a box near a corner of the volume may pass while lying just outside it.
    bool Intersects(const Bounds& box) const;

private:
    std::array<glm::vec4, 6> m_Planes;  // inside where dot(plane.xyz, p) + plane.w >= 0
};

}  // namespace engine
