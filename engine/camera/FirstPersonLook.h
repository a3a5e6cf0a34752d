#pragma once

#include <glm/glm.hpp>

namespace engine {

class Transform;

// A first-person view's aim: turning (yaw) spins the body about the world's up axis, tilting (pitch) tips a
// child camera transform, held between the limits so the view never flips over.
class FirstPersonLook {
public:
    static constexpr float kDefaultMinPitch = -80.0f;
    static constexpr float kDefaultMaxPitch = 80.0f;

    // Degrees, positive looks up.
    float pitch() const { return m_Pitch; }
    float minPitch() const { return m_MinPitch; }
    float maxPitch() const { return m_MaxPitch; }
    // Limits within -90..90 with min <= max; false (nothing changed) otherwise. The pitch is brought inside.
    bool SetPitchLimits(float minPitch, float maxPitch);
    void SetPitch(float degrees);

    // Turns the body by `deltaDegrees.x` and tilts the pivot by `deltaDegrees.y`.
    void Turn(const glm::vec2& deltaDegrees, Transform& body, Transform* pivot);
    // Puts the pivot at the current pitch.
    void ApplyPitch(Transform& pivot) const;

private:
    float m_Pitch = 0.0f;
    float m_MinPitch = kDefaultMinPitch;
    float m_MaxPitch = kDefaultMaxPitch;
};

}  // namespace engine
