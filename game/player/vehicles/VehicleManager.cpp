/*
 * Runs the change between walking and driving. The enter event leads to SelectVehicle, which
 * spawns the driveable version at the parked vehicle's pose, gives it the driver's input, takes
 * over the trunk and turns on the camera and driving controls. ExitVehicle goes the other way: it
 * makes a parked version at the driven one's pose, hands over the trunk, restores the items, then
 * unregisters and destroys the driven vehicle. The registry's player vehicle is the test for being
 * at the wheel, so the E key, the exit and the delayed navigation step all ask it.
 */
#include "game/player/vehicles/VehicleManager.h"

#include <string>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/Key.h"
#include "engine/loop/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/common/FadeSystem.h"
#include "game/common/PathEvents.h"
#include "game/common/PopupManager.h"
#include "game/player/vehicles/IdleVehicle.h"
#include "game/player/vehicles/VehicleNames.h"
#include "game/storage/Collectable.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace

VehicleManager::VehicleManager()
    : m_Vehicles(std::make_unique<engine::VehicleRegistry>(engine::Engine::Get().resources(),
                                                           engine::Engine::Get().log())),
      m_DriverInput(std::make_shared<DriverInput>(engine::Engine::Get().input())) {}

void VehicleManager::Start() {
    // Leaving before the subscriptions keeps m_Subscribed false, so OnDestroy has nothing to undo
    // for such an instance.
    if (IsDestroyed()) return;
    OnVehicleEnter += engine::Bind(this, &VehicleManager::SelectVehicle);
    PathStatusChanged += engine::Bind(this, &VehicleManager::PathStatus);
    m_Subscribed = true;

    const engine::SceneManager& scenes = engine::Engine::Get().scenes();
    if (engine::GameObject* traffic = scenes.FindWithTag(kTrafficSystemTag)) {
        trafficComponent = traffic->GetComponent<engine::TrafficComponent>();
    }
    if (!navigationMarkers) navigationMarkers = scenes.FindObjectOfType<engine::NavigationMarkers>();
    // On foot until a vehicle is entered.
    if (!vehicleRegistry().playerVehicle()) ShowChaseCamera(nullptr);
}

// E is the key of the enter and exit buttons: at the wheel it gets out, on foot it presses the enter button
// while the button is offered (it calls the vehicle looked at).
void VehicleManager::Update() {
    if (!engine::Engine::Get().input().GetKeyDown(engine::Key::E)) return;
    if (vehicleRegistry().playerVehicle() != nullptr) {
        ExitVehicle();
        // Without this return, the same key press could go on to the enter button right after
        // getting out.
        return;
    }
    engine::GameObject* enter = PopupManager::Instance().enterCar.Get();
    // A button hidden through one of its parents counts as not offered too.
    if (enter == nullptr || !enter->activeInHierarchy()) return;
    if (auto* button = enter->GetComponent<engine::ui::Button>()) button->Press();
}

void VehicleManager::OnDestroy() {
    if (!m_Subscribed) return;
    OnVehicleEnter -= engine::Bind(this, &VehicleManager::SelectVehicle);
    PathStatusChanged -= engine::Bind(this, &VehicleManager::PathStatus);
    m_Subscribed = false;
}

bool VehicleManager::CanDrive(const engine::GameObject& parkedVehicle) {
    return engine::Engine::Get().resources().HasTemplate(DriveableTemplatePath(parkedVehicle.name()));
}

void VehicleManager::SelectVehicle(engine::Transform& reffVehicle) {
    const engine::VehiclePose pose{reffVehicle.position(), reffVehicle.rotation()};
    engine::VehicleController* vehicle = vehicleRegistry().SpawnPlayerVehicle(
        DriveableTemplatePath(reffVehicle.gameObject().name()), reffVehicle.gameObject().scene(), pose);
    if (vehicle == nullptr) return;  // the registry has said why
    // The same input object is handed to each vehicle in turn, so the on-screen pad writes to one
    // place whichever vehicle is driven.
    vehicle->SetInputSource(m_DriverInput);
    vehicle->SetCanControl(true);
    vehicle->SetEngineRunning(true);
    engine::Transform& driven = vehicle->transform();
    runningCar = vehicle->gameObject();

    idleVehicle = reffVehicle.gameObject().GetComponent<IdleVehicle>();
    // The trunk has to leave the parked vehicle during this event, because CreateVehicle destroys
    // that vehicle straight afterwards.
    if (idleVehicle && idleVehicle->vehicleTruck) idleVehicle->vehicleTruck->SetParent(&driven, true);

    SetShown(PopupManager::Instance().vehicleControlUI, true);
    if (trafficComponent) trafficComponent->SetPlayer(&driven);
    ShowChaseCamera(&driven);
    Invoke(&VehicleManager::SetNavigation, kNavigationDelaySeconds);
    ExitVehicleBtn(true);
}

void VehicleManager::ExitVehicle() {
    engine::VehicleController* vehicle = vehicleRegistry().playerVehicle();
    if (vehicle == nullptr) return;  // on foot: nothing to leave
    engine::GameObject& driven = vehicle->gameObject();
    // Kept as a copy, since it serves both the template path and the name of the new parked
    // object.
    const std::string name = VehicleBaseName(driven.name());
    engine::Resources& resources = engine::Engine::Get().resources();
    // Tested before anything is hidden or reset, so a refusal leaves the drive exactly as it was.
    if (!resources.HasTemplate(ParkedTemplatePath(name))) {
        // Without a parked version the player stays at the wheel rather than losing the vehicle and its load.
        engine::Engine::Get().log().Error("No parked vehicle template '" + ParkedTemplatePath(name) +
                                          "'; staying in the vehicle");
        return;
    }

    FadeSystem::Instance().FadeOut(1);
    PopupManager& popups = PopupManager::Instance();
    SetShown(popups.vehicleControlUI, false);
    // On foot there is nothing to leave, so the exit button goes with the driving controls.
    SetShown(popups.exitCar, false);
    // Pedal or steering values left here would carry over to the next vehicle, which reads the
    // same input object.
    m_DriverInput->touch().Release();

    runningCar.Reset();
    engine::GameObject* parked = resources.Instantiate(ParkedTemplatePath(name), driven.scene());
    // CanDrive and SelectVehicle build the driveable template's path from this name, so the
    // vehicle could not be entered again under a different one.
    parked->SetName(name);
    parked->transform().SetPosition(driven.transform().position());
    parked->transform().SetRotation(driven.transform().rotation());

    IdleVehicle* parkedVehicle = parked->GetComponent<IdleVehicle>();
    // SelectVehicle put the trunk under the driven vehicle, and here it is found by name. It must
    // move across before the driven vehicle is destroyed below. A vehicle entered without a trunk
    // skips this step.
    if (engine::Transform* trunk = driven.transform().Find(kTrunkName);
        trunk != nullptr && parkedVehicle != nullptr) {
        parkedVehicle->SetTrunk(*trunk);
    }
    ActiveObj();

    // The registry and the camera let go of the vehicle before it is destroyed, so neither is left
    // following it, and the next E press finds the player on foot.
    vehicleRegistry().UnregisterPlayerVehicle();
    ShowChaseCamera(nullptr);
    driven.scene().world().Destroy(driven);
    // Raised last, so listeners find the registry, camera and controls already set for walking.
    OnVehicleExit.Raise(parked->transform());
}

void VehicleManager::ExitVehicleBtn(bool enable) {
    // Passing false changes nothing; hiding the button is done by ExitVehicle.
    if (!enable) return;
    engine::GameObject* button = PopupManager::Instance().exitCar.Get();
    auto* exit = button != nullptr ? button->GetComponent<engine::ui::Button>() : nullptr;
    if (exit == nullptr) return;
    // Cleared on every entry, or the handlers would pile up: after three entries one press would
    // call ExitVehicle three times.
    exit->onClick.Clear();
    exit->onClick += engine::Bind(this, &VehicleManager::ExitVehicle);
}

void VehicleManager::SetNavigation() {
    // Looked up again instead of being passed in, because the player may get out during the 0.1
    // second delay; then there is nothing to follow.
    engine::VehicleController* vehicle = vehicleRegistry().playerVehicle();
    if (vehicle == nullptr) return;
    // The hidden walker may have taken the traffic back while the player got in; it follows the car.
    if (trafficComponent) trafficComponent->SetPlayer(&vehicle->transform());
    engine::NavigationMarkers* markers = navigationMarkers.Get();
    if (markers == nullptr) return;
    markers->SetPlayerCamera(ActiveCamera());
    markers->SetPlayerTransform(&vehicle->transform());
}

void VehicleManager::CameraDelay() {
    if (engine::NavigationMarkers* markers = navigationMarkers.Get())
        markers->SetPlayerCamera(ActiveCamera());
}

void VehicleManager::CollectableObjAdd(IdleVehicle& vehicle) {
    // Replaces the load of the previous trip, so ActiveObj touches just the items of the current
    // one.
    collectedObjects.clear();
    collectedObjects.insert(collectedObjects.end(), vehicle.collectedObjects->begin(),
                            vehicle.collectedObjects->end());
}

void VehicleManager::ActiveObj() {
    for (const engine::Ref<Collectable>& item : collectedObjects) {
        // An entry that no longer resolves to an item is skipped.
        if (Collectable* loaded = item.Get()) loaded->ObjectStatus(true);
    }
}

void VehicleManager::PathStatus(bool status) {
    if (engine::Component* arrow = dirArrow.Get()) arrow->gameObject().SetActive(status);
}

engine::Camera* VehicleManager::ActiveCamera() const {
    if (engine::FollowCamera* chase = chaseCamera.Get()) {
        // A chase object without a camera component falls through to the main camera.
        if (auto* camera = chase->gameObject().GetComponent<engine::Camera>()) return camera;
    }
    return engine::Camera::main();
}

void VehicleManager::ShowChaseCamera(engine::Transform* vehicle) {
    engine::FollowCamera* chase = chaseCamera.Get();
    if (chase == nullptr) return;
    // The target is set before the object is shown, and the snap comes last, so the view starts at
    // the vehicle and not wherever the last drive left it. A null target just hides the camera.
    chase->SetTarget(vehicle);
    chase->gameObject().SetActive(vehicle != nullptr);
    if (vehicle != nullptr) chase->SnapToTarget();
}
