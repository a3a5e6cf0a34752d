#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/camera/FirstPersonLook.h"
#include "engine/camera/LookInputSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/player/MoveInputSource.h"

namespace engine {

class CharacterController;

struct FirstPersonSettings {
    float walkSpeed = 3.5f;    // m/s
    float sprintSpeed = 6.0f;  // m/s
    float gravity = 9.81f;     // m/s², downwards
    float maxFallSpeed = 50.0f;
    // While on the ground it still presses down this fast, so it follows slopes and steps down.
    float groundStickSpeed = 1.0f;
};

// Why the settings cannot be used, or nothing when they can.
std::optional<std::string> CheckFirstPersonSettings(const FirstPersonSettings& settings);

// A walking player on the CharacterController of its object: it walks where its move source points (relative
// to where the body faces), sprints, falls under gravity, and leaves slopes, steps and walls to the
// controller. Its look source turns the body and tilts the camera pivot (a child transform). The keyboard
// and mouse feed it unless other sources are set (an on-screen joystick and a drag on the screen).
// With `canControl` off it ignores both and only falls.
class FirstPersonController : public Component {
public:
    bool canControl() const { return m_CanControl; }
    void SetCanControl(bool canControl) { m_CanControl = canControl; }

    const FirstPersonSettings& settings() const { return m_Settings; }
    // Invalid settings are refused (logged) and the current ones kept.
    bool SetSettings(const FirstPersonSettings& settings);

    Transform* cameraPivot() const { return m_CameraPivot.Get(); }
    void SetCameraPivot(Transform* pivot);

    FirstPersonLook& look() { return m_Look; }
    const FirstPersonLook& look() const { return m_Look; }

    // Null stops that kind of input.
    void SetMoveSource(std::shared_ptr<MoveInputSource> source) { m_MoveSource = std::move(source); }
    void SetLookSource(std::shared_ptr<LookInputSource> source) { m_LookSource = std::move(source); }
    MoveInputSource* moveSource() const { return m_MoveSource.get(); }
    LookInputSource* lookSource() const { return m_LookSource.get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    glm::vec3 HorizontalVelocity(const MoveInput& move) const;

    FirstPersonSettings m_Settings;
    FirstPersonLook m_Look;
    Ref<Transform> m_CameraPivot;
    std::shared_ptr<MoveInputSource> m_MoveSource;
    std::shared_ptr<LookInputSource> m_LookSource;
    bool m_CanControl = true;
    bool m_ReportedMissingController = false;
    float m_FallSpeed = 0.0f;
};

}  // namespace engine
