#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "sdk/menus/widgets/ExtendedButton.h"

namespace content {

// The rectangle of an interface element, through any of its components.
engine::ui::RectTransform& RectOf(const engine::Component& element);

// Anchors and pivots `rect` at `anchor` of its parent (0..1 each way) and puts it at `position` from there.
engine::ui::RectTransform& PlaceAt(engine::ui::RectTransform& rect, const glm::vec2& anchor,
                                   const glm::vec2& position);

// Gives `image` the game's rounded panel, sliced so its corners keep their size.
void UseRoundedSprite(engine::ui::Image& image);

// Gives `image` the game's plain disc.
void UseDiscSprite(engine::ui::Image& image);

// An image of `color` and `size` with the game's rounded corners.
engine::ui::Image& MakeRoundedPanel(engine::Transform& parent, std::string name, const glm::vec4& color,
                                    const glm::vec2& size);

// A button in the game's style: a rounded panel of `color` with a centred label, as an ExtendedButton (so
// it tints its label when disabled and reports presses).
VelmoraSDKSlim::ExtendedButton& MakeGameButton(engine::Transform& parent, std::string name, std::string label,
                                               const glm::vec2& size, const glm::vec4& color, int fontSize);

}  // namespace content
