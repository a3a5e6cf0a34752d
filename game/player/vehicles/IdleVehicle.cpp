/*
 * Handles a parked vehicle from the moment it is looked at until the driven one replaces it.
 * Looking at it binds the shared enter button to CreateVehicle, which gathers the items around the
 * load bed, gives the list to the data manager and the vehicle manager, packs the items under a
 * trunk object and raises the enter event. The vehicle manager answers that event by spawning the
 * driven version and taking the trunk, and this object is then destroyed. After the drive,
 * SetTrunk gives the trunk to a new parked vehicle.
 */
#include "game/player/vehicles/IdleVehicle.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/loop/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "game/auction/AuctionUi.h"
#include "game/common/PopupManager.h"
#include "game/player/vehicles/VehicleManager.h"
#include "game/player/vehicles/VehicleNames.h"
#include "game/storage/Collectable.h"
#include "game/storage/DataManager.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

engine::ui::Button* EnterButton() {
    engine::GameObject* enter = PopupManager::Instance().enterCar.Get();
    return enter != nullptr ? enter->GetComponent<engine::ui::Button>() : nullptr;
}

}  // namespace

void IdleVehicle::Start() {
    VehicleManager::Instance().idleVehicle = this;
}

void IdleVehicle::Receiver(engine::GameObject& /*interactive*/) {}

void IdleVehicle::PreReceiver(engine::GameObject& /*interactive*/, bool state) {
    SetShown(PopupManager::Instance().enterCar, state);
    EnterCar(state);
}

glm::vec3 IdleVehicle::DropPoint() const {
    constexpr float kAboveTheBed = 0.5f;
    const engine::Transform& bed = truckPoint ? *truckPoint : transform();
    // The offset follows the vehicle's own up axis, so on a slope the point stays over the bed.
    return bed.position() + transform().up() * kAboveTheBed;
}

void IdleVehicle::EnterCar(bool enable) {
    engine::ui::Button* button = EnterButton();
    if (button == nullptr) return;
    if (enable) {
        if (isListenerAdded) return;
        // The one enter button serves whichever vehicle is looked at.
        button->onClick.Clear();
        button->onClick += engine::Bind(this, &IdleVehicle::CreateVehicle);
        isListenerAdded = true;
    } else {
        // Takes off this vehicle's handler alone, so a different vehicle that has bound the button
        // since then keeps its own.
        button->onClick -= engine::Bind(this, &IdleVehicle::CreateVehicle);
        isListenerAdded = false;
    }
}

void IdleVehicle::CreateVehicle() {
    if (!VehicleManager::CanDrive(gameObject())) {
        // Nothing is gathered or hidden, so the vehicle and its load stay as they are.
        engine::Engine::Get().log().Error("No driveable template '" +
                                          DriveableTemplatePath(gameObject().name()) +
                                          "' for the parked vehicle");
        return;
    }
    CollectObjects();
    // The data manager gets the list itself, while CollectableObjAdd below copies the entries, so
    // a later change to the shared list does not alter the manager's copy.
    DataManager::Instance().collectables = collectedObjects;
    VehicleManager& vehicles = VehicleManager::Instance();
    vehicles.CollectableObjAdd(*this);
    if (AuctionUi* auction = PopupManager::Instance().auctionUi.Get()) SetShown(auction->startScreen, false);

    // Hidden but not yet destroyed, because SelectVehicle still reads this object's name, pose and
    // trunk during the enter event.
    gameObject().SetActive(false);
    FixCollectables();
    // The trunk must be packed by now, since SelectVehicle is subscribed to this event and moves
    // the trunk to the driven vehicle.
    VehicleManager::OnVehicleEnter.Raise(transform());

    SetShown(PopupManager::Instance().exitCar, true);
    SetShown(PopupManager::Instance().enterCar, false);
    EnterCar(false);
    gameObject().scene().world().Destroy(gameObject());
}

void IdleVehicle::CollectObjects() {
    // Cleared in place, not replaced, so whoever shares the list sees the new contents.
    collectedObjects->clear();
    const engine::Transform& centre = truckPoint ? *truckPoint : transform();
    for (engine::Collider* collider :
         engine::Physics::OverlapSphere(centre.position(), radius, interactableLayer)) {
        Collectable* item = collider->gameObject().GetComponent<Collectable>();
        if (item == nullptr) continue;
        // An item with several colliders is still one item for sale.
        const bool listed =
            std::any_of(collectedObjects->begin(), collectedObjects->end(),
                        [item](const engine::Ref<Collectable>& known) { return known == item; });
        if (!listed) collectedObjects->push_back(item);
    }
}

void IdleVehicle::FixCollectables() {
    // A vehicle the player has just got out of may already have a trunk from SetTrunk and reuses
    // it. Otherwise an empty one is made, with the name ExitVehicle later searches for under the
    // driven vehicle.
    if (!vehicleTruck) {
        engine::GameObject& trunk = gameObject().scene().CreateGameObject(VehicleManager::kTrunkName);
        vehicleTruck = trunk.transform();
        // SelectVehicle overwrites this with the driven vehicle's object once the spawn succeeds.
        VehicleManager::Instance().runningCar = trunk;
    }
    vehicleTruck->SetParent(truckPoint ? truckPoint.Get() : &transform(), true);
    vehicleTruck->SetLocalPosition(glm::vec3(0.0f));
    for (const engine::Ref<Collectable>& item : *collectedObjects) {
        Collectable* loaded = item.Get();
        if (loaded == nullptr) continue;
        loaded->ObjectStatus(false);
        loaded->transform().SetParent(vehicleTruck.Get(), true);
    }
}

// Called by ExitVehicle on a freshly made parked vehicle, whose own list is still empty. The loop
// therefore finds nothing then, and ActiveObj restores the load from the manager's copy.
void IdleVehicle::SetTrunk(engine::Transform& trunk) {
    vehicleTruck = trunk;
    trunk.SetParent(&transform(), true);
    for (const engine::Ref<Collectable>& item : *collectedObjects) {
        if (Collectable* loaded = item.Get()) loaded->ObjectStatus(true);
    }
}
