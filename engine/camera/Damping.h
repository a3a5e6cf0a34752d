#pragma once

#include <cmath>

namespace engine {

// The share of the remaining distance to close in `deltaSeconds` when a value chases its goal at `rate` per
// second. Closing 1 - e^(-rate * dt) each frame lands on the same curve whatever the frame rate; a rate of 0
// (or less) means no smoothing: the goal is reached at once.
inline float DampingBlend(float rate, float deltaSeconds) {
    if (rate <= 0.0f) return 1.0f;
    return 1.0f - std::exp(-rate * deltaSeconds);
}

}  // namespace engine
