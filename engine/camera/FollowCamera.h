#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

// How a follow camera sits behind its target. Offsets are in the target's frame (+Z its forward), or in its
// heading only when `levelFrame` is set, so a car rolling over does not roll the view with it.
struct FollowCameraSettings {
    glm::vec3 offset{0.0f, 2.5f, -6.0f};
    glm::vec3 lookAtOffset{0.0f, 1.0f, 0.0f};
    // How fast position and aim close on their goals, per second; 0 follows rigidly.
    float positionDamping = 6.0f;
    float rotationDamping = 8.0f;
    bool levelFrame = false;
    // Keeps the camera this far from the colliders between it and the look-at point (a sphere cast from
    // the point out to the camera), so no wall, tree or building comes between; 0 lets it pass through.
    // The target's own colliders do not count.
    float collisionRadius = 0.0f;
    std::uint32_t collisionMask = 0xffffffffu;
    // How fast the camera eases back out once the way is clear, per second; pulling in is immediate.
    float clearanceRecovery = 2.5f;
};

// Why the settings cannot be used, or nothing when they can.
std::optional<std::string> CheckFollowCameraSettings(const FollowCameraSettings& settings);

// Moves its transform (whatever camera sits on it) after a target: every late update it closes on the
// offset pose and turns to look at the target's look-at point, both damped exponentially so the motion is
// the same at any frame rate, and with a collision radius is pulled in along the line to the look-at point
// in front of whatever lies on it. Runs after other late updates, so it sees the target where it ends the
// frame.
class FollowCamera : public Component {
public:
    static constexpr int ExecutionOrder = 1000;

    Transform* target() const { return m_Target.Get(); }
    void SetTarget(Transform* target) { m_Target = target; }

    const FollowCameraSettings& settings() const { return m_Settings; }
    // Camera presets switch these at run time; invalid settings are refused (logged) and the current ones
    // kept.
    bool SetSettings(const FollowCameraSettings& settings);

    // Jumps straight to the offset pose (a new target, a cut).
    void SnapToTarget();

    // Where the camera is heading: the offset pose and the aim at the look-at point.
    glm::vec3 GoalPosition() const;
    glm::quat GoalRotation(const glm::vec3& from) const;

protected:
    void LateUpdate() override;

private:
    glm::quat TargetFrame() const;
    glm::vec3 LookAtPoint() const;
    // The damped position moved in front of what stands between it and the look-at point.
    glm::vec3 KeptClear(const glm::vec3& position, float dt);

    Ref<Transform> m_Target;
    FollowCameraSettings m_Settings;
    // How far out from the look-at point the camera may sit, as eased after the last obstacle.
    float m_ClearDistance = -1.0f;
    std::optional<glm::vec3> m_DampedPosition;
};

}  // namespace engine
