/*
 * Counts loaded items from two signals: the bed's volume reports what enters and leaves it, and
 * Update waits for the player's hand to be empty. Vehicle events carry the volume from one parked
 * vehicle to the next, parking it under this step during a drive, so the count goes on across
 * trips.
 */
#include "game/guide/tasks/GuideItemLoadOnTruck.h"

#include <string>

#include "game/common/PlayerManager.h"
#include "game/guide/GameGuide.h"
#include "game/guide/tasks/TaskLine.h"
#include "game/player/vehicles/IdleVehicle.h"
#include "game/player/vehicles/VehicleManager.h"

void GuideItemLoadOnTruck::OnEnable() {
    VehicleManager::OnVehicleEnter += engine::Bind(this, &GuideItemLoadOnTruck::VehicleEntered);
    VehicleManager::OnVehicleExit += engine::Bind(this, &GuideItemLoadOnTruck::VehicleExited);
}

void GuideItemLoadOnTruck::OnDisable() {
    VehicleManager::OnVehicleEnter -= engine::Bind(this, &GuideItemLoadOnTruck::VehicleEntered);
    VehicleManager::OnVehicleExit -= engine::Bind(this, &GuideItemLoadOnTruck::VehicleExited);
}

void GuideItemLoadOnTruck::Start() {
    // A vehicle already parked when the step starts brings no exit event, so the volume is put on
    // it here.
    if (IdleVehicle* parked = VehicleManager::Instance().idleVehicle.Get()) PutVolumeOn(parked->transform());
    ShowCount();
}

void GuideItemLoadOnTruck::VehicleEntered(engine::Transform& parked) {
    // The parked vehicle is destroyed once the driven one takes its place: the volume waits under the step,
    // switched off so that it counts nothing until it is on the next parked one.
    if (!trigger || trigger->parent() != &parked) return;
    trigger->SetParent(&transform(), false);
    trigger->gameObject().SetActive(false);
    // An item seen in the old bed must not be counted once the volume has left it.
    currObj.Reset();
}

void GuideItemLoadOnTruck::VehicleExited(engine::Transform& parked) {
    PutVolumeOn(parked);
}

void GuideItemLoadOnTruck::PutVolumeOn(engine::Transform& vehicle) {
    if (!trigger) return;
    // The world pose is not kept, since the volume has to follow the new vehicle; its local
    // position and rotation are then set outright.
    trigger->SetParent(&vehicle, false);
    trigger->SetLocalPosition(kBedOffset);
    trigger->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    trigger->gameObject().SetActive(true);
}

void GuideItemLoadOnTruck::OnEnter(engine::GameObject& item) {
    currObj = &item;
}

void GuideItemLoadOnTruck::OnExit(engine::GameObject& item) {
    // Another item may have entered since: if A enters, then B, A's exit must leave B pending.
    if (currObj.Get() == &item) currObj.Reset();
}

void GuideItemLoadOnTruck::Update() {
    // An item still in the hand stays pending and is looked at again next frame.
    if (!currObj || !PlayerManager::Instance().IsHandEmpty()) return;
    ++collectedObjects;
    ShowCount();
    // Cleared so that an item lying in the bed is not counted again every frame.
    currObj.Reset();
    // Tested for equality, so items added beyond the total raise the count without advancing the
    // guide again.
    if (collectedObjects == totalObjects) GameGuide::Instance().NextStep();
}

void GuideItemLoadOnTruck::ShowCount() const {
    ShowTaskLine("Items Collected: " + std::to_string(collectedObjects) + " / " +
                 std::to_string(totalObjects));
}
