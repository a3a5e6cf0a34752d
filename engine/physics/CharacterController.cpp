/*
 * Moves a capsule through the physics world on request and derives contact flags, grounding and
 * velocity from the outcome. Move scales the capsule, lets detail::CharacterMotion find the end
 * point in the physics world, and writes that back to the transform. The previous grounded state
 * feeds into the next move, so the result of one call can depend on the call before.
 */
#include "engine/physics/CharacterController.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/CharacterMotion.h"
#include "engine/physics/detail/Finite.h"
#include "engine/physics/detail/PhysicsRecords.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

struct CapsuleSize {
    float radius;
    float height;
};

// Shared by CreateShape and Move so both use the same size. With radius 0.5, height 2 and scale
// (3, 1, 1) the radius is 1.5 and the height rises to 3, a sphere.
CapsuleSize ScaledCapsule(float radius, float height, const glm::vec3& scale) {
    const float scaledRadius = std::max(radius * std::max(scale.x, scale.z), 0.0005f);
    return {scaledRadius, std::max(height * scale.y, 2.0f * scaledRadius)};
}

}  // namespace

void CharacterController::SetRadius(float radius) {
    if (!detail::IsFinite(radius) || radius <= 0.0f) {
        ReportInvalid("radius");
        return;
    }
    m_Radius = radius;
    MarkShapeChanged();
}

void CharacterController::SetHeight(float height) {
    if (!detail::IsFinite(height) || height < 0.0f) {
        ReportInvalid("height");
        return;
    }
    m_Height = height;
    MarkShapeChanged();
}

void CharacterController::SetSlopeLimit(float degrees) {
    if (!detail::IsFinite(degrees) || degrees < 0.0f || degrees > 90.0f) {
        ReportInvalid("slope limit");
        return;
    }
    // No MarkShapeChanged here or in the next two setters: Move reads these values afresh, and
    // CreateShape does not use them.
    m_SlopeLimit = degrees;
}

void CharacterController::SetStepOffset(float stepOffset) {
    if (!detail::IsFinite(stepOffset) || stepOffset < 0.0f) {
        ReportInvalid("step offset");
        return;
    }
    m_StepOffset = stepOffset;
}

void CharacterController::SetSkinWidth(float skinWidth) {
    if (!detail::IsFinite(skinWidth) || skinWidth <= 0.0f) {
        ReportInvalid("skin width");
        return;
    }
    m_SkinWidth = skinWidth;
}

ColliderShape CharacterController::CreateShape(const glm::vec3& scale) const {
    const CapsuleSize size = ScaledCapsule(m_Radius, m_Height, scale);
    return ColliderShape(std::make_unique<btCapsuleShape>(size.radius, size.height - 2.0f * size.radius));
}

CollisionFlags CharacterController::Move(const glm::vec3& displacement) {
    if (!detail::IsFinite(displacement)) {
        ReportInvalid("displacement");
        return CollisionFlags::None;
    }
    Transform& body = transform();
    const glm::vec3 scale = glm::abs(body.lossyScale());
    const glm::vec3 offset = body.rotation() * (center() * scale);
    const glm::vec3 start = body.position() + offset;
    glm::vec3 end = start + displacement;
    // Saved before the reset below, because CharacterMotion is told whether the capsule was
    // grounded before this move.
    const bool wasGrounded = m_IsGrounded;
    m_CollisionFlags = CollisionFlags::None;
    m_IsGrounded = false;

    // Without a physics world the full displacement is applied and no contact is reported.
    if (PhysicsWorld* world = physicsWorld()) {
        const CapsuleSize size = ScaledCapsule(m_Radius, m_Height, scale);
        const detail::ColliderRecord* record = physicsRecord();
        const detail::CharacterMotion::Settings settings{
            size.radius, size.height,          m_SlopeLimit,   m_StepOffset,
            m_SkinWidth, gameObject().layer(), record->layers, record->object.get()};
        detail::CharacterMotion motion(world->QueryWorld(), settings);
        const detail::CharacterMotion::Result result = motion.Move(start, displacement, wasGrounded);
        end = result.center;
        m_CollisionFlags = result.flags;
        m_IsGrounded = result.grounded;
    }
    body.SetPosition(end - offset);
    const double dt = gameObject().scene().world().time().deltaTime();
    // Uses the distance really covered, so a blocked move reads slower: 0.1 m in 0.02 s is 5 m/s.
    // A frame time of 0 gives zero velocity.
    m_Velocity = dt > 0.0 ? (end - start) / static_cast<float>(dt) : glm::vec3(0.0f);
    return m_CollisionFlags;
}

}  // namespace engine
