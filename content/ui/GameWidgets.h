#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "sdk/menus/widgets/ExtendedButton.h"

namespace content {

// A button in the game's style: a rounded panel of `color` with a centred label, as an ExtendedButton (so
// it tints its label when disabled and reports presses).
VelmoraSDKSlim::ExtendedButton& MakeGameButton(engine::Transform& parent, std::string name, std::string label,
                                               const glm::vec2& size, const glm::vec4& color, int fontSize);

}  // namespace content
