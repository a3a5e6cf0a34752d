#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace content {

// The coin sprite that flies in a payout, pooled as the CoinUI pool's template.
inline constexpr const char* kCoinUITemplate = "UI/CoinUI";

void RegisterHudTemplates(engine::Engine& engine);

// The level's overlay: the full-screen touch area, the coin counter top right and the level label top left.
void BuildGameHud(engine::Scene& scene);

}  // namespace content
