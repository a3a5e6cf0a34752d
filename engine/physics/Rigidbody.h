#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

class PhysicsWorld;
namespace detail {
struct BodyRecord;
}

// How AddForce and AddTorque read their value.
enum class ForceMode {
    Force,          // N, applied over the step, mass matters
    Acceleration,   // m/s², applied over the step, mass ignored
    Impulse,        // N s, applied at once, mass matters
    VelocityChange  // m/s, applied at once, mass ignored
};

// Axes a body may not move along or turn about, in world space.
enum class RigidbodyConstraints : std::uint32_t {
    None = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) ==
           static_cast<std::uint32_t>(flag);
}

// Makes its object a simulated body: the colliders on the object and its children (down to the next
// rigidbody) are its shape. A dynamic body moves under gravity, forces and contacts and its pose is written
// to the transform after each step; a kinematic body is moved by game code (MovePosition/MoveRotation, or
// the transform, which teleports it) and pushes dynamic bodies without being pushed. The centre of mass is
// the volume-weighted centre of its colliders.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    float mass() const { return m_Mass; }
    void SetMass(float mass);  // must be positive
    // Slows the motion by a factor 1 / (1 + drag * dt) every step; must not be negative.
    float drag() const { return m_Drag; }
    void SetDrag(float drag);
    float angularDrag() const { return m_AngularDrag; }
    void SetAngularDrag(float angularDrag);
    bool useGravity() const { return m_UseGravity; }
    void SetUseGravity(bool useGravity);
    bool isKinematic() const { return m_IsKinematic; }
    void SetIsKinematic(bool isKinematic);
    RigidbodyConstraints constraints() const { return m_Constraints; }
    void SetConstraints(RigidbodyConstraints constraints);

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    // Radians per second about each world axis.
    glm::vec3 angularVelocity() const;
    void SetAngularVelocity(const glm::vec3& angularVelocity);
    // The velocity of a world point moving with the body.
    glm::vec3 GetPointVelocity(const glm::vec3& worldPoint) const;
    glm::vec3 worldCenterOfMass() const;

    // Forces gather until the next step; a kinematic body ignores them.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPosition,
                            ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    // Moves a kinematic body to the pose at the next step, sweeping it there so it pushes what is in the way.
    // On a dynamic body it teleports.
    void MovePosition(const glm::vec3& position);
    void MoveRotation(const glm::quat& rotation);

    bool IsSleeping() const;
    void WakeUp();

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;

    // Linear and angular impulses and velocity changes gathered for the next step.
    struct PendingForces {
        glm::vec3 force{0.0f};
        glm::vec3 acceleration{0.0f};
        glm::vec3 impulse{0.0f};
        glm::vec3 velocityChange{0.0f};
        glm::vec3 torque{0.0f};
        glm::vec3 angularAcceleration{0.0f};
        glm::vec3 angularImpulse{0.0f};
        glm::vec3 angularVelocityChange{0.0f};
    };

    void MarkSettingsChanged();
    void ReportInvalid(const char* what) const;

    PhysicsWorld* m_World = nullptr;
    detail::BodyRecord* m_Record = nullptr;
    float m_Mass = 1.0f;
    float m_Drag = 0.0f;
    float m_AngularDrag = 0.05f;
    bool m_UseGravity = true;
    bool m_IsKinematic = false;
    RigidbodyConstraints m_Constraints = RigidbodyConstraints::None;
    // The motion while no simulated body exists (before the first step, or while rebuilt).
    glm::vec3 m_Velocity{0.0f};
    glm::vec3 m_AngularVelocity{0.0f};
    PendingForces m_Pending;
    std::optional<glm::vec3> m_MoveTarget;
    std::optional<glm::quat> m_RotateTarget;
};

}  // namespace engine
