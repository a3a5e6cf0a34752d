#include "engine/camera/FollowCamera.h"

#include <cmath>

#include "engine/camera/Damping.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/Logger.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

bool IsFinite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The rotation that turns the target's forward onto the horizontal, keeping its heading.
glm::quat HeadingOf(const glm::quat& rotation) {
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    const float yaw = std::atan2(forward.x, forward.z);
    return glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f));
}

}  // namespace

std::optional<std::string> CheckFollowCameraSettings(const FollowCameraSettings& settings) {
    if (!IsFinite(settings.offset) || !IsFinite(settings.lookAtOffset)) return "offsets must be finite";
    if (!std::isfinite(settings.positionDamping) || settings.positionDamping < 0.0f)
        return "position damping must be a finite rate of 0 or more";
    if (!std::isfinite(settings.rotationDamping) || settings.rotationDamping < 0.0f)
        return "rotation damping must be a finite rate of 0 or more";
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

glm::vec3 FollowCamera::GoalPosition() const {
    if (!m_Target) return transform().position();
    return m_Target->position() + TargetFrame() * m_Settings.offset;
}

glm::quat FollowCamera::GoalRotation(const glm::vec3& from) const {
    if (!m_Target) return transform().rotation();
    const glm::vec3 lookAt = m_Target->position() + TargetFrame() * m_Settings.lookAtOffset;
    const glm::vec3 toward = lookAt - from;
    const float distance = glm::length(toward);
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    // Straight above or below the point, or on it, the aim is undefined: keep the current one.
    if (distance < 1e-4f || std::abs(glm::dot(toward / distance, up)) > 0.9999f)
        return transform().rotation();
    return glm::quatLookAtLH(toward / distance, up);
}

void FollowCamera::SnapToTarget() {
    if (!m_Target) return;
    const glm::vec3 position = GoalPosition();
    transform().SetPosition(position);
    transform().SetRotation(GoalRotation(position));
}

void FollowCamera::LateUpdate() {
    if (!m_Target) return;
    const auto dt = static_cast<float>(gameObject().scene().world().time().deltaTime());
    if (dt <= 0.0f) return;
    Transform& self = transform();
    const glm::vec3 position =
        glm::mix(self.position(), GoalPosition(), DampingBlend(m_Settings.positionDamping, dt));
    self.SetPosition(position);
    self.SetRotation(
        glm::slerp(self.rotation(), GoalRotation(position), DampingBlend(m_Settings.rotationDamping, dt)));
}

}  // namespace engine
