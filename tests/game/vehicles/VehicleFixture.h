#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/Key.h"
#include "engine/navigation/NavigationMarkers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/traffic/TrafficComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilders.h"
#include "engine/vehicle/VehicleController.h"
#include "game/player/vehicles/IdleVehicle.h"
#include "game/player/vehicles/VehicleManager.h"
#include "game/storage/Collectable.h"
#include "game/storage/DataManager.h"
#include "tests/game/player/PlayerFixture.h"
#include "tests/support/TestWorld.h"

namespace vehicle_tests {

constexpr int kItemLayer = 12;
constexpr float kRadius = 5.0f;
// The load-bed centre of the test van, in its own frame: as low as a crate on the ground.
constexpr glm::vec3 kTruckPoint{0.0f, -0.35f, -1.0f};
// Where the van's origin rides when it stands on its wheels, so the bed centre is level with a crate's
// centre.
constexpr float kRideHeight = 0.55f;
constexpr glm::vec3 kDoorSpot{-1.5f, 0.0f, 0.5f};

// A parked van ("IdleVehicles/Van") and its driveable version ("MyVehicles/Van"), flat ground, the player,
// the interface buttons, the traffic anchor and the navigation markers: the town as the vehicles see it.
class VehicleWorld {
public:
    VehicleWorld() {
        BuildGround();
        RegisterVanTemplates();
        engine::Transform& canvas = engine::ui::CreateElement(world.scene(), "Canvas");
        enterButton = &engine::ui::MakeButton(canvas, "EnterCar", "Enter");
        exitButton = &engine::ui::MakeButton(canvas, "ExitCar", "Exit");
        enterButton->gameObject().SetActive(false);
        exitButton->gameObject().SetActive(false);
        player.popups.enterCar = enterButton->gameObject();
        player.popups.exitCar = exitButton->gameObject();

        markers = &world.Create("NavigationMarkers").AddComponent<engine::NavigationMarkers>();
        manager = &world.Create("VehicleManager").AddComponent<VehicleManager>();
    }

    // A parked van standing at `position`, turned `headingDegrees` about the vertical.
    IdleVehicle& Park(const glm::vec3& position, float headingDegrees = 0.0f) {
        engine::GameObject* van = world.engine().resources().Instantiate("IdleVehicles/Van", world.scene());
        van->transform().SetPosition(position);
        van->transform().SetEulerAngles({0.0f, headingDegrees, 0.0f});
        return *van->GetComponent<IdleVehicle>();
    }

    // A small crate lying on the ground at `position` (its centre), on the item layer unless told otherwise.
    Collectable& Item(const glm::vec3& position, int layer = kItemLayer) {
        engine::GameObject& item = world.Create("Item " + std::to_string(++m_Items));
        item.SetLayer(layer);
        item.transform().SetPosition(position);
        item.AddComponent<engine::BoxCollider>().SetSize(glm::vec3(0.4f));
        item.AddComponent<engine::Rigidbody>();
        return item.AddComponent<Collectable>();
    }

    // Looks at the parked van and presses the enter button, as the player does.
    void Enter(IdleVehicle& van) {
        van.PreReceiver(van.gameObject(), true);
        enterButton->Press();
    }

    void Tap(engine::Key key) {
        world.engine().input().ReportKey(key, true);
        world.Step();
        world.engine().input().ReportKey(key, false);
        world.Step();
    }
    void Hold(engine::Key key, double seconds) {
        world.engine().input().ReportKey(key, true);
        world.StepSeconds(seconds);
        world.engine().input().ReportKey(key, false);
        world.Step();
    }

    engine::VehicleController* driven() const { return manager->vehicleRegistry().playerVehicle(); }
    std::vector<Collectable*> Stock() const {
        std::vector<Collectable*> items;
        for (const auto& item : *DataManager::Instance().collectables)
            items.push_back(item.Get());
        return items;
    }

    testing_support::TestWorld world;
    // Before the player, whose manager looks it up when enabled.
    engine::TrafficComponent* traffic = &BuildTraffic(world);
    player_tests::PlayerFixture player{world};
    engine::ui::Button* enterButton = nullptr;
    engine::ui::Button* exitButton = nullptr;
    engine::NavigationMarkers* markers = nullptr;
    VehicleManager* manager = nullptr;

private:
    static engine::TrafficComponent& BuildTraffic(testing_support::TestWorld& world) {
        engine::GameObject& traffic = world.Create("TrafficSystem");
        traffic.SetTag("TrafficSystem");
        return traffic.AddComponent<engine::TrafficComponent>();
    }

    void BuildGround() {
        engine::GameObject& ground = world.Create("Ground");
        const glm::vec3 corners[] = {{-200, 0, -200}, {-200, 0, 200}, {200, 0, 200}, {200, 0, -200}};
        const std::uint32_t triangles[] = {0, 1, 2, 0, 2, 3};
        ground.AddComponent<engine::MeshCollider>().SetMesh(corners, triangles);
    }

    void RegisterVanTemplates() {
        engine::Resources& resources = world.engine().resources();
        resources.RegisterTemplate("IdleVehicles/Van", [](engine::Scene& scene) -> engine::GameObject& {
            engine::GameObject& van = scene.CreateGameObject("Van");
            engine::GameObject& bed = scene.CreateGameObject("TruckPoint", &van.transform());
            bed.transform().SetLocalPosition(kTruckPoint);
            engine::GameObject& spawns = scene.CreateGameObject("SpawnPoints", &van.transform());
            scene.CreateGameObject("Door", &spawns.transform()).transform().SetLocalPosition(kDoorSpot);
            auto& vehicle = van.AddComponent<IdleVehicle>();
            vehicle.truckPoint = bed.transform();
            vehicle.spawnPoints = spawns.transform();
            vehicle.radius = kRadius;
            vehicle.interactableLayer = engine::LayerMask::Of(kItemLayer);
            return van;
        });
        resources.RegisterTemplate("MyVehicles/Van", [](engine::Scene& scene) -> engine::GameObject& {
            engine::GameObject& van = scene.CreateGameObject("Van");
            auto& box = van.AddComponent<engine::BoxCollider>();
            box.SetSize({1.8f, 0.7f, 4.2f});
            box.SetCenter({0.0f, 0.25f, 0.0f});
            van.AddComponent<engine::Rigidbody>();
            van.AddComponent<engine::VehicleController>();
            return van;
        });
    }

    int m_Items = 0;
};

}  // namespace vehicle_tests
