#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "content/player/PlayerRig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class AuctionPoint;
class PlayerManager;
class ShopManager;

namespace engine {
class Scene;
}

namespace content {

class StreetGraph;

// The auction sites of the town, by the name the auction catalogue uses for them. The first is the shipping
// container yard.
inline constexpr std::array<std::string_view, 6> kAuctionSiteNames = {
    "Harbor Container Yard", "Maple Self Storage", "Oak Street Lockers",
    "Downtown Storage",      "Riverside Units",    "Hilltop Storage",
};

// The pieces of the town that the game wires to the catalogue, the screens and the vehicles.
struct TownSites {
    // Every auction site by its name (kAuctionSiteNames).
    std::map<std::string, engine::Ref<AuctionPoint>, std::less<>> sites;
    engine::Ref<ShopManager> shop;
    // Where the parked pickup stands: its position and heading ("ParkingSpot").
    engine::Ref<engine::Transform> parkingSpot;
    engine::Ref<PlayerManager> player;
    // The player's body, camera and the input sources the on-foot controls feed.
    PlayerRig rig;
    // The waypoint graph along the streets ("StreetGraph").
    engine::Ref<StreetGraph> streetGraph;
};

// Builds the town into `scene`: streets, blocks, buildings, trees, street lights, sky and fog, the pond, the
// auction sites with their bidders and cameras, the pawn shop, the parking place, the street graph and the
// player.
TownSites BuildTown(engine::Scene& scene);

}  // namespace content
