#pragma once

#include <glm/glm.hpp>

namespace engine {

// What one wheel did in the last fixed step.
struct WheelState {
    bool grounded = false;
    float compression = 0.0f;  // m of suspension travel used
    float load = 0.0f;         // N the suspension pushed with
    float steerDegrees = 0.0f;
    float spinDegrees = 0.0f;  // the wheel's roll about its axle, 0..360
    float spinRate = 0.0f;     // radians per second, forward positive
    glm::vec3 center{0.0f};    // the wheel centre, world space
    glm::vec3 contactPoint{0.0f};
    glm::vec3 contactNormal{0.0f, 1.0f, 0.0f};
};

}  // namespace engine
