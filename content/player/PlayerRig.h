#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class PlayerManager;

namespace engine {
class Scene;
class JoystickMoveSource;
class TouchDragLookSource;
}  // namespace engine

namespace content {

// The names in the player's hierarchy that other parts look for.
inline constexpr const char* kPlayerObjectName = "Player";
inline constexpr const char* kPlayerBodyName = "PlayerBody";
inline constexpr const char* kPlayerCameraName = "FirstPersonCamera";
// The layer of the player's body and of the arrival volumes: the look ray passes through both.
inline constexpr int kPlayerLayer = 2;

// What the on-foot controls and the game wire to the player.
struct PlayerRig {
    engine::Ref<PlayerManager> manager;
    // The walking body (the player object's third child) and the first-person camera on it.
    engine::Ref<engine::Transform> body;
    engine::Ref<engine::Transform> camera;
    // The on-screen joystick feeds this (its value and sprint); the keyboard works alongside.
    std::shared_ptr<engine::JoystickMoveSource> joystick;
    // Touch look: its excluded areas are the on-screen controls.
    std::shared_ptr<engine::TouchDragLookSource> touchLook;
};

// Builds the player at `position`, facing `yawDegrees` about the vertical: the PlayerManager object, its body
// (CharacterController, walker, tag "Player", vPickupItem), the first-person camera (tag "MainCamera") with
// the look ray and the path arrow, the hold point carried items hang from, and the hand with the tools.
PlayerRig BuildPlayerRig(engine::Scene& scene, const glm::vec3& position, float yawDegrees);

}  // namespace content
