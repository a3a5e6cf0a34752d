#pragma once

namespace engine {
class GameObject;
class JoystickMoveSource;
class Transform;
}  // namespace engine

namespace content {

inline constexpr const char* kOnFootControlsName = "PlayerControls";

// The on-foot controls for touch screens: a thumb stick at the bottom left that walks the player through
// `walker`. The keyboard and mouse work beside it. Hidden with the player while at an auction or driving.
engine::GameObject& BuildOnFootControls(engine::Transform& hudRoot, engine::JoystickMoveSource& walker);

}  // namespace content
