/*
 * Keeps a pitch angle within its limits and writes it to a pivot, while yaw is not stored here but
 * builds up in the body's own rotation. Turn does both in one call. Changing the pitch or its
 * limits moves no transform until ApplyPitch or Turn runs.
 */
#include "engine/camera/FirstPersonLook.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"

namespace engine {

bool FirstPersonLook::SetPitchLimits(float minPitch, float maxPitch) {
    if (!std::isfinite(minPitch) || !std::isfinite(maxPitch) || minPitch > maxPitch || minPitch < -90.0f ||
        maxPitch > 90.0f) {
        return false;
    }
    m_MinPitch = minPitch;
    m_MaxPitch = maxPitch;
    // Clamps the stored pitch again: 70 becomes 45 under a new maximum of 45.
    SetPitch(m_Pitch);
    return true;
}

void FirstPersonLook::SetPitch(float degrees) {
    if (!std::isfinite(degrees)) return;
    m_Pitch = std::clamp(degrees, m_MinPitch, m_MaxPitch);
}

void FirstPersonLook::Turn(const glm::vec2& deltaDegrees, Transform& body, Transform* pivot) {
    if (std::isfinite(deltaDegrees.x) && deltaDegrees.x != 0.0f) {
        const glm::quat turn = glm::angleAxis(glm::radians(deltaDegrees.x), glm::vec3(0.0f, 1.0f, 0.0f));
        // Multiplying from the left turns about the world's up axis, not the body's own, even when
        // the body leans.
        body.SetRotation(turn * body.rotation());
    }
    if (std::isfinite(deltaDegrees.y)) SetPitch(m_Pitch + deltaDegrees.y);
    if (pivot != nullptr) ApplyPitch(*pivot);
}

void FirstPersonLook::ApplyPitch(Transform& pivot) const {
    // A positive turn about +X tips +Z forward downwards, so looking up is the negative angle.
    pivot.SetLocalRotation(glm::angleAxis(glm::radians(-m_Pitch), glm::vec3(1.0f, 0.0f, 0.0f)));
}

}  // namespace engine
