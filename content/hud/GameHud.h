#pragma once

#include <glm/glm.hpp>

namespace engine {
class Engine;
class Scene;
}  // namespace engine
namespace engine::ui {
class RectTransform;
}

namespace content {

// The coin sprite that flies in a payout, pooled as the CoinUI pool's template.
inline constexpr const char* kCoinUITemplate = "UI/CoinUI";

void RegisterHudTemplates(engine::Engine& engine);

// The full-screen touch area of the HUD, which takes drags that no control takes.
inline constexpr const char* kHudTouchAreaName = "Input";

// The group of the guide's lines at the top middle (the next step, the way's distance).
inline constexpr const char* kGuideLinesName = "Guide Lines";

// The level badge's place in the HUD's top-left corner (canvas units from that corner). A screen that puts a
// button there gives it this place, so the button covers the badge whole.
inline constexpr glm::vec2 kLevelBadgeSize{280.0f, 96.0f};
inline constexpr glm::vec2 kLevelBadgePosition{28.0f, -28.0f};

// The level's overlay: the full-screen touch area, the coin counter top right and the level label top left.
// Answers the HUD's root panel, for the game's own controls.
engine::ui::RectTransform& BuildGameHud(engine::Scene& scene);

}  // namespace content
