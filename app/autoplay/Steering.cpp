/*
 * Works out the keys for heading to a point, using x and z only, so height plays no part.
 */
#include "app/autoplay/Steering.h"

#include <cmath>

namespace app::autoplay {

float HeadingError(const glm::vec3& position, const glm::vec3& facing, const glm::vec3& target) {
    const float heading = std::atan2(facing.x, facing.z);
    const float bearing = std::atan2(target.x - position.x, target.z - position.z);
    // Both angles lie within ±180, but their difference may not: heading 170 and bearing -170 give
    // -340, which wraps to 20 degrees right.
    float error = glm::degrees(bearing - heading);
    while (error > 180.0f)
        error -= 360.0f;
    while (error <= -180.0f)
        error += 360.0f;
    return error;
}

SteeringCommand Steer(const glm::vec3& position, const glm::vec3& facing, const glm::vec3& target,
                      const SteeringSettings& settings) {
    const float error = HeadingError(position, facing, target);
    SteeringCommand command;
    if (error > settings.headingToleranceDegrees) command.turn = 1;
    if (error < -settings.headingToleranceDegrees) command.turn = -1;
    // With the defaults, an error of 20 turns and walks together, while 50 turns on the spot.
    command.forward = std::abs(error) <= settings.walkWithinDegrees;
    return command;
}

float LevelDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

}  // namespace app::autoplay
