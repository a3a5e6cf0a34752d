#include "game/guide/tasks/GuideItemLoadOnTruck.h"

#include <string>

#include "game/common/PlayerManager.h"
#include "game/guide/GameGuide.h"
#include "game/guide/tasks/TaskLine.h"
#include "game/player/vehicles/IdleVehicle.h"
#include "game/player/vehicles/VehicleManager.h"

void GuideItemLoadOnTruck::Start() {
    IdleVehicle* parked = VehicleManager::Instance().idleVehicle.Get();
    if (trigger && parked != nullptr) {
        trigger->SetParent(&parked->transform(), false);
        trigger->SetLocalPosition(kBedOffset);
        trigger->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
    ShowCount();
}

void GuideItemLoadOnTruck::OnEnter(engine::GameObject& item) {
    currObj = &item;
}

void GuideItemLoadOnTruck::OnExit(engine::GameObject& item) {
    if (currObj.Get() == &item) currObj.Reset();
}

void GuideItemLoadOnTruck::Update() {
    if (!currObj || !PlayerManager::Instance().IsHandEmpty()) return;
    ++collectedObjects;
    ShowCount();
    currObj.Reset();
    if (collectedObjects == totalObjects) GameGuide::Instance().NextStep();
}

void GuideItemLoadOnTruck::ShowCount() const {
    ShowTaskLine("Items Collected: " + std::to_string(collectedObjects) + " / " +
                 std::to_string(totalObjects));
}
