/*
 * Computes a pose behind a target and moves the camera's transform toward it on each late update.
 * The position is damped first, then shortened toward the look-at point if a sphere cast finds an
 * obstacle, and the aim is taken from the position that results. Two values carry over between
 * frames: the damped path before shortening, and the clear distance, where a negative number means
 * none is remembered. SnapToTarget resets both and skips the damping.
 */
#include "engine/camera/FollowCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Damping.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/Logger.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

bool IsFinite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The rotation that turns the target's forward onto the horizontal, keeping its heading.
glm::quat HeadingOf(const glm::quat& rotation) {
    // Only the x and z parts of the forward vector count, so pitch and roll drop out: a forward of
    // (1, 0, 0) gives atan2(1, 0), a yaw of 90 degrees.
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    const float yaw = std::atan2(forward.x, forward.z);
    return glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f));
}

}  // namespace

std::optional<std::string> CheckFollowCameraSettings(const FollowCameraSettings& settings) {
    if (!IsFinite(settings.offset) || !IsFinite(settings.lookAtOffset)) return "offsets must be finite";
    // The finite test is needed beside the sign test: NaN < 0 is false, so a NaN rate would
    // otherwise pass and spread into the camera's position.
    if (!std::isfinite(settings.positionDamping) || settings.positionDamping < 0.0f)
        return "position damping must be a finite rate of 0 or more";
    if (!std::isfinite(settings.rotationDamping) || settings.rotationDamping < 0.0f)
        return "rotation damping must be a finite rate of 0 or more";
    if (!std::isfinite(settings.collisionRadius) || settings.collisionRadius < 0.0f)
        return "the collision radius must be finite and 0 or more";
    if (!std::isfinite(settings.clearanceRecovery) || settings.clearanceRecovery < 0.0f)
        return "the clearance recovery must be a finite rate of 0 or more";
    return std::nullopt;
}

bool FollowCamera::SetSettings(const FollowCameraSettings& settings) {
    if (const auto problem = CheckFollowCameraSettings(settings)) {
        gameObject().scene().world().log().Error("Follow camera '" + gameObject().name() +
                                                 "': settings refused, " + *problem);
        return false;
    }
    m_Settings = settings;
    return true;
}

glm::quat FollowCamera::TargetFrame() const {
    const glm::quat rotation = m_Target->rotation();
    return m_Settings.levelFrame ? HeadingOf(rotation) : rotation;
}

// Without a target this returns the camera's own position, as GoalRotation returns its own
// rotation, so both can be called at any time.
glm::vec3 FollowCamera::GoalPosition() const {
    if (!m_Target) return transform().position();
    return m_Target->position() + TargetFrame() * m_Settings.offset;
}

// Dereferences the target unchecked, so callers must have made sure there is one.
glm::vec3 FollowCamera::LookAtPoint() const {
    return m_Target->position() + TargetFrame() * m_Settings.lookAtOffset;
}

glm::quat FollowCamera::GoalRotation(const glm::vec3& from) const {
    if (!m_Target) return transform().rotation();
    const glm::vec3 lookAt = LookAtPoint();
    const glm::vec3 toward = lookAt - from;
    const float distance = glm::length(toward);
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    // Straight above or below the point, or on it, the aim is undefined: keep the current one.
    if (distance < 1e-4f || std::abs(glm::dot(toward / distance, up)) > 0.9999f)
        return transform().rotation();
    return glm::quatLookAtLH(toward / distance, up);
}

glm::vec3 FollowCamera::KeptClear(const glm::vec3& position, float dt) {
    if (m_Settings.collisionRadius <= 0.0f || PhysicsWorld::Current() == nullptr) return position;
    const glm::vec3 pivot = LookAtPoint();
    const glm::vec3 outward = position - pivot;
    const float wanted = glm::length(outward);
    // Guards the division by this length at the end.
    if (wanted < 1e-4f) return position;
    // The whole vehicle the target belongs to, wheels and load bed included.
    const Transform* own = &m_Target->root();
    const ColliderFilter notTheTarget = [own](const Collider& collider) {
        return !collider.transform().IsChildOf(*own);
    };
    const std::optional<RaycastHit> hit = PhysicsWorld::Current()->SphereCast(
        pivot, m_Settings.collisionRadius, outward, wanted, m_Settings.collisionMask,
        QueryTriggerInteraction::Ignore, notTheTarget);
    // While easing out, the remembered distance moves toward the wanted one but is capped by what
    // is free now: from 2 toward 6 at a blend of 0.5 it reaches 4, or stops at 3 if an obstacle
    // leaves only 3.
    const float free = hit ? hit->distance : wanted;
    // In at once, so the camera is never inside; out gently, so it does not bounce past a lamp post.
    if (m_ClearDistance < 0.0f || free < m_ClearDistance || dt <= 0.0f)
        m_ClearDistance = free;
    else
        m_ClearDistance =
            std::min(free, glm::mix(m_ClearDistance, wanted, DampingBlend(m_Settings.clearanceRecovery, dt)));
    return pivot + outward / wanted * std::min(wanted, m_ClearDistance);
}

void FollowCamera::SnapToTarget() {
    if (!m_Target) return;
    // Forgets the old clearance, so KeptClear takes the new distance at once instead of easing
    // from the previous place.
    m_ClearDistance = -1.0f;
    // Stores the goal before any shortening, so the next late update continues from the full
    // offset pose.
    m_DampedPosition = GoalPosition();
    const glm::vec3 position = KeptClear(*m_DampedPosition, 0.0f);
    transform().SetPosition(position);
    transform().SetRotation(GoalRotation(position));
}

void FollowCamera::LateUpdate() {
    if (!m_Target) return;
    const auto dt = static_cast<float>(gameObject().scene().world().time().deltaTime());
    // With no time passed the pose must stay as it is; KeptClear would take a zero step as a snap
    // and drop its easing.
    if (dt <= 0.0f) return;
    Transform& self = transform();
    // The damped path is kept apart from the pulled-in one, so easing out resumes where the path is.
    const bool clearing = m_Settings.collisionRadius > 0.0f && m_DampedPosition.has_value();
    // Without a collision radius the step starts from the transform itself, so a move made
    // elsewhere carries on from there. With one, it starts from the transform only until a damped
    // position exists.
    const glm::vec3 from = clearing ? *m_DampedPosition : self.position();
    // At a rate of 6 and a step of 1/60 s the blend is 1 - e^-0.1, about 0.095, so roughly a tenth
    // of the gap closes.
    m_DampedPosition = glm::mix(from, GoalPosition(), DampingBlend(m_Settings.positionDamping, dt));
    const glm::vec3 position = KeptClear(*m_DampedPosition, dt);
    self.SetPosition(position);
    // The aim goal uses the position just set, obstacles included, and is damped at its own rate,
    // so the view can trail the look-at point while the camera moves.
    self.SetRotation(
        glm::slerp(self.rotation(), GoalRotation(position), DampingBlend(m_Settings.rotationDamping, dt)));
}

}  // namespace engine
