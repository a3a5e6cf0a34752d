/*
 * Stores a joint's settings and tells the physics world when they change; the Bullet constraint
 * itself is not touched here. Setters that take numbers reject bad ones with a log line and keep
 * the old value, and an accepted change ends in MarkChanged, which has the joint made again. While
 * the joint is not registered, setters just store.
 */
#include "engine/physics/ConfigurableJoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/Logger.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/Finite.h"

namespace engine {

ConfigurableJoint::~ConfigurableJoint() {
    // Unregister clears m_World, so a joint that was already disabled does nothing here.
    if (m_World != nullptr) m_World->Unregister(*this);
}

void ConfigurableJoint::ReportInvalid(const char* what) const {
    gameObject().scene().world().log().Error("ConfigurableJoint on '" + gameObject().name() + "': invalid " +
                                             what + ", kept the previous value");
}

// Moving this side's anchor or swapping the body outdates an automatically placed connected
// anchor, so its placed flag is dropped before the rebuild is requested.
void ConfigurableJoint::MarkChanged(bool anchorsMoved) {
    if (anchorsMoved) m_ConnectedAnchorConfigured = false;
    if (m_World != nullptr) m_World->MarkChanged(*this);
}

void ConfigurableJoint::SetConnectedBody(Rigidbody* body) {
    m_ConnectedBody = body;
    // Tells "tied to the world" from "tied to a body that has since been destroyed", which an
    // empty reference alone cannot.
    m_HasConnectedBody = body != nullptr;
    MarkChanged(true);
}

void ConfigurableJoint::SetAnchor(const glm::vec3& anchor) {
    if (!detail::IsFinite(anchor)) {
        ReportInvalid("anchor");
        return;
    }
    m_Anchor = anchor;
    MarkChanged(true);
}

void ConfigurableJoint::SetConnectedAnchor(const glm::vec3& connectedAnchor) {
    if (!detail::IsFinite(connectedAnchor)) {
        ReportInvalid("connected anchor");
        return;
    }
    m_ConnectedAnchor = connectedAnchor;
    MarkChanged(false);
}

void ConfigurableJoint::SetAutoConfigureConnectedAnchor(bool autoConfigure) {
    m_AutoConfigureConnectedAnchor = autoConfigure;
    MarkChanged(true);
}

void ConfigurableJoint::SetLinearMotion(int axis, JointMotion motion) {
    m_LinearMotion[static_cast<std::size_t>(axis)] = motion;
    MarkChanged(false);
}

void ConfigurableJoint::SetAngularMotion(int axis, JointMotion motion) {
    m_AngularMotion[static_cast<std::size_t>(axis)] = motion;
    MarkChanged(false);
}

void ConfigurableJoint::SetLinearLimit(SoftJointLimit limit) {
    if (!detail::IsFinite(limit.limit) || limit.limit < 0.0f) {
        ReportInvalid("linear limit");
        return;
    }
    m_LinearLimit = limit;
    MarkChanged(false);
}

void ConfigurableJoint::SetLinearLimitSpring(SoftJointLimitSpring spring) {
    if (!detail::IsFinite(spring.spring) || !detail::IsFinite(spring.damper) || spring.spring < 0.0f ||
        spring.damper < 0.0f) {
        ReportInvalid("linear limit spring");
        return;
    }
    m_LinearLimitSpring = spring;
    MarkChanged(false);
}

void ConfigurableJoint::SetAngularLimit(SoftJointLimit limit) {
    // NaN compares false with both bounds, so the finite check has to catch it.
    if (!detail::IsFinite(limit.limit) || limit.limit < 0.0f || limit.limit > 180.0f) {
        ReportInvalid("angular limit");
        return;
    }
    m_AngularLimit = limit;
    MarkChanged(false);
}

void ConfigurableJoint::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Register(*this);
}

void ConfigurableJoint::OnDisable() {
    if (m_World != nullptr) m_World->Unregister(*this);
}

}  // namespace engine
