#pragma once

#include <array>
#include <string_view>

#include <glm/glm.hpp>

namespace content::layout {

// The town is a grid of streets: three running north-south (along Z) at these X, three running east-west at
// these Z; the middle two carry on to the edge of the world. Heights: the road surface is at 0, the
// pavements and blocks at kKerb.
inline constexpr std::array<float, 3> kStreetLines = {-50.0f, 0.0f, 50.0f};
inline constexpr float kRoadHalfWidth = 5.0f;
inline constexpr float kSidewalkWidth = 3.0f;
inline constexpr float kKerb = 0.15f;
// The trees' crowns: solid to the look ray and the path arrow on foot, so neither reaches through the
// leaves, and to nothing else: a pickup under a low crown drives on instead of wedging its cab under it,
// and the chase camera behind it stays at its distance.
inline constexpr int kFoliageLayer = 14;
// The ring streets end at the outer crossings; the middle streets run on to the world's edge.
inline constexpr float kRingEnd = 50.0f + kRoadHalfWidth;
inline constexpr float kWorldHalfSize = 100.0f;
// Everything solid reaches down to here, so the pond's hole has walls.
inline constexpr float kGroundBottom = -1.6f;

// Where a destination meets its street: `front` is the middle of its frontage at the inner edge of the
// pavement, `facing` points from it to the street, and `node` is the point on the street's centre line in
// front of it.
struct Frontage {
    std::string_view name;
    glm::vec3 front;
    glm::vec3 facing;
};

// The turn about the vertical that makes a destination's local +Z point away from its street (into it).
float YawAwayFrom(const glm::vec3& facing);
// The point on the street's centre line in front of a frontage.
glm::vec3 StreetPointBefore(const Frontage& frontage);

// The auction sites, in the order of kAuctionSiteNames.
inline constexpr std::array<Frontage, 6> kSites = {{
    {"Harbor Container Yard", {58.0f, kKerb, 25.0f}, {-1, 0, 0}},
    {"Maple Self Storage", {25.0f, kKerb, 42.0f}, {0, 0, 1}},
    {"Oak Street Lockers", {-42.0f, kKerb, 25.0f}, {-1, 0, 0}},
    {"Downtown Storage", {25.0f, kKerb, -42.0f}, {0, 0, -1}},
    {"Riverside Units", {-25.0f, kKerb, -58.0f}, {0, 0, 1}},
    {"Hilltop Storage", {-25.0f, kKerb, 58.0f}, {0, 0, -1}},
}};

// The pawn shop, with a forecourt at road level that a car can drive into.
inline constexpr Frontage kShop = {"Pawn Shop", {-58.0f, kKerb, -25.0f}, {1, 0, 0}};
inline constexpr float kShopForecourtDepth = 9.0f;
inline constexpr float kShopForecourtWidth = 12.0f;

// The parking lot at road level off the middle east-west street, in the park's corner; the pickup stands
// backed in, its nose towards the street, so a new driver leaves the lot straight ahead.
inline constexpr Frontage kParking = {"ParkingSpot", {-19.0f, 0.0f, -8.0f}, {0, 0, 1}};
inline constexpr glm::vec3 kParkingLotMin{-27.0f, 0.0f, -21.0f};
inline constexpr glm::vec3 kParkingLotMax{-11.0f, 0.0f, -5.0f};
inline constexpr glm::vec3 kParkingSpot{-19.0f, 0.0f, -14.0f};
inline constexpr float kParkingYaw = 0.0f;

// The player starts at the lot's entrance beside the pickup, looking towards the middle crossing; the street
// is straight ahead.
inline constexpr glm::vec3 kPlayerSpawn{-14.5f, 0.0f, -7.5f};
inline constexpr float kPlayerSpawnYaw = 40.0f;

// The pond in the park, its water below the banks.
inline constexpr glm::vec3 kPondMin{-39.0f, 0.0f, -39.0f};
inline constexpr glm::vec3 kPondMax{-25.0f, 0.0f, -26.0f};
inline constexpr float kPondBottom = -1.3f;
inline constexpr float kWaterLevel = -0.35f;

}  // namespace content::layout
