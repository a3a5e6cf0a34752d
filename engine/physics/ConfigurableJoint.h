#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct JointRecord;
}

enum class JointMotion { Locked, Limited, Free };

// How far a limited axis may move from the anchor (metres), or turn (degrees for angular limits).
struct SoftJointLimit {
    float limit = 0.0f;
};

// With a spring above zero the limit is soft: past it, a spring of this stiffness (N/m) and damper (N s/m)
// pulls back, instead of a hard stop.
struct SoftJointLimitSpring {
    float spring = 0.0f;
    float damper = 0.0f;
};

// Ties the rigidbody on its own object to `connectedBody`, or to a fixed point in the world when that is
// empty. Each linear axis (the object's local x, y, z) is free, limited to `linearLimit` either side of the
// anchor, or locked; each angular axis is free, limited to `angularLimit` degrees either side, or locked.
// The limit is per axis (a box around the anchor). While the connected body is missing or disabled the
// joint does nothing; destroying the joint frees the bodies at once.
class ConfigurableJoint : public Component {
public:
    ~ConfigurableJoint() override;

    Rigidbody* connectedBody() const { return m_ConnectedBody.Get(); }
    void SetConnectedBody(Rigidbody* body);
    // Where the joint holds this body, in this object's local space.
    const glm::vec3& anchor() const { return m_Anchor; }
    void SetAnchor(const glm::vec3& anchor);
    // Where it holds the other side: in the connected body's local space, or world space without one.
    const glm::vec3& connectedAnchor() const { return m_ConnectedAnchor; }
    void SetConnectedAnchor(const glm::vec3& connectedAnchor);
    // On: the connected anchor is placed where the anchor is when the joint is made (and then reported).
    bool autoConfigureConnectedAnchor() const { return m_AutoConfigureConnectedAnchor; }
    void SetAutoConfigureConnectedAnchor(bool autoConfigure);

    JointMotion xMotion() const { return m_LinearMotion[0]; }
    JointMotion yMotion() const { return m_LinearMotion[1]; }
    JointMotion zMotion() const { return m_LinearMotion[2]; }
    void SetXMotion(JointMotion motion) { SetLinearMotion(0, motion); }
    void SetYMotion(JointMotion motion) { SetLinearMotion(1, motion); }
    void SetZMotion(JointMotion motion) { SetLinearMotion(2, motion); }
    JointMotion angularXMotion() const { return m_AngularMotion[0]; }
    JointMotion angularYMotion() const { return m_AngularMotion[1]; }
    JointMotion angularZMotion() const { return m_AngularMotion[2]; }
    void SetAngularXMotion(JointMotion motion) { SetAngularMotion(0, motion); }
    void SetAngularYMotion(JointMotion motion) { SetAngularMotion(1, motion); }
    void SetAngularZMotion(JointMotion motion) { SetAngularMotion(2, motion); }

    const SoftJointLimit& linearLimit() const { return m_LinearLimit; }
    void SetLinearLimit(SoftJointLimit limit);  // must not be negative
    const SoftJointLimitSpring& linearLimitSpring() const { return m_LinearLimitSpring; }
    void SetLinearLimitSpring(SoftJointLimitSpring spring);  // neither may be negative
    const SoftJointLimit& angularLimit() const { return m_AngularLimit; }
    void SetAngularLimit(SoftJointLimit limit);  // 0 to 180 degrees

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;

    void SetLinearMotion(int axis, JointMotion motion);
    void SetAngularMotion(int axis, JointMotion motion);
    // The frames change: the joint is made again at the next step.
    void MarkChanged(bool anchorsMoved);
    void ReportInvalid(const char* what) const;

    PhysicsWorld* m_World = nullptr;
    detail::JointRecord* m_Record = nullptr;
    Ref<Rigidbody> m_ConnectedBody;
    bool m_HasConnectedBody = false;  // set, even if it has since been destroyed
    glm::vec3 m_Anchor{0.0f};
    glm::vec3 m_ConnectedAnchor{0.0f};
    bool m_AutoConfigureConnectedAnchor = true;
    bool m_ConnectedAnchorConfigured = false;  // the automatic anchor was placed for the current settings
    std::array<JointMotion, 3> m_LinearMotion{JointMotion::Free, JointMotion::Free, JointMotion::Free};
    std::array<JointMotion, 3> m_AngularMotion{JointMotion::Free, JointMotion::Free, JointMotion::Free};
    SoftJointLimit m_LinearLimit;
    SoftJointLimitSpring m_LinearLimitSpring;
    SoftJointLimit m_AngularLimit;
};

}  // namespace engine
