#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

// Which sides of the capsule touched something during the last Move.
enum class CollisionFlags : std::uint32_t { None = 0, Sides = 1u << 0, Above = 1u << 1, Below = 1u << 2 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasFlag(CollisionFlags set, CollisionFlags flag) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) != 0;
}

// An upright capsule moved only by Move: it slides along what it meets (static and kinematic colliders on
// layers its own layer collides with), climbs steps up to `stepOffset`, does not walk up slopes steeper
// than `slopeLimit`, and keeps `skinWidth` away from surfaces. The caller applies gravity through the
// displacement it passes. For contacts it counts as a kinematic body: triggers hear it, and dynamic bodies
// are pushed out of it. Its rotation is ignored.
class CharacterController : public Collider {
public:
    // Moves by `displacement` (metres) against the world as of the last physics step.
    CollisionFlags Move(const glm::vec3& displacement);

    bool isGrounded() const { return m_IsGrounded; }
    CollisionFlags collisionFlags() const { return m_CollisionFlags; }
    // The last move divided by the frame's delta time.
    const glm::vec3& velocity() const { return m_Velocity; }

    float radius() const { return m_Radius; }
    void SetRadius(float radius);  // must be positive
    float height() const { return m_Height; }
    void SetHeight(float height);  // full height including both caps; must not be negative
    float slopeLimit() const { return m_SlopeLimit; }
    void SetSlopeLimit(float degrees);  // 0 to 90
    float stepOffset() const { return m_StepOffset; }
    void SetStepOffset(float stepOffset);  // must not be negative
    float skinWidth() const { return m_SkinWidth; }
    void SetSkinWidth(float skinWidth);  // must be positive

protected:
    ColliderShape CreateShape(const glm::vec3& scale) const override;

private:
    float m_Radius = 0.5f;
    float m_Height = 2.0f;
    float m_SlopeLimit = 45.0f;
    float m_StepOffset = 0.3f;
    float m_SkinWidth = 0.08f;
    bool m_IsGrounded = false;
    CollisionFlags m_CollisionFlags = CollisionFlags::None;
    glm::vec3 m_Velocity{0.0f};
};

}  // namespace engine
