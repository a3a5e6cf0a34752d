#pragma once

#include <glm/glm.hpp>

namespace app::autoplay {

// What the look keys do this frame to point the first-person view somewhere: turn with the left and right
// arrows, tilt with the up and down arrows.
struct LookCommand {
    int turn = 0;  // -1 left, 1 right
    int tilt = 0;  // -1 down, 1 up
    // Both within the tolerance: the keys are let go.
    bool aimed = false;
};

// Degrees above the level (negative: below) a direction points.
float PitchOf(const glm::vec3& direction);

// Turns towards the heading of `target` seen from `eye` and tilts to `pitchDegrees`.
LookCommand LookTowards(const glm::vec3& eye, const glm::vec3& forward, const glm::vec3& target,
                        float pitchDegrees, float toleranceDegrees = 2.5f);
// Points the view straight at `target`.
LookCommand AimAt(const glm::vec3& eye, const glm::vec3& forward, const glm::vec3& target,
                  float toleranceDegrees = 2.5f);
// Only tilts, keeping the heading.
LookCommand TiltTo(const glm::vec3& forward, float pitchDegrees, float toleranceDegrees = 2.5f);

}  // namespace app::autoplay
