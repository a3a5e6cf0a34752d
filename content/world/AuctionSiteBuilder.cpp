#include "content/world/AuctionSiteBuilder.h"

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "content/player/PlayerRig.h"
#include "content/world/CorrugatedSheet.h"
#include "content/world/LocationMarker.h"
#include "content/world/MeshBaker.h"
#include "content/world/SeatedFigure.h"
#include "content/world/SignFace.h"
#include "content/world/TownKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/auction/AuctionCameraControl.h"
#include "game/auction/AuctionPoint.h"
#include "game/auction/NPC.h"
#include "game/storage/ContainerDoor.h"
#include "game/storage/Shutter.h"
#include "game/storage/StorageRoom.h"
#include "game/storage/interaction/Trigger.h"

namespace content {

namespace {
constexpr glm::vec4 kConcrete = Rgb(168, 166, 160);
constexpr glm::vec4 kApron = Rgb(132, 132, 130);
constexpr glm::vec4 kWall = Rgb(214, 212, 204);
constexpr glm::vec4 kInterior = Rgb(150, 146, 138);
constexpr glm::vec4 kShutterSteel = Rgb(176, 182, 190);
constexpr glm::vec4 kShutterRib = Rgb(140, 146, 156);
constexpr glm::vec4 kTrim = Rgb(70, 74, 82);

// The roll-up unit: a storage block 18 m wide with three doors, the middle one the auction's.
constexpr float kBlockFront = 9.0f;
constexpr float kBlockDepth = 7.0f;
constexpr float kBlockHeight = 5.4f;
constexpr float kBlockHalfWidth = 9.0f;
constexpr float kDoorHalfWidth = 2.2f;
constexpr float kDoorHeight = 2.5f;
constexpr float kWallThickness = 0.3f;
constexpr float kShutterLift = 2.45f;
// How far behind the block's front the auction's shutter hangs: just behind the lintel.
constexpr float kShutterSetBack = kWallThickness + 0.05f;
// How far a detail stops short of the face it would otherwise share a plane with.
constexpr float kFaceGap = 0.01f;

// The shipping container: wide enough for a unit's 3 m floor, its doors facing the street.
constexpr float kContainerFront = 9.0f;
constexpr float kContainerLength = 7.6f;
constexpr float kContainerHalfWidth = 1.75f;
constexpr float kContainerHeight = 3.0f;

// The auction camera's rig: the camera starts 3.3 m behind it, so it stands at the front of the apron.
constexpr float kCameraRigDepth = 4.6f;

// A collider on a body that game code moves (a sliding shutter, a swinging door leaf).
void MovingSolid(engine::GameObject& object, const glm::vec3& center, const glm::vec3& size) {
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetCenter(center);
    box.SetSize(size);
    object.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
}

// A roll-up door's ribbed steel face, its hollows on the plane through `bottomCenter` and its ribs 2 cm in
// front of them. The callers keep that plane 2 cm clear of the plate behind, so the two never fight over a
// pixel from afar.
void RibbedFace(MeshBaker& baker, const glm::vec3& bottomCenter, float width, float height) {
    CorrugatedSheetMeshes sheet = MakeCorrugatedSheet({.bottomCenter = bottomCenter,
                                                       .width = width,
                                                       .height = height,
                                                       .ribSpacing = 0.22f,
                                                       .ribDepth = 0.02f});
    baker.Part(std::move(sheet.facingUp), glm::mat4(1.0f), kShutterSteel);
    baker.Part(std::move(sheet.facingDown), glm::mat4(1.0f), kShutterRib);
}

std::shared_ptr<engine::Mesh> ShutterMesh(TownKit& kit) {
    return kit.Mesh("Roll-up Shutter", [] {
        MeshBaker shutter;
        const float width = kDoorHalfWidth * 2.0f;
        const float height = kDoorHeight + 0.05f;
        // The plate behind, seen from inside the unit; the ribbed face stands in front of it.
        shutter.Box({0, height * 0.5f, 0.01f}, {width, height, 0.04f}, kShutterSteel);
        RibbedFace(shutter, {0, 0, -0.03f}, width, height);
        // The bottom bar stops short of the plate's ends, so no two faces share a plane there.
        const float inset = width - 2 * kFaceGap;
        shutter.Box({0, 0.05f, -0.05f}, {inset, 0.1f, 0.06f}, kTrim);
        shutter.Box({0, 0.45f, -0.09f}, {0.4f, 0.07f, 0.06f}, kTrim);
        return *shutter.Bake("Roll-up Shutter");
    });
}

// The storage block with its three doors; the middle unit is hollow and holds the StorageRoom.
engine::GameObject& RollUpUnit(TownKit& kit, engine::Transform& site, const glm::vec4& accent) {
    MeshBaker block;
    const float back = kBlockFront + kBlockDepth;
    const float midZ = kBlockFront + kBlockDepth * 0.5f;
    const float sideWidth = kBlockHalfWidth - kDoorHalfWidth;
    const float sideX = kDoorHalfWidth + sideWidth * 0.5f;
    // Two solid side units, the hollow middle unit's back, roof and lintel.
    for (float sign : {-1.0f, 1.0f}) {
        block.Box({sign * sideX, kBlockHeight * 0.5f, midZ}, {sideWidth, kBlockHeight, kBlockDepth}, kWall);
        kit.Solid(site, {sign * sideX, kBlockHeight * 0.5f, midZ}, {sideWidth, kBlockHeight, kBlockDepth});
        // Their own closed doors, drawn on the front.
        block.Box({sign * 5.6f, kDoorHeight * 0.5f, kBlockFront - 0.02f}, {3.4f, kDoorHeight, 0.06f},
                  kShutterSteel);
        RibbedFace(block, {sign * 5.6f, 0, kBlockFront - 0.07f}, 3.4f, kDoorHeight);
        block.Box({sign * 5.6f, kDoorHeight + 0.08f, kBlockFront - 0.06f}, {3.7f, 0.16f, 0.1f}, accent);
    }
    block.Box({0, kBlockHeight * 0.5f, back - kWallThickness * 0.5f},
              {kDoorHalfWidth * 2, kBlockHeight, kWallThickness}, kInterior);
    kit.Solid(site, {0, kBlockHeight * 0.5f, back - kWallThickness * 0.5f},
              {kDoorHalfWidth * 2, kBlockHeight, kWallThickness});
    const float lintel = kBlockHeight - kDoorHeight;
    block.Box({0, kDoorHeight + lintel * 0.5f, kBlockFront + kWallThickness * 0.5f},
              {kDoorHalfWidth * 2, lintel, kWallThickness}, kWall);
    kit.Solid(site, {0, kDoorHeight + lintel * 0.5f, kBlockFront + kWallThickness * 0.5f},
              {kDoorHalfWidth * 2, lintel, kWallThickness});
    // The ceiling and the floor run between the lintel and the back wall, so their ends do not share the
    // front's and the back's planes.
    const float between = kBlockDepth - 2 * kWallThickness;
    block.Box({0, kBlockHeight - 0.1f, midZ}, {kDoorHalfWidth * 2, 0.2f, between}, kInterior);
    // The floor starts under the shutter: a lip in front of it would be a thin lit edge that specks from
    // afar.
    const float floorFront = kBlockFront + kShutterSetBack;
    const float floorBack = back - kWallThickness;
    block.Box({0, 0.02f, (floorFront + floorBack) * 0.5f},
              {kDoorHalfWidth * 2, 0.04f, floorBack - floorFront}, kConcrete);
    // The inner faces of the hollow unit and a lamp under its ceiling.
    for (float sign : {-1.0f, 1.0f}) {
        block.Box({sign * (kDoorHalfWidth - 0.01f), kBlockHeight * 0.5f, midZ},
                  {0.04f, kBlockHeight - 0.1f, kBlockDepth - 0.1f}, kInterior);
    }
    block.Box({0, kBlockHeight - 0.25f, midZ}, {1.2f, 0.1f, 0.3f}, Rgb(250, 246, 220));
    // The sign band, roof edge, door frame and the corner posts.
    block.Box({0, 4.1f, kBlockFront - 0.08f}, {kBlockHalfWidth * 2 - 1.0f, 1.0f, 0.12f}, accent);
    block.Box({0, kBlockHeight + 0.1f, midZ}, {kBlockHalfWidth * 2 + 0.3f, 0.2f, kBlockDepth + 0.3f}, kTrim);
    block.Box({0, kDoorHeight + 0.08f, kBlockFront - 0.06f}, {kDoorHalfWidth * 2 + 0.3f, 0.16f, 0.1f}, kTrim);
    for (float sign : {-1.0f, 1.0f}) {
        block.Box({sign * (kDoorHalfWidth + 0.08f), kDoorHeight * 0.5f, kBlockFront - 0.06f},
                  {0.16f, kDoorHeight, 0.1f}, kTrim);
        block.Box({sign * kBlockHalfWidth, kBlockHeight * 0.5f, kBlockFront}, {0.3f, kBlockHeight, 0.3f},
                  kTrim);
    }
    kit.Drawn("Storage Block", &site, block.Bake("Storage Block"), kit.painted(), glm::vec3(0.0f));

    // The unit itself: its origin is the middle of its floor, where the contents appear.
    engine::GameObject& unit = kit.Object("Unit", &site, {0, 0, midZ});
    unit.AddComponent<StorageRoom>();
    engine::GameObject& door = kit.Drawn("Shutter", &unit.transform(), ShutterMesh(kit), kit.painted(),
                                         {0, 0, kBlockFront + kShutterSetBack - midZ});
    MovingSolid(door, {0, kDoorHeight * 0.5f, 0}, {kDoorHalfWidth * 2, kDoorHeight, 0.1f});
    auto& shutter = unit.AddComponent<Shutter>();
    shutter.shutter = door.transform();
    shutter.closeValue = 0.0f;
    shutter.OpenValue = kShutterLift;
    shutter.timer = 2.0f;
    return unit;
}

// A door leaf of the container, built so that it hangs closed at the door system's fixed closed rotation:
// the leaf's shape is given in its hinge's frame and turned back by that rotation.
void ContainerLeaf(TownKit& kit, engine::GameObject& leaf, const glm::vec3& closedEuler, float side,
                   const glm::vec4& paint) {
    const glm::mat4 closed = glm::mat4_cast(engine::Transform::EulerToQuaternion(closedEuler));
    const glm::mat4 undo = glm::inverse(closed);
    const float width = kContainerHalfWidth;
    const float height = kContainerHeight - 0.2f;
    MeshBaker baker;
    baker.SetFrame(undo);
    // The leaf runs from its hinge towards the middle (`side` is that direction along X).
    baker.Box({side * width * 0.5f, height * 0.5f, -0.04f}, {width, height, 0.08f}, paint);
    for (float x = 0.25f; x < width; x += 0.3f) {
        baker.Box({side * x, height * 0.5f, -0.1f}, {0.08f, height - 0.2f, 0.06f},
                  paint * glm::vec4(0.8f, 0.8f, 0.8f, 1));
    }
    for (float x : {width * 0.35f, width * 0.8f}) {
        baker.Box({side * x, height * 0.5f, -0.16f}, {0.05f, height - 0.1f, 0.05f}, Rgb(90, 90, 94));
    }
    leaf.AddComponent<engine::MeshRenderer>(
        kit.Mesh(side > 0 ? "Container Leaf Left" : "Container Leaf Right",
                 [&] { return *baker.Bake("Container Leaf"); }),
        kit.painted());
    // The collider in the leaf's own space: the closed rotation turns boxes onto boxes.
    const glm::vec3 center = glm::vec3(undo * glm::vec4(side * width * 0.5f, height * 0.5f, -0.05f, 1.0f));
    const glm::vec3 size = glm::abs(glm::vec3(undo * glm::vec4(width, height, 0.1f, 0.0f)));
    MovingSolid(leaf, center, size);
}

engine::GameObject& ContainerUnit(TownKit& kit, engine::Transform& site, const glm::vec4& paint) {
    MeshBaker box;
    const float midZ = kContainerFront + kContainerLength * 0.5f;
    const float back = kContainerFront + kContainerLength;
    const glm::vec4 dark = paint * glm::vec4(0.78f, 0.78f, 0.78f, 1.0f);
    const float w = kContainerHalfWidth;
    const float t = 0.1f;
    // Walls, roof and floor, with ribs along the sides.
    for (float sign : {-1.0f, 1.0f}) {
        box.Box({sign * (w + t * 0.5f), kContainerHeight * 0.5f, midZ},
                {t, kContainerHeight, kContainerLength}, paint);
        kit.Solid(site, {sign * (w + t * 0.5f), kContainerHeight * 0.5f, midZ},
                  {t, kContainerHeight, kContainerLength});
        for (float z = kContainerFront + 0.3f; z < back; z += 0.45f) {
            box.Box({sign * (w + t + 0.03f), kContainerHeight * 0.5f, z},
                    {0.06f, kContainerHeight - 0.3f, 0.18f}, dark);
        }
    }
    box.Box({0, kContainerHeight * 0.5f, back - t * 0.5f}, {2 * w + 2 * t, kContainerHeight, t}, paint);
    kit.Solid(site, {0, kContainerHeight * 0.5f, back - t * 0.5f}, {2 * w + 2 * t, kContainerHeight, t});
    box.Box({0, kContainerHeight - 0.05f, midZ}, {2 * w + 2 * t, 0.1f, kContainerLength}, dark);
    kit.Solid(site, {0, kContainerHeight - 0.05f, midZ}, {2 * w + 2 * t, 0.1f, kContainerLength});
    box.Box({0, 0.03f, midZ}, {2 * w, 0.06f, kContainerLength}, Rgb(120, 96, 70));
    // The door frame.
    box.Box({0, kContainerHeight - 0.1f, kContainerFront - 0.05f}, {2 * w + 2 * t, 0.2f, 0.12f}, dark);
    for (float sign : {-1.0f, 1.0f}) {
        box.Box({sign * (w + t * 0.5f), kContainerHeight * 0.5f, kContainerFront - 0.05f},
                {t + 0.1f, kContainerHeight, 0.14f}, dark);
    }
    box.Box({0, kContainerHeight - 0.3f, midZ}, {0.8f, 0.08f, 0.25f}, Rgb(250, 246, 220));
    kit.Drawn("Container", &site, box.Bake("Container"), kit.painted(), glm::vec3(0.0f));

    engine::GameObject& unit = kit.Object("Unit", &site, {0, 0, midZ});
    unit.AddComponent<StorageRoom>();
    auto& doors = unit.AddComponent<ContainerDoor>();
    const float frontLocal = kContainerFront - midZ - 0.02f;
    engine::GameObject& left = kit.Object("Door Left", &unit.transform(), {-w, 0.1f, frontLocal});
    left.transform().SetLocalEulerAngles(ContainerDoor::kClosedRotation1);
    ContainerLeaf(kit, left, ContainerDoor::kClosedRotation1, 1.0f, paint);
    engine::GameObject& right = kit.Object("Door Right", &unit.transform(), {w, 0.1f, frontLocal});
    right.transform().SetLocalEulerAngles(ContainerDoor::kClosedRotation2);
    ContainerLeaf(kit, right, ContainerDoor::kClosedRotation2, -1.0f, paint);
    doors.door1 = left.transform();
    doors.door2 = right.transform();
    // Swung out towards the street, about the hinges' vertical (the turn about Y comes last).
    doors.openValue1 = ContainerDoor::kClosedRotation1 + glm::vec3(0.0f, 105.0f, 0.0f);
    doors.openValue2 = ContainerDoor::kClosedRotation2 + glm::vec3(0.0f, -105.0f, 0.0f);
    doors.timer = 2.0f;
    return unit;
}

// The yard around a container: more containers stacked about, a fence behind.
void ContainerYard(TownKit& kit, engine::Transform& site) {
    const std::vector<std::pair<glm::vec3, glm::vec4>> stacks = {
        {{-6.2f, 0.0f, 12.5f}, Rgb(40, 110, 160)}, {{-6.2f, 3.0f, 12.5f}, Rgb(200, 160, 40)},
        {{6.4f, 0.0f, 13.0f}, Rgb(60, 140, 80)},   {{10.2f, 0.0f, 13.0f}, Rgb(170, 60, 50)},
        {{6.4f, 3.0f, 13.0f}, Rgb(230, 120, 40)},  {{-10.0f, 0.0f, 13.5f}, Rgb(120, 120, 130)},
    };
    for (std::size_t i = 0; i < stacks.size(); ++i) {
        const auto& [at, paint] = stacks[i];
        MeshBaker box;
        box.Box({0, kContainerHeight * 0.5f, 0}, {3.5f, kContainerHeight, 7.6f}, paint);
        for (float z = -3.5f; z < 3.8f; z += 0.45f) {
            for (float sign : {-1.0f, 1.0f}) {
                box.Box({sign * 1.78f, kContainerHeight * 0.5f, z}, {0.06f, kContainerHeight - 0.3f, 0.18f},
                        paint * glm::vec4(0.78f, 0.78f, 0.78f, 1.0f));
            }
        }
        const std::string name = "Yard Container " + std::to_string(i);
        kit.Drawn(name, &site, kit.Mesh(name, [&] { return *box.Bake(name); }), kit.painted(), at);
        kit.Solid(site, at + glm::vec3(0, kContainerHeight * 0.5f, 0), {3.7f, kContainerHeight, 7.6f});
    }
}

engine::GameObject& Apron(TownKit& kit, engine::Transform& site, const glm::vec4& accent) {
    MeshBaker apron;
    apron.Box({0, 0.01f, 4.5f}, {16.0f, 0.02f, 9.0f}, kApron);
    for (float sign : {-1.0f, 1.0f}) {
        apron.Box({sign * 7.9f, 0.025f, 4.5f}, {0.2f, 0.02f, 9.0f}, Rgb(236, 210, 80));
        // A sign at the corner of the lot, in the site's colour, with the site's name on it. The post stops
        // under the board, so it never stands in front of the lettering; the board stays clear of the
        // neighbouring buildings.
        const glm::vec3 board{sign * 7.9f, 3.3f, 0.8f};
        const glm::vec3 boardSize{1.6f, 1.0f, 0.12f};
        const float postHeight = board.y - boardSize.y * 0.5f;
        apron.Box({board.x, postHeight * 0.5f, board.z}, {0.14f, postHeight, 0.14f}, kTrim);
        apron.Box(board, boardSize, accent);
        AddSignFaces(kit, site, board, boardSize, {.text = site.gameObject().name(), .board = accent});
    }
    return kit.Drawn("Apron", &site, apron.Bake("Apron"), kit.painted(), glm::vec3(0.0f));
}
}  // namespace

AuctionPoint& BuildAuctionSite(TownKit& kit, const FigureKit& figures, engine::Transform& parent,
                               const layout::Frontage& frontage, UnitKind kind, int bidders,
                               const glm::vec4& accent) {
    engine::GameObject& site =
        kit.Object(std::string(frontage.name), &parent, frontage.front, layout::YawAwayFrom(frontage.facing));
    Apron(kit, site.transform(), accent);
    engine::GameObject& unit = kind == UnitKind::ShippingContainer
                                   ? ContainerUnit(kit, site.transform(), accent)
                                   : RollUpUnit(kit, site.transform(), accent);
    if (kind == UnitKind::ShippingContainer) ContainerYard(kit, site.transform());

    auto& point = site.AddComponent<AuctionPoint>();
    point.storageRoom = unit.GetComponent<StorageRoom>();

    // Everything the auction brings is under the set-up root, hidden until sign-in.
    engine::GameObject& setup = kit.Object("Auction Setup", &site.transform(), glm::vec3(0.0f));
    point.auctionPoint = setup.transform();
    point.enterPoint = setup.transform();

    engine::GameObject& arrival = kit.Object("Arrival", &setup.transform(), kSiteArrivalPoint);
    arrival.SetTag("Trigger");
    arrival.SetLayer(kPlayerLayer);
    auto& capsule = arrival.AddComponent<engine::CapsuleCollider>();
    capsule.SetIsTrigger(true);
    capsule.SetRadius(1.4f);
    capsule.SetHeight(3.2f);
    capsule.SetCenter({0, 1.6f, 0});
    arrival.AddComponent<Trigger>().receiver = site;
    point.triggerObj = capsule;

    // The marker stands in the arrival volume, so a player who walks into the light arrives; at the door
    // behind the bidders it drew players past the volume.
    engine::GameObject& marker =
        BuildLocationMarker(kit, setup.transform(), kSiteArrivalPoint, {1.0f, 0.82f, 0.15f});
    point.locationPoint = marker;

    // The bidders sit in a shallow arc before the unit, facing the auctioneer's camera at the street.
    engine::GameObject& holder = kit.Object("Bidders", &setup.transform(), glm::vec3(0.0f));
    point.NPC_Holder = holder;
    const int seats = bidders + 1;
    const int playerSeat = seats / 2 - (seats % 2 == 0 ? 1 : 0);
    for (int seat = 0; seat < seats; ++seat) {
        const float x = (static_cast<float>(seat) - static_cast<float>(seats - 1) * 0.5f) * 1.45f;
        const glm::vec3 at{x, 0.0f, 6.2f - 0.1f * x * x};
        const float yaw = 180.0f - x * 6.0f;
        const bool isPlayer = seat == playerSeat;
        const int spread =
            seat * 5 + bidders * 3 + static_cast<int>(std::abs(frontage.front.x + frontage.front.z));
        const int look = isPlayer ? FigureKit::kPlayerLook : spread % FigureKit::kLooks;
        engine::GameObject& figure = figures.Build(kit, isPlayer ? setup.transform() : holder.transform(), at,
                                                   yaw, look, static_cast<float>(seat) * 1.7f);
        auto& npc = figure.AddComponent<NPC>();
        npc.anim = figure.GetComponent<engine::Animator>();
        if (isPlayer) {
            figure.SetName("Player Figure");
            npc.nameAnim = "Player";
            point.player = npc;
        } else {
            figure.SetName("Bidder " + std::to_string(point.other.size() + 1));
            npc.nameAnim = "Bidder";
            point.other.emplace_back(npc);
        }
    }

    engine::GameObject& rig = kit.Object("Camera Rig", &setup.transform(), {0, 0, kCameraRigDepth});
    engine::GameObject& eye =
        kit.Object("Auction Camera", &rig.transform(), AuctionCameraControl::kStartPosition);
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetFieldOfView(55.0f);
    camera.SetFarClipPlane(400.0f);
    // Above the player's camera, so it draws the screen while both are on during the fade.
    camera.SetDepth(1.0f);
    auto& control = eye.AddComponent<AuctionCameraControl>();
    control.cam = camera;
    point.cam = control;

    eye.SetActive(false);
    if (point.player) point.player->gameObject().SetActive(false);
    setup.SetActive(false);
    return point;
}

}  // namespace content
