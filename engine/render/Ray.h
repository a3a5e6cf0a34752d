#pragma once

#include <glm/glm.hpp>

namespace engine {

// A half-line from an origin along a unit direction (a camera's pick ray, a physics query).
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};

    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
