/*
 * Builds a workbench and a set of shelves before the shop's front and puts five placement spots on
 * them, two on the bench and three on the shelves. Each piece of furniture is one baked mesh with
 * simple solids, and its spots are its children, so they follow if it moves. A spot is a trigger
 * volume with a Placeable whose holder is the ghost, a translucent box drawn where the item goes.
 * The sizes of volumes and furniture come from the same constants, so they change together.
 */
#include "content/world/PlacementSpots.h"

#include <iterator>
#include <string>

#include <glm/glm.hpp>

#include "content/player/PlayerRig.h"
#include "content/world/MeshBaker.h"
#include "content/world/TownKit.h"
#include "content/world/TownLayout.h"
#include "engine/core/GameObject.h"
#include "engine/mesh/Primitives.h"
#include "engine/physics/BoxCollider.h"
#include "game/storage/interaction/Placeable.h"

namespace content {

namespace {
using namespace layout;

// The shop's plinth runs 1.2 m out from its front; the furniture stands against it.
constexpr float kPlinthEdge = kShopForecourtDepth - 1.2f;
// Either side of the door and the pickup's bay, clear of the shop's arrival volume (x within 3.5 m).
constexpr float kBenchX = -4.9f;
// The shelves span x from 4.3 to 5.5 and the bench from -5.7 to -4.1, which leaves both outside
// the arrival volume. Widening either needs a check against that 3.5 m.
constexpr float kShelvesX = 4.9f;

constexpr float kBenchWidth = 1.6f;
constexpr float kBenchDepth = 0.7f;
constexpr float kBenchTop = 0.9f;

constexpr float kShelvesWidth = 1.2f;
constexpr float kShelvesDepth = 0.5f;
constexpr float kShelvesHeight = 2.3f;
constexpr float kBoardThickness = 0.04f;
// The boards' top faces from the floor up; the three upper ones carry a spot each.
constexpr float kBoards[] = {0.1f, 0.65f, 1.2f, 1.75f};
// Must equal the step between neighbouring boards, as the spots' height is worked out from it. The
// top panel at 2.3 is also one gap above the last board at 1.75.
constexpr float kBoardGap = 0.55f;

// The ghost: the outline of an item-sized box standing on the surface; the item's middle goes to its middle.
constexpr float kGhostSize = 0.4f;
constexpr float kGhostEdge = 0.012f;

const glm::vec4 kWood = Rgb(150, 105, 60);
const glm::vec4 kSteel = Rgb(60, 64, 70);
const glm::vec4 kPegboard = Rgb(190, 160, 120);
const glm::vec4 kShelfPaint = Rgb(92, 112, 132);
const glm::vec4 kCardboard = Rgb(186, 144, 96);

engine::Mesh GhostEdges() {
    MeshBaker edges;
    const glm::vec4 white(1.0f);
    const float h = kGhostSize * 0.5f;
    // The two signs of a and b give four bars along each axis, twelve edges in all, centred on the
    // origin like the fill they outline.
    for (float a : {-h, h}) {
        for (float b : {-h, h}) {
            edges.Box({a, 0, b}, {kGhostEdge, kGhostSize, kGhostEdge}, white);
            edges.Box({0, a, b}, {kGhostSize, kGhostEdge, kGhostEdge}, white);
            edges.Box({a, b, 0}, {kGhostEdge, kGhostEdge, kGhostSize}, white);
        }
    }
    return *edges.Bake("Placement Ghost Edges");
}

// One spot on a surface at `surface` (the furniture's space): the volume above it and the ghost on it.
Placeable& Spot(TownKit& kit, engine::Transform& furniture, const std::string& name, const glm::vec3& surface,
                const glm::vec3& volumeSize) {
    engine::GameObject& spot = kit.Object(name, &furniture, surface);
    spot.SetLayer(kPlayerLayer);
    auto& volume = spot.AddComponent<engine::BoxCollider>();
    volume.SetIsTrigger(true);
    // The spot's origin lies on the surface, so half the height lifts the volume to stand on it
    // rather than sink into the furniture.
    volume.SetCenter({0, volumeSize.y * 0.5f, 0});
    volume.SetSize(volumeSize);
    auto& placeable = spot.AddComponent<Placeable>();

    // Drawn only: no collider, so neither the look ray nor a falling item meets it.
    engine::GameObject& ghost = kit.Object("Ghost", &spot.transform(), {0, kGhostSize * 0.5f, 0});
    const glm::vec3 tint{0.55f, 0.9f, 1.0f};
    kit.Drawn("Ghost Fill", &ghost.transform(),
              kit.Mesh("Placement Ghost Fill", [] { return engine::MakeBox(glm::vec3(kGhostSize)); }),
              kit.Clear("Placement Ghost Fill", glm::vec4(tint, 0.16f), tint * 0.25f), glm::vec3(0.0f));
    kit.Drawn("Ghost Edges", &ghost.transform(), kit.Mesh("Placement Ghost Edges", GhostEdges),
              kit.Clear("Placement Ghost Edges", glm::vec4(tint, 0.75f), tint * 0.6f), glm::vec3(0.0f));
    // The holder is the ghost's own transform, 0.2 m above the surface, and not the spot's, which
    // lies on it.
    placeable.holder = ghost.transform();
    return placeable;
}

engine::GameObject& Workbench(TownKit& kit, engine::Transform& shop) {
    // The back is towards +Z, and the extra 0.05 m keeps it just clear of the plinth.
    engine::GameObject& bench =
        kit.Object("Workbench", &shop, {kBenchX, 0.0f, kPlinthEdge - kBenchDepth * 0.5f - 0.05f});
    MeshBaker b;
    const float w = kBenchWidth;
    const float d = kBenchDepth;
    b.Box({0, kBenchTop - 0.03f, 0}, {w, 0.06f, d}, kWood);
    b.Box({0, kBenchTop - 0.11f, -d * 0.5f + 0.02f}, {w - 0.1f, 0.1f, 0.03f}, kWood * 0.85f);
    for (float x : {-w * 0.5f + 0.06f, w * 0.5f - 0.06f}) {
        for (float z : {-d * 0.5f + 0.06f, d * 0.5f - 0.06f})
            b.Box({x, (kBenchTop - 0.06f) * 0.5f, z}, {0.07f, kBenchTop - 0.06f, 0.07f}, kSteel);
    }
    b.Box({0, 0.2f, 0}, {w - 0.1f, 0.04f, d - 0.1f}, kWood * 0.9f);
    // The pegboard behind the top, with the outlines of a hammer, a saw and a wrench hanging on it.
    const float board = kBenchTop + 0.45f;
    // Centred 0.45 m above the top and 0.9 m high, so the board starts exactly at the bench top
    // and ends at 1.8 m.
    b.Box({0, board, d * 0.5f - 0.015f}, {w, 0.9f, 0.03f}, kPegboard);
    const float face = d * 0.5f - 0.04f;
    b.Box({-0.5f, board + 0.05f, face}, {0.04f, 0.36f, 0.03f}, kWood * 0.7f);
    b.Box({-0.5f, board + 0.22f, face}, {0.16f, 0.06f, 0.04f}, kSteel);
    b.Box({0.0f, board + 0.1f, face}, {0.42f, 0.16f, 0.02f}, Rgb(176, 180, 186));
    b.Box({-0.25f, board + 0.12f, face}, {0.1f, 0.12f, 0.04f}, Rgb(170, 40, 36));
    b.Box({0.5f, board, face}, {0.05f, 0.34f, 0.03f}, Rgb(176, 180, 186));
    b.Box({0.5f, board + 0.18f, face}, {0.12f, 0.07f, 0.03f}, Rgb(176, 180, 186));
    kit.Drawn("Workbench Model", &bench.transform(), b.Bake("Workbench"), kit.painted(), glm::vec3(0.0f));
    // One block from the floor to the top, so the open space between the legs is closed to
    // anything that collides.
    kit.Solid(bench.transform(), {0, kBenchTop * 0.5f, 0}, {w, kBenchTop, d});
    kit.Solid(bench.transform(), {0, board, d * 0.5f - 0.015f}, {w, 0.9f, 0.03f});
    return bench;
}

engine::GameObject& Shelves(TownKit& kit, engine::Transform& shop) {
    engine::GameObject& shelves =
        kit.Object("Shelves", &shop, {kShelvesX, 0.0f, kPlinthEdge - kShelvesDepth * 0.5f - 0.05f});
    engine::Transform& at = shelves.transform();
    MeshBaker b;
    const float w = kShelvesWidth;
    const float d = kShelvesDepth;
    // Puts the 0.04 m side panels flush with the full width: centred on 0.58, they fill 0.56 to
    // 0.6.
    const float side = w * 0.5f - 0.02f;
    for (float x : {-side, side}) {
        b.Box({x, kShelvesHeight * 0.5f, 0}, {0.04f, kShelvesHeight, d}, kShelfPaint);
        kit.Solid(at, {x, kShelvesHeight * 0.5f, 0}, {0.04f, kShelvesHeight, d});
    }
    b.Box({0, kShelvesHeight * 0.5f, d * 0.5f - 0.015f}, {w, kShelvesHeight, 0.03f}, kShelfPaint * 0.8f);
    kit.Solid(at, {0, kShelvesHeight * 0.5f, d * 0.5f - 0.015f}, {w, kShelvesHeight, 0.03f});
    // The boards are 1.12 m wide, just the room between the side panels. Shifted by -0.015, they
    // run from the front edge at -0.25 to the back panel's face at 0.22.
    const glm::vec3 boardSize{w - 0.08f, kBoardThickness, d - 0.03f};
    for (float top : kBoards) {
        b.Box({0, top - kBoardThickness * 0.5f, -0.015f}, boardSize, kShelfPaint * 1.1f);
        // Every board has its own solid, leaving the space between them open for items, unlike the
        // bench's single block.
        kit.Solid(at, {0, top - kBoardThickness * 0.5f, -0.015f}, boardSize);
    }
    b.Box({0, kShelvesHeight - kBoardThickness * 0.5f, 0}, {w, kBoardThickness, d}, kShelfPaint);
    // Stock waiting on the bottom board.
    b.Box({-0.28f, kBoards[0] + 0.16f, -0.02f}, {0.42f, 0.32f, 0.36f}, kCardboard);
    b.Box({0.24f, kBoards[0] + 0.12f, 0.0f}, {0.34f, 0.24f, 0.3f}, kCardboard * 0.9f);
    kit.Drawn("Shelves Model", &at, b.Bake("Shelves"), kit.painted(), glm::vec3(0.0f));
    return shelves;
}
}  // namespace

std::vector<engine::Ref<Placeable>> BuildPlacementSpots(TownKit& kit, engine::Transform& shop) {
    std::vector<engine::Ref<Placeable>> spots;
    engine::GameObject& bench = Workbench(kit, shop);
    // Each volume is 0.76 m wide and centred 0.4 m from the middle, so it runs from 0.02 to 0.78:
    // the two stay 4 cm apart and inside the bench's edges. In depth it ends at 0.28, just short
    // of the tools on the pegboard.
    const glm::vec3 benchVolume{kBenchWidth * 0.5f - 0.04f, 0.7f, kBenchDepth - 0.1f};
    for (float x : {-kBenchWidth * 0.25f, kBenchWidth * 0.25f}) {
        const std::string name = "Placement Spot " + std::to_string(spots.size() + 1);
        spots.emplace_back(Spot(kit, bench.transform(), name, {x, kBenchTop, -0.02f}, benchVolume));
    }
    engine::GameObject& shelves = Shelves(kit, shop);
    // The height comes to 0.55 - 0.04 - 0.01 = 0.5 m, which stops 1 cm below the underside of the
    // board above, so a volume does not reach into the next shelf.
    const glm::vec3 boardVolume{kShelvesWidth - 0.16f, kBoardGap - kBoardThickness - 0.01f,
                                kShelvesDepth - 0.06f};
    // Starts at 1 because the bottom board holds the cardboard boxes. Numbering carries on from
    // the bench, so the shelves get spots 3 to 5 from the lowest up.
    for (std::size_t i = 1; i < std::size(kBoards); ++i) {
        const std::string name = "Placement Spot " + std::to_string(spots.size() + 1);
        spots.emplace_back(Spot(kit, shelves.transform(), name, {0, kBoards[i], -0.015f}, boardVolume));
    }
    return spots;
}

}  // namespace content
