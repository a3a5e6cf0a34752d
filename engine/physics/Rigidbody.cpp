/*
 * Holds the settings and requested motion of one body and passes them to the physics world.
 * Numeric and vector inputs are checked first; a bad value is logged and the old state stays.
 * Changes to mass, gravity, kinematic state or constraints mark the body as changed in its world,
 * while forces and move targets wait in members that PhysicsWorld can reach as a friend.
 * Velocities live in two places: the Bullet body when there is one, otherwise the stored copy.
 */
#include "engine/physics/Rigidbody.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/Logger.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/Finite.h"
#include "engine/physics/detail/PhysicsRecords.h"

namespace engine {

namespace {
// A record can exist while its body does not, so both are checked; callers treat null as "not
// simulated now" and fall back to stored values.
btRigidBody* SimulatedBody(detail::BodyRecord* record) {
    return record != nullptr ? record->body.get() : nullptr;
}
}  // namespace

// Covers a body destroyed while still registered, which would leave the world holding a dangling
// reference.
Rigidbody::~Rigidbody() {
    if (m_World != nullptr) m_World->Unregister(*this);
}

void Rigidbody::ReportInvalid(const char* what) const {
    gameObject().scene().world().log().Error("Rigidbody on '" + gameObject().name() + "': invalid " + what +
                                             ", kept the previous value");
}

// Without a world there is nobody to tell: the new value simply stays in its member.
void Rigidbody::MarkSettingsChanged() {
    if (m_World != nullptr) m_World->MarkChanged(*this);
}

// Zero is rejected here, while the drag setters accept it. The finite test comes first because NaN
// would pass the comparison with zero.
void Rigidbody::SetMass(float mass) {
    if (!detail::IsFinite(mass) || mass <= 0.0f) {
        ReportInvalid("mass");
        return;
    }
    m_Mass = mass;
    MarkSettingsChanged();
}

void Rigidbody::SetDrag(float drag) {
    if (!detail::IsFinite(drag) || drag < 0.0f) {
        ReportInvalid("drag");
        return;
    }
    m_Drag = drag;
}

void Rigidbody::SetAngularDrag(float angularDrag) {
    if (!detail::IsFinite(angularDrag) || angularDrag < 0.0f) {
        ReportInvalid("angular drag");
        return;
    }
    m_AngularDrag = angularDrag;
}

void Rigidbody::SetUseGravity(bool useGravity) {
    // Setting the same value again returns early, so the world isn't told of a change that didn't
    // happen.
    if (m_UseGravity == useGravity) return;
    m_UseGravity = useGravity;
    MarkSettingsChanged();
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    if (m_IsKinematic == isKinematic) return;
    m_IsKinematic = isKinematic;
    MarkSettingsChanged();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    if (m_Constraints == constraints) return;
    m_Constraints = constraints;
    MarkSettingsChanged();
}

// Reads the live body when there is one, because contacts and gravity change its velocity without
// touching m_Velocity.
glm::vec3 Rigidbody::velocity() const {
    const btRigidBody* body = SimulatedBody(m_Record);
    return body != nullptr ? detail::ToGlm(body->getLinearVelocity()) : m_Velocity;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    if (!detail::IsFinite(velocity)) {
        ReportInvalid("velocity");
        return;
    }
    // Stored even when a body exists, so the value is there for a time without one. A kinematic
    // body's simulated velocity is left alone.
    m_Velocity = velocity;
    if (btRigidBody* body = SimulatedBody(m_Record); body != nullptr && !m_IsKinematic) {
        body->setLinearVelocity(detail::ToBullet(velocity));
        // Bullet doesn't move a sleeping body, so without waking it the new velocity would have no
        // effect.
        body->activate(true);
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    const btRigidBody* body = SimulatedBody(m_Record);
    return body != nullptr ? detail::ToGlm(body->getAngularVelocity()) : m_AngularVelocity;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& angularVelocity) {
    if (!detail::IsFinite(angularVelocity)) {
        ReportInvalid("angular velocity");
        return;
    }
    m_AngularVelocity = angularVelocity;
    if (btRigidBody* body = SimulatedBody(m_Record); body != nullptr && !m_IsKinematic) {
        body->setAngularVelocity(detail::ToBullet(angularVelocity));
        body->activate(true);
    }
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
    if (const btRigidBody* body = SimulatedBody(m_Record))
        return detail::ToGlm(body->getCenterOfMassPosition());
    return transform().position();
}

// Adds the turning part, angular velocity × offset from the centre of mass. Turning at (0, 2, 0)
// with an offset of (1, 0, 0) adds (0, 0, -2).
glm::vec3 Rigidbody::GetPointVelocity(const glm::vec3& worldPoint) const {
    return velocity() + glm::cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (!detail::IsFinite(force)) {
        ReportInvalid("force");
        return;
    }
    // Each mode has its own sum because mass and step length apply differently to each. Calls add
    // up: two forces of 10 N along x leave 20 N pending.
    switch (mode) {
        case ForceMode::Force:
            m_Pending.force += force;
            break;
        case ForceMode::Acceleration:
            m_Pending.acceleration += force;
            break;
        case ForceMode::Impulse:
            m_Pending.impulse += force;
            break;
        case ForceMode::VelocityChange:
            m_Pending.velocityChange += force;
            break;
    }
}

void Rigidbody::AddForceAtPosition(const glm::vec3& force, const glm::vec3& worldPosition, ForceMode mode) {
    if (!detail::IsFinite(force) || !detail::IsFinite(worldPosition)) {
        ReportInvalid("force or position");
        return;
    }
    // An off-centre push is the same push at the centre plus a torque, offset × force. A force of
    // (0, 0, 10) at offset (1, 0, 0) adds the torque (0, -10, 0). Both values are checked
    // beforehand so that neither half is applied alone.
    AddForce(force, mode);
    AddTorque(glm::cross(worldPosition - worldCenterOfMass(), force), mode);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (!detail::IsFinite(torque)) {
        ReportInvalid("torque");
        return;
    }
    switch (mode) {
        case ForceMode::Force:
            m_Pending.torque += torque;
            break;
        case ForceMode::Acceleration:
            m_Pending.angularAcceleration += torque;
            break;
        case ForceMode::Impulse:
            m_Pending.angularImpulse += torque;
            break;
        case ForceMode::VelocityChange:
            m_Pending.angularVelocityChange += torque;
            break;
    }
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    if (!detail::IsFinite(position)) {
        ReportInvalid("position");
        return;
    }
    // Only the last target set is kept; unlike forces, targets don't add up.
    m_MoveTarget = position;
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
    // A quaternion of almost zero length describes no rotation, so it is refused before
    // normalizing.
    if (!detail::IsFinite(rotation) || glm::length(rotation) < 1e-6f) {
        ReportInvalid("rotation");
        return;
    }
    m_RotateTarget = glm::normalize(rotation);
}

bool Rigidbody::IsSleeping() const {
    const btRigidBody* body = SimulatedBody(m_Record);
    // False without a simulated body, and for a kinematic one whatever its activation state.
    return body != nullptr && !m_IsKinematic && !body->isActive();
}

void Rigidbody::WakeUp() {
    if (btRigidBody* body = SimulatedBody(m_Record)) body->activate(true);
}

void Rigidbody::OnEnable() {
    // With no current physics world the body stays unregistered, and its setters still store their
    // values.
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Register(*this);
}

void Rigidbody::OnDisable() {
    if (m_World != nullptr) m_World->Unregister(*this);
}

}  // namespace engine
