/*
 * Drives a first-person player by turning move and look input into one CharacterController move
 * per frame. Update reads both sources, applies the look first so that walking uses the new
 * heading, then adds the horizontal velocity to a fall speed kept between frames. The controller's
 * grounded state decides whether that fall speed is reset or grows. Settings are checked before
 * they are stored, so the movement code uses them without further tests.
 */
#include "engine/player/FirstPersonController.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/MouseLookSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/Logger.h"
#include "engine/loop/Engine.h"
#include "engine/physics/CharacterController.h"
#include "engine/player/KeyboardMoveSource.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Zero is allowed; the finite test also turns away NaN and infinity.
bool IsRate(float value) {
    return std::isfinite(value) && value >= 0.0f;
}
}  // namespace

std::optional<std::string> CheckFirstPersonSettings(const FirstPersonSettings& settings) {
    if (!IsRate(settings.walkSpeed) || !IsRate(settings.sprintSpeed))
        return "speeds must be finite, 0 or more";
    if (!IsRate(settings.gravity) || !IsRate(settings.maxFallSpeed) || !IsRate(settings.groundStickSpeed))
        return "gravity and fall speeds must be finite, 0 or more";
    return std::nullopt;
}

bool FirstPersonController::SetSettings(const FirstPersonSettings& settings) {
    if (const auto problem = CheckFirstPersonSettings(settings)) {
        gameObject().scene().world().log().Error("First-person controller '" + gameObject().name() +
                                                 "': settings refused, " + *problem);
        return false;
    }
    m_Settings = settings;
    return true;
}

void FirstPersonController::SetCameraPivot(Transform* pivot) {
    m_CameraPivot = pivot;
    // Applies the current pitch at once, so a new pivot does not wait for the next look update.
    if (pivot != nullptr) m_Look.ApplyPitch(*pivot);
}

// Without an engine instance the sources may stay null, which Update treats as no input.
void FirstPersonController::Awake() {
    // Sources set before the component woke are kept; the desktop keys and mouse stand in for the others.
    if (!Engine::HasInstance()) return;
    Input& input = Engine::Get().input();
    if (!m_MoveSource) m_MoveSource = std::make_shared<KeyboardMoveSource>(input);
    if (!m_LookSource) m_LookSource = std::make_shared<MouseLookSource>(input);
}

glm::vec3 FirstPersonController::HorizontalVelocity(const MoveInput& move) const {
    glm::vec2 direction = move.direction;
    if (!std::isfinite(direction.x) || !std::isfinite(direction.y)) return glm::vec3(0.0f);
    // Only longer inputs are scaled down: (1,1) becomes about (0.71,0.71), so diagonals are no
    // faster, while (0,0.5) at a walk speed of 3.5 still gives 1.75 m/s.
    const float length = glm::length(direction);
    if (length > 1.0f) direction /= length;
    // Walking follows the body's heading on the level, whatever the body's tilt.
    const glm::vec3 facing = transform().forward();
    // Yaw 0 faces +Z with right along +X. Rebuilding forward from the yaw keeps it at unit length,
    // so looking up or down does not slow the walk.
    const float yaw = std::atan2(facing.x, facing.z);
    const glm::vec3 forward(std::sin(yaw), 0.0f, std::cos(yaw));
    const glm::vec3 right(forward.z, 0.0f, -forward.x);
    const float speed = move.sprint ? m_Settings.sprintSpeed : m_Settings.walkSpeed;
    return (right * direction.x + forward * direction.y) * speed;
}

void FirstPersonController::Update() {
    // Both sources are read every frame, even without control, so they keep track of fingers and the mouse.
    MoveInput move = m_MoveSource ? m_MoveSource->ReadMove() : MoveInput{};
    glm::vec2 turn = m_LookSource ? m_LookSource->ReadLook() : glm::vec2(0.0f);
    if (!m_CanControl) {
        move = MoveInput{};
        turn = glm::vec2(0.0f);
    }
    m_Look.Turn(turn, transform(), m_CameraPivot.Get());

    auto* controller = gameObject().GetComponent<CharacterController>();
    if (controller == nullptr || !controller->isActiveAndEnabled()) {
        if (!m_ReportedMissingController) {
            gameObject().scene().world().log().Error("First-person controller '" + gameObject().name() +
                                                     "' needs an enabled CharacterController to walk");
            // The flag keeps the error from being logged again every frame.
            m_ReportedMissingController = true;
        }
        return;
    }
    const auto dt = static_cast<float>(gameObject().scene().world().time().deltaTime());
    // With no time passed there is nothing to move, though the look has already been applied.
    if (dt <= 0.0f) return;
    if (controller->isGrounded()) {
        // Fall speed is positive downwards. Resetting it here means that leaving the ground starts
        // from the stick speed: with the defaults and a 0.02 s frame, 1.0 becomes 1.1962 m/s.
        m_FallSpeed = m_Settings.groundStickSpeed;
    } else {
        m_FallSpeed = std::min(m_FallSpeed + m_Settings.gravity * dt, m_Settings.maxFallSpeed);
    }
    const glm::vec3 velocity = HorizontalVelocity(move) + glm::vec3(0.0f, -m_FallSpeed, 0.0f);
    controller->Move(velocity * dt);
}

}  // namespace engine
