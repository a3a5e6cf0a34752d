#include "content/vehicles/PickupTruck.h"

#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/loop/Engine.h"
#include "engine/mesh/Primitives.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/vehicle/VehicleController.h"
#include "game/player/vehicles/IdleVehicle.h"
#include "game/storage/interaction/InteractableObject.h"

namespace content {

namespace {

// Items lie on this layer; the load bed gathers what lies on it.
constexpr int kItemLayer = 12;
// The load bed is 1.9 x 2.3 m; this reaches its corners and the tops of its walls, not the road beside it.
constexpr float kGatheringRadius = 2.0f;
constexpr float kWheelRadius = 0.4f;
constexpr float kWheelWidth = 0.3f;
// Where a wheel sits with the pickup standing at rest (its mount is at the origin's height).
constexpr float kWheelRestDrop = 0.2f;
constexpr float kAxleX = 0.95f;
constexpr float kAxleZ = 1.55f;
constexpr const char* kVehicleTag = "Vehicle";

const glm::vec4 kPaint{0.74f, 0.17f, 0.13f, 1.0f};
const glm::vec4 kGlass{0.16f, 0.22f, 0.28f, 1.0f};
const glm::vec4 kBedLining{0.22f, 0.22f, 0.24f, 1.0f};
const glm::vec4 kTyre{0.07f, 0.07f, 0.08f, 1.0f};
const glm::vec4 kHub{0.7f, 0.7f, 0.72f, 1.0f};
const glm::vec4 kLamp{1.0f, 0.95f, 0.7f, 1.0f};
const glm::vec4 kTailLamp{0.85f, 0.05f, 0.05f, 1.0f};

// A solid part of the body: what it looks like and the box it takes up (the root's local frame).
struct BodyPart {
    const char* name;
    glm::vec3 size;
    glm::vec3 center;
    glm::vec4 color;
};

// The chassis, the hood and the cab ahead, the load bed with its low walls behind.
constexpr std::size_t kBodyPartCount = 7;
const std::array<BodyPart, kBodyPartCount> kBodyParts{{
    {"Chassis", {1.9f, 0.3f, 5.0f}, {0.0f, 0.3f, 0.0f}, kPaint},
    {"Hood", {1.9f, 0.5f, 1.2f}, {0.0f, 0.7f, 1.9f}, kPaint},
    {"Cab", {1.9f, 1.25f, 1.5f}, {0.0f, 1.075f, 0.55f}, kPaint},
    {"BedFloor", {1.9f, 0.1f, 2.3f}, {0.0f, 0.5f, -1.35f}, kBedLining},
    {"BedWallLeft", {0.1f, 0.45f, 2.3f}, {-0.9f, 0.775f, -1.35f}, kPaint},
    {"BedWallRight", {0.1f, 0.45f, 2.3f}, {0.9f, 0.775f, -1.35f}, kPaint},
    {"Tailgate", {1.9f, 0.45f, 0.1f}, {0.0f, 0.775f, -2.45f}, kPaint},
}};
// Just above the bed floor, in its middle.
constexpr glm::vec3 kTruckPoint{0.0f, 0.8f, -1.35f};
// Beside the driver's door (left of the cab), at standing height.
constexpr glm::vec3 kDriverDoorSpot{-1.8f, 0.5f, 0.55f};

struct WheelPlace {
    const char* name;
    glm::vec3 mount;
    bool front;
};
const std::array<WheelPlace, 4> kWheels{{
    {"FL", {-kAxleX, 0.0f, kAxleZ}, true},
    {"FR", {kAxleX, 0.0f, kAxleZ}, true},
    {"RL", {-kAxleX, 0.0f, -kAxleZ}, false},
    {"RR", {kAxleX, 0.0f, -kAxleZ}, false},
}};

engine::GameObject& Shape(engine::Scene& scene, std::string name, engine::Transform& parent,
                          engine::Mesh mesh, const glm::vec4& color, const glm::vec3& position) {
    engine::GameObject& object = scene.CreateGameObject(name, &parent);
    object.transform().SetLocalPosition(position);
    object.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(mesh)),
                                              std::make_shared<engine::Material>(std::move(name), color));
    return object;
}

void AddTrim(engine::Scene& scene, engine::Transform& body) {
    Shape(scene, "Windscreen", body, engine::MakeBox({1.7f, 0.6f, 0.04f}), kGlass, {0.0f, 1.35f, 1.31f});
    Shape(scene, "RearWindow", body, engine::MakeBox({1.6f, 0.45f, 0.04f}), kGlass, {0.0f, 1.4f, -0.21f});
    Shape(scene, "SideWindowLeft", body, engine::MakeBox({0.04f, 0.5f, 1.2f}), kGlass,
          {-0.96f, 1.35f, 0.55f});
    Shape(scene, "SideWindowRight", body, engine::MakeBox({0.04f, 0.5f, 1.2f}), kGlass,
          {0.96f, 1.35f, 0.55f});
    Shape(scene, "HeadlampLeft", body, engine::MakeBox({0.35f, 0.15f, 0.04f}), kLamp, {-0.65f, 0.75f, 2.51f});
    Shape(scene, "HeadlampRight", body, engine::MakeBox({0.35f, 0.15f, 0.04f}), kLamp, {0.65f, 0.75f, 2.51f});
    Shape(scene, "TailLampLeft", body, engine::MakeBox({0.2f, 0.2f, 0.04f}), kTailLamp,
          {-0.8f, 0.75f, -2.51f});
    Shape(scene, "TailLampRight", body, engine::MakeBox({0.2f, 0.2f, 0.04f}), kTailLamp,
          {0.8f, 0.75f, -2.51f});
}

// The body's looks under "Body" and its boxes as colliders on the root: static on the parked pickup (items
// rest in its bed), the rigid body's shape on the driveable one.
void BuildBody(engine::Scene& scene, engine::GameObject& root) {
    engine::Transform& body = scene.CreateGameObject("Body", &root.transform()).transform();
    for (const BodyPart& part : kBodyParts) {
        Shape(scene, part.name, body, engine::MakeBox(part.size), part.color, part.center);
        auto& box = root.AddComponent<engine::BoxCollider>();
        box.SetSize(part.size);
        box.SetCenter(part.center);
    }
    AddTrim(scene, body);
}

// A wheel: the node the vehicle turns and spins, with the tyre lying on its side below it.
void BuildWheel(engine::Scene& scene, engine::Transform& wheels, const WheelPlace& place, float drop) {
    engine::GameObject& node = scene.CreateGameObject(place.name, &wheels);
    node.transform().SetLocalPosition(place.mount - glm::vec3(0.0f, drop, 0.0f));
    engine::GameObject& tyre =
        Shape(scene, "Tyre", node.transform(), engine::MakeCylinder(kWheelRadius, kWheelWidth, 16), kTyre,
              glm::vec3(0.0f));
    tyre.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    engine::GameObject& hub =
        Shape(scene, "Hub", node.transform(), engine::MakeCylinder(0.2f, kWheelWidth + 0.02f, 10), kHub,
              glm::vec3(0.0f));
    hub.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
}

engine::Transform& BuildWheels(engine::Scene& scene, engine::GameObject& root, float drop) {
    engine::Transform& wheels = scene.CreateGameObject("Wheels", &root.transform()).transform();
    for (const WheelPlace& place : kWheels)
        BuildWheel(scene, wheels, place, drop);
    return wheels;
}

engine::VehicleSettings PickupSettings() {
    engine::VehicleSettings settings;
    settings.mass = 1500.0f;
    settings.wheelRadius = kWheelRadius;
    settings.wheels.clear();
    for (const WheelPlace& place : kWheels) {
        settings.wheels.push_back(
            {place.mount, place.front, !place.front, !place.front, std::string("Wheels/") + place.name});
    }
    settings.suspension.stiffness = 35000.0f;
    settings.suspension.damping = 3000.0f;
    settings.drivetrain.maxTorque = 480.0f;
    // Town speed: the blocks are 50 m, and at 30 m/s a player on the keys overshot every turn.
    settings.maxSpeed = 16.0f;
    return settings;
}

engine::GameObject& BuildParkedPickup(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateGameObject(kPickupName);
    BuildBody(scene, root);
    BuildWheels(scene, root, kWheelRestDrop);

    engine::GameObject& truckPoint = scene.CreateGameObject("TruckPoint", &root.transform());
    truckPoint.transform().SetLocalPosition(kTruckPoint);
    engine::GameObject& spawnPoints = scene.CreateGameObject("SpawnPoints", &root.transform());
    scene.CreateGameObject("DriverDoor", &spawnPoints.transform())
        .transform()
        .SetLocalPosition(kDriverDoorSpot);

    auto& vehicle = root.AddComponent<IdleVehicle>();
    vehicle.truckPoint = truckPoint.transform();
    vehicle.spawnPoints = spawnPoints.transform();
    vehicle.radius = kGatheringRadius;
    vehicle.interactableLayer = engine::LayerMask::Of(kItemLayer);

    // Shown while looked at; the look ray switches it on.
    root.AddComponent<engine::Outline>().SetEnabled(false);
    auto& interactive = root.AddComponent<InteractableObject>();
    interactive.preInteractReceiver = root;
    interactive.receiver = root;
    interactive.statement = "Pickup truck";
    return root;
}

engine::GameObject& BuildDriveablePickup(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateGameObject(kPickupName);
    root.SetTag(kVehicleTag);
    BuildBody(scene, root);
    BuildWheels(scene, root, 0.0f);
    root.AddComponent<engine::Rigidbody>();
    root.AddComponent<engine::VehicleController>().SetSettings(PickupSettings());
    return root;
}

}  // namespace

void RegisterVehicleTemplates(engine::Engine& engine) {
    engine.resources().RegisterTemplate(kParkedPickupTemplate, BuildParkedPickup);
    engine.resources().RegisterTemplate(kDriveablePickupTemplate, BuildDriveablePickup);
}

engine::GameObject* ParkPickup(engine::Scene& scene, const glm::vec3& ground, float headingDegrees) {
    engine::GameObject* parked = engine::Engine::Get().resources().Instantiate(kParkedPickupTemplate, scene);
    if (parked == nullptr) return nullptr;
    parked->transform().SetPosition(ground + glm::vec3(0.0f, kPickupRideHeight, 0.0f));
    parked->transform().SetEulerAngles({0.0f, headingDegrees, 0.0f});
    return parked;
}

}  // namespace content
