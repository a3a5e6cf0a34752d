// Configurable joints as Bullet's six-axis spring constraint.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Logger.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletScene.h"
#include "engine/physics/detail/PhysicsRecords.h"

namespace engine {

namespace {

using detail::ToBullet;

// Bullet reads a lower limit above the upper one as "free".
void SetFree(btGeneric6DofSpring2Constraint& constraint, int axis) {
    // Constraint axes 0 to 2 are the linear ones and 3 to 5 the angular ones.
    constraint.setLimit(axis, 1.0f, -1.0f);
}

// Must choose the same axes as the soft branch of ConfigureAxes, because UpdateSoftLimits adjusts
// the springs that were enabled there. `axis` is a linear axis, 0 to 2.
bool IsSoftLimited(const ConfigurableJoint& joint, int axis) {
    const JointMotion motions[] = {joint.xMotion(), joint.yMotion(), joint.zMotion()};
    return motions[axis] == JointMotion::Limited && joint.linearLimitSpring().spring > 0.0f;
}

void ConfigureAxes(btGeneric6DofSpring2Constraint& constraint, const ConfigurableJoint& joint) {
    const JointMotion linear[] = {joint.xMotion(), joint.yMotion(), joint.zMotion()};
    const JointMotion angular[] = {joint.angularXMotion(), joint.angularYMotion(), joint.angularZMotion()};
    const float limit = joint.linearLimit().limit;
    const SoftJointLimitSpring spring = joint.linearLimitSpring();
    for (int axis = 0; axis < 3; ++axis) {
        switch (linear[axis]) {
            case JointMotion::Locked:
                constraint.setLimit(axis, 0.0f, 0.0f);
                break;
            case JointMotion::Free:
                SetFree(constraint, axis);
                break;
            case JointMotion::Limited:
                if (spring.spring > 0.0f) {
                    // A soft limit: a spring that only pulls once past the limit (see UpdateSoftLimits).
                    SetFree(constraint, axis);
                    constraint.enableSpring(axis, true);
                    constraint.setStiffness(axis, spring.spring);
                    constraint.setDamping(axis, spring.damper);
                    constraint.setEquilibriumPoint(axis, 0.0f);
                } else {
                    constraint.setLimit(axis, -limit, limit);
                }
                break;
        }
    }
    // Bullet takes angles in radians, so a limit of 90 becomes about 1.571.
    const float angularLimit = glm::radians(joint.angularLimit().limit);
    for (int axis = 0; axis < 3; ++axis) {
        switch (angular[axis]) {
            case JointMotion::Locked:
                constraint.setLimit(3 + axis, 0.0f, 0.0f);
                break;
            case JointMotion::Free:
                SetFree(constraint, 3 + axis);
                break;
            case JointMotion::Limited:
                constraint.setLimit(3 + axis, -angularLimit, angularLimit);
                break;
        }
    }
}

}  // namespace

// Builds the constraint once the bodies it needs are in the simulation. Every early return leaves
// the record without a constraint, and RebuildDirty tries such joints again on its next run.
void PhysicsWorld::BuildJoint(detail::JointRecord& record) {
    ConfigurableJoint& joint = *record.joint;
    const auto ownBody = m_BodyByTransform.find(&joint.transform());
    detail::BodyRecord* bodyA = ownBody != m_BodyByTransform.end() ? ownBody->second : nullptr;
    // A record without a simulated body is waited for silently. Only a missing record is an error,
    // logged once until a body has been found again.
    if (bodyA == nullptr || !bodyA->body) {
        if (bodyA == nullptr && !record.reportedMissingBody) {
            m_Log.Error("ConfigurableJoint on '" + joint.gameObject().name() +
                        "' needs an enabled Rigidbody on its object; it does nothing until it has one");
            record.reportedMissingBody = true;
        }
        return;
    }
    record.reportedMissingBody = false;
    detail::BodyRecord* bodyB = nullptr;
    // The flag tells a joint meant for the world from one whose partner has gone. Going by the
    // null pointer alone would pin the second kind to the world.
    if (joint.m_HasConnectedBody) {
        // The connected body is gone or disabled: the joint waits for it.
        Rigidbody* connected = joint.connectedBody();
        bodyB = connected != nullptr ? connected->m_Record : nullptr;
        if (bodyB == nullptr || !bodyB->body || bodyB == bodyA) return;
    }

    const Transform& transformA = bodyA->rigidbody->transform();
    const glm::quat rotationA = transformA.rotation();
    const glm::vec3 anchorWorld = transformA.TransformPoint(joint.anchor());
    // Derived once and then kept. Deriving it again on a rebuild would take whatever offset the
    // bodies have by then as the new rest position.
    if (joint.autoConfigureConnectedAnchor() && !joint.m_ConnectedAnchorConfigured) {
        joint.m_ConnectedAnchor =
            bodyB != nullptr ? bodyB->rigidbody->transform().InverseTransformPoint(anchorWorld) : anchorWorld;
        joint.m_ConnectedAnchorConfigured = true;
    }

    // Frames in each body's centre-of-mass frame; the joint's axes are A's local axes.
    const btTransform frameA(btQuaternion::getIdentity(),
                             ToBullet(joint.anchor() * transformA.lossyScale() - bodyA->centerOfMass));
    btTransform frameB;
    if (bodyB != nullptr) {
        const Transform& transformB = bodyB->rigidbody->transform();
        frameB =
            btTransform(ToBullet(glm::conjugate(transformB.rotation()) * rotationA),
                        ToBullet(joint.connectedAnchor() * transformB.lossyScale() - bodyB->centerOfMass));
    } else {
        frameB = btTransform(ToBullet(rotationA), ToBullet(joint.connectedAnchor()));
    }
    // Without a connected body the other side is Bullet's fixed body at the world origin, so
    // frameB is in world space and the connected anchor is a world position.
    btRigidBody& other = bodyB != nullptr ? *bodyB->body : btTypedConstraint::getFixedBody();
    record.constraint =
        std::make_unique<btGeneric6DofSpring2Constraint>(*bodyA->body, other, frameA, frameB, RO_XYZ);
    ConfigureAxes(*record.constraint, joint);
    // Passing true turns off collisions between the two joined bodies.
    m_Scene->world().addConstraint(record.constraint.get(), true);
    record.bodyA = bodyA;
    record.bodyB = bodyB;
    record.dirty = false;
    // A sleeping body would not respond to the new constraint.
    bodyA->body->activate(true);
    if (bodyB != nullptr) bodyB->body->activate(true);
}

// Bullet's spring acts on both sides of its rest point, so the one-sided pull comes from moving
// that point. It suits just the offsets measured here and has to be refreshed as the bodies move.
void PhysicsWorld::UpdateSoftLimits() {
    for (const auto& record : m_Joints) {
        if (!record->constraint) continue;
        const ConfigurableJoint& joint = *record->joint;
        btGeneric6DofSpring2Constraint& constraint = *record->constraint;
        bool calculated = false;
        const float limit = joint.linearLimit().limit;
        const float damper = joint.linearLimitSpring().damper;
        for (int axis = 0; axis < 3; ++axis) {
            if (!IsSoftLimited(joint, axis)) continue;
            if (!calculated) {
                // Refreshes the cached offsets that getRelativePivotPosition returns; once per
                // joint is enough for its three axes.
                constraint.calculateTransforms();
                calculated = true;
            }
            // Inside the limit the spring rests where the body is; past it, it pulls back to the limit.
            const float offset = constraint.getRelativePivotPosition(axis);
            // With a limit of 0.5, an offset of 0.3 rests at 0.3 and feels no force, while 0.7
            // rests at 0.5 and is pulled back over 0.2. std::clamp requires that the limit is not
            // negative.
            constraint.setEquilibriumPoint(axis, std::clamp(offset, -limit, limit));
            // Damping inside the limit would slow movement that is meant to be free.
            constraint.setDamping(axis, std::abs(offset) > limit ? damper : 0.0f);
        }
    }
}

}  // namespace engine
