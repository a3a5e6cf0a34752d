#pragma once

#include <glm/glm.hpp>

namespace app::autoplay {

// What the bot's fingers do on the keys this frame to head for a point: turn with the look keys (left or
// right arrow) and walk forward (W).
struct SteeringCommand {
    int turn = 0;  // -1 left, 0 none, 1 right
    bool forward = false;

    friend bool operator==(const SteeringCommand&, const SteeringCommand&) = default;
};

struct SteeringSettings {
    // Closer than this in heading, the bot stops turning (a frame's turn must be smaller, or it sways).
    float headingToleranceDegrees = 4.0f;
    // Walking only while the target is roughly ahead, so it does not walk off in an arc into a wall.
    float walkWithinDegrees = 35.0f;
};

// Degrees to turn right (negative: left) for a body facing `facing` to face `target` from `position`, on
// the level: -180..180. Turning right follows the engine's yaw (+X is to the right of +Z).
float HeadingError(const glm::vec3& position, const glm::vec3& facing, const glm::vec3& target);

SteeringCommand Steer(const glm::vec3& position, const glm::vec3& facing, const glm::vec3& target,
                      const SteeringSettings& settings = {});

// Distance on the level, ignoring height.
float LevelDistance(const glm::vec3& a, const glm::vec3& b);

}  // namespace app::autoplay
