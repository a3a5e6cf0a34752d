/*
 * Compares the view direction with a wanted heading and pitch and answers with key directions, not
 * amounts. Nothing is remembered between calls, so an aim is reached by asking again with the new
 * forward vector.
 */
#include "app/autoplay/Aiming.h"

#include <cmath>

#include "app/autoplay/Steering.h"

namespace app::autoplay {

namespace {
// With a tolerance of 2.5, an error of 3 gives 1 and one of exactly 2.5 gives 0; without this band
// the keys could flip back and forth around the target.
int Towards(float error, float tolerance) {
    if (error > tolerance) return 1;
    if (error < -tolerance) return -1;
    return 0;
}
}  // namespace

float PitchOf(const glm::vec3& direction) {
    const float length = glm::length(direction);
    // A zero vector has no direction and would divide by zero, so it counts as level.
    if (length <= 0.0f) return 0.0f;
    // Rounding can push the ratio just past 1, where asin gives NaN.
    return glm::degrees(std::asin(glm::clamp(direction.y / length, -1.0f, 1.0f)));
}

LookCommand LookTowards(const glm::vec3& eye, const glm::vec3& forward, const glm::vec3& target,
                        float pitchDegrees, float toleranceDegrees) {
    LookCommand command;
    command.turn = Towards(HeadingError(eye, forward, target), toleranceDegrees);
    command.tilt = Towards(pitchDegrees - PitchOf(forward), toleranceDegrees);
    command.aimed = command.turn == 0 && command.tilt == 0;
    return command;
}

LookCommand AimAt(const glm::vec3& eye, const glm::vec3& forward, const glm::vec3& target,
                  float toleranceDegrees) {
    return LookTowards(eye, forward, target, PitchOf(target - eye), toleranceDegrees);
}

LookCommand TiltTo(const glm::vec3& forward, float pitchDegrees, float toleranceDegrees) {
    LookCommand command;
    command.tilt = Towards(pitchDegrees - PitchOf(forward), toleranceDegrees);
    command.aimed = command.tilt == 0;
    return command;
}

}  // namespace app::autoplay
