#pragma once

#include "crosspromo/service/KIV_Settings.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {
class Engine;
}

namespace content {

// The template of one more-games tile.
inline constexpr const char* kMoreGameTileTemplate = "CrossPromotion/MoreGameTile";
void RegisterCrossPromotionTemplates(engine::Engine& engine);

// The three placements of the studio's other games: the full-screen video interstitial (the ads' stand-in
// for a missing interstitial), a native video tile on the welcome screen and the more-games panel opened by
// a "MORE GAMES" button on the settings screen. `menus` holds the welcome and settings screens.
void BuildCrossPromotionPlacements(engine::Scene& scene, kiv::KIV_Settings& service,
                                   engine::Transform& menus);

}  // namespace content
