/*
 * Builds the shop in its own space, where +Z leads away from the street, so one position and
 * heading place everything. The building is a single baked mesh with two plain solids, joined by
 * the placement spots, the arrival volume and the location marker as children. The manager sits on
 * the shop object itself, which the arrival trigger names as its receiver, and it is handed the
 * marker before that is hidden.
 */
#include "content/world/PawnShopBuilder.h"

#include <string>

#include "content/player/PlayerRig.h"
#include "content/world/LocationMarker.h"
#include "content/world/MeshBaker.h"
#include "content/world/PlacementSpots.h"
#include "content/world/SignFace.h"
#include "content/world/TownKit.h"
#include "content/world/TownLayout.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/shop/ShopManager.h"
#include "game/storage/interaction/Trigger.h"

namespace content {

namespace {
using namespace layout;

// The building's front wall stands at this z; smaller z is nearer the street, so details on the
// front subtract from it.
constexpr float kFront = kShopForecourtDepth;
constexpr float kWidth = 16.0f;
constexpr float kDepth = 12.0f;
constexpr float kHeight = 6.6f;

void Building(TownKit& kit, engine::Transform& shop) {
    const glm::vec4 brick = Rgb(150, 70, 52);
    const glm::vec4 trim = Rgb(232, 220, 190);
    const glm::vec4 gold = Rgb(240, 190, 40);
    const glm::vec4 glass = Rgb(120, 160, 190);
    const glm::vec4 dark = Rgb(40, 44, 50);
    MeshBaker b;
    const float base = kKerb;
    b.Box({0, base + kHeight * 0.5f, kFront + kDepth * 0.5f}, {kWidth, kHeight, kDepth}, brick);
    b.Box({0, base * 0.5f, kFront - 0.6f}, {kWidth, base, 1.2f}, Rgb(170, 166, 160));
    // Shop windows either side of the door, with a grille.
    for (float sign : {-1.0f, 1.0f}) {
        // Frame, glass and bars each reach further out than the last, to 0.11, 0.14 and 0.17 m
        // before the wall, so no two front faces share a plane.
        b.Box({sign * 4.4f, base + 1.5f, kFront - 0.05f}, {5.0f, 2.2f, 0.12f}, trim);
        b.Box({sign * 4.4f, base + 1.5f, kFront - 0.09f}, {4.7f, 1.95f, 0.1f}, glass);
        for (float x = -2.0f; x <= 2.01f; x += 0.5f) {
            b.Box({sign * 4.4f + x, base + 1.5f, kFront - 0.15f}, {0.04f, 1.95f, 0.04f}, dark);
        }
    }
    b.Box({0, base + 1.2f, kFront - 0.05f}, {1.6f, 2.4f, 0.12f}, trim);
    b.Box({0, base + 1.15f, kFront - 0.09f}, {1.3f, 2.3f, 0.1f}, Rgb(70, 50, 40));
    // The sign band, lettered either side of the golden balls, the upper windows and the cornice.
    const glm::vec4 navy = Rgb(30, 60, 110);
    b.Box({0, base + 3.2f, kFront - 0.1f}, {kWidth - 1.0f, 0.9f, 0.16f}, navy);
    // Has the height and depth of the band behind it. Centred 3.8 m to either side, each lettered
    // part runs from 0.7 to 6.9 m, leaving 1.4 m free in the middle for the balls.
    constexpr glm::vec3 kLetteredHalf{6.2f, 0.9f, 0.16f};
    AddSignFaces(kit, shop, {-3.8f, base + 3.2f, kFront - 0.1f}, kLetteredHalf,
                 {.text = "PAWN SHOP", .board = navy, .ink = gold, .bothFaces = false});
    AddSignFaces(kit, shop, {3.8f, base + 3.2f, kFront - 0.1f}, kLetteredHalf,
                 {.text = "BUY & SELL", .board = navy, .ink = gold, .bothFaces = false});
    // The bound has a little slack because repeated steps of 2.8 may round to just over 5.6, which
    // would lose the fifth window.
    for (float x = -5.6f; x <= 5.61f; x += 2.8f) {
        b.Box({x, base + 4.9f, kFront - 0.04f}, {1.4f, 1.5f, 0.1f}, trim);
        b.Box({x, base + 4.9f, kFront - 0.07f}, {1.2f, 1.3f, 0.1f}, Rgb(58, 82, 110));
    }
    b.Box({0, base + kHeight + 0.2f, kFront + kDepth * 0.5f}, {kWidth + 0.4f, 0.4f, kDepth + 0.4f}, trim);
    // The pawnbroker's three golden balls on a bracket over the door.
    b.Box({0, base + 4.0f, kFront - 0.8f}, {0.12f, 0.12f, 1.6f}, dark);
    // The crossbar hangs near the end of the 1.6 m bracket. Two balls go beneath it and the third
    // lower between them, all at the same distance from the wall.
    b.Box({0, base + 3.75f, kFront - 1.5f}, {1.4f, 0.1f, 0.1f}, dark);
    b.Sphere({-0.55f, base + 3.3f, kFront - 1.5f}, 0.3f, gold);
    b.Sphere({0.55f, base + 3.3f, kFront - 1.5f}, 0.3f, gold);
    b.Sphere({0.0f, base + 2.75f, kFront - 1.5f}, 0.3f, gold);
    // Forecourt markings: a bay for the pickup.
    for (float sign : {-1.0f, 1.0f})
        b.Box({sign * 3.2f, 0.012f, kFront * 0.5f}, {0.14f, 0.012f, kFront - 1.0f}, Rgb(236, 234, 226));
    kit.Drawn("Pawn Shop Building", &shop, b.Bake("Pawn Shop"), kit.painted(), glm::vec3(0.0f));
    // The front's solid takes in the window grilles, the door and the sign band standing proud of it.
    constexpr float kFrontDetail = 0.2f;
    // Made 0.2 m deeper and shifted 0.1 m towards the street, so the back stays at kFront + 12
    // while the front moves out to kFront - 0.2. That covers the sign band, which reaches 0.18 m.
    kit.Solid(shop, {0, base + kHeight * 0.5f, kFront + (kDepth - kFrontDetail) * 0.5f},
              {kWidth, kHeight, kDepth + kFrontDetail});
    kit.Solid(shop, {0, base * 0.5f, kFront - 0.6f}, {kWidth, base, 1.2f});
}
}  // namespace

ShopManager& BuildPawnShop(TownKit& kit, engine::Transform& parent) {
    engine::GameObject& shop = kit.Object(std::string(kShop.name), &parent,
                                          {kShop.front.x, 0.0f, kShop.front.z}, YawAwayFrom(kShop.facing));
    Building(kit, shop.transform());
    BuildPlacementSpots(kit, shop.transform());
    auto& manager = shop.AddComponent<ShopManager>();

    engine::GameObject& volume = kit.Object("Shop Volume", &shop.transform(), kShopArrivalPoint);
    volume.SetTag("Trigger");
    volume.SetLayer(kPlayerLayer);
    auto& box = volume.AddComponent<engine::BoxCollider>();
    box.SetIsTrigger(true);
    // The object lies on the ground, so raising the box by half its height makes it fill y from 0
    // to 3. In the shop's space it covers x within 3.5 m and z from 3 to 8.
    box.SetCenter({0, 1.5f, 0});
    box.SetSize({7.0f, 3.0f, 5.0f});
    volume.AddComponent<Trigger>().receiver = shop;

    engine::GameObject& marker =
        BuildLocationMarker(kit, shop.transform(), {0, 0, kShopArrivalPoint.z}, {0.3f, 1.0f, 0.45f});
    // The manager needs this reference to reach the marker, which starts out inactive.
    manager.locationPoint = marker.transform();
    marker.SetActive(false);
    return manager;
}

}  // namespace content
