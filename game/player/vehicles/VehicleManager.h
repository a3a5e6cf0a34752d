#pragma once

#include <memory>
#include <vector>

#include "engine/camera/FollowCamera.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/navigation/NavigationMarkers.h"
#include "engine/traffic/TrafficComponent.h"
#include "engine/vehicle/VehicleRegistry.h"
#include "game/common/VehicleEvents.h"
#include "game/player/vehicles/DriverInput.h"
#include "sdk/core/singleton/Singleton.h"

class Collectable;
class IdleVehicle;

// Swaps the parked vehicles for the driven one and back, and carries the loaded items between them. It owns
// the vehicle registry that knows which vehicle the player drives, the chase camera that follows it, and the
// driver's input (keys and on-screen pad).
class VehicleManager : public VelmoraSDKSlim::Singleton<VehicleManager> {
public:
    VehicleManager();

    // Raised with the new parked vehicle after leaving a vehicle.
    static inline engine::Event<engine::Transform&>& OnVehicleExit = VehicleExited;
    // Raised with the parked vehicle being entered.
    static inline engine::Event<engine::Transform&>& OnVehicleEnter = VehicleEntered;

    static constexpr const char* kTrafficSystemTag = "TrafficSystem";
    static constexpr const char* kTrunkName = "VehicleTrunk";
    // How long after a vehicle spawns the navigation markers switch to it (its camera is set up by then).
    static constexpr double kNavigationDelaySeconds = 0.1;

    // Found on the object tagged "TrafficSystem" on the first frame.
    engine::Ref<engine::TrafficComponent> trafficComponent;
    // The path arrow shown while driving (a DirectionalArrow).
    engine::Ref<engine::Component> dirArrow;
    // A copy of the items loaded at the last entry.
    std::vector<engine::Ref<Collectable>> collectedObjects;
    // The driven vehicle's object; empty while on foot (the water reset reads it).
    engine::Ref<engine::GameObject> runningCar;
    // The parked vehicle last registered or entered.
    engine::Ref<IdleVehicle> idleVehicle;

    // Scene data: the chase camera shown while driving (its object is hidden on foot), and the navigation
    // markers (found in the scene on the first frame when not set).
    engine::Ref<engine::FollowCamera> chaseCamera;
    engine::Ref<engine::NavigationMarkers> navigationMarkers;

    // Subscribed to OnVehicleEnter: the driveable version takes the parked vehicle's place.
    void SelectVehicle(engine::Transform& reffVehicle);
    // The exit button, and the E key while driving.
    void ExitVehicle();
    void ExitVehicleBtn(bool enable);
    void SetNavigation();
    void CameraDelay();
    void CollectableObjAdd(IdleVehicle& vehicle);
    void ActiveObj();
    // Subscribed to PathStatusChanged.
    void PathStatus(bool status);

    // A driveable version of this parked vehicle exists.
    static bool CanDrive(const engine::GameObject& parkedVehicle);

    // The vehicle physics' record of the player's vehicle (the water reset moves it through this).
    engine::VehicleRegistry& vehicleRegistry() { return *m_Vehicles; }
    // The input every driven vehicle reads.
    DriverInput& driverInput() { return *m_DriverInput; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The chase camera's camera, else the main camera.
    engine::Camera* ActiveCamera() const;
    void ShowChaseCamera(engine::Transform* vehicle);

    std::unique_ptr<engine::VehicleRegistry> m_Vehicles;
    std::shared_ptr<DriverInput> m_DriverInput;
    bool m_Subscribed = false;
};
