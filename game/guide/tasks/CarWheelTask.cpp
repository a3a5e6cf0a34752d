#include "game/guide/tasks/CarWheelTask.h"

#include <string>

#include "engine/core/Transform.h"
#include "game/guide/GameGuide.h"
#include "game/guide/tasks/TaskLine.h"

void CarWheelTask::Update() {
    // Past the fourth wheel the step is over; the component stops with its step object.
    if (activeWheel >= kWheels) return;
    engine::GameObject* current = wheel[activeWheel].Get();
    if (current == nullptr) return;
    if (engine::Transform* holder = current->transform().parent()) holder->gameObject().SetActive(true);
    if (!current->activeSelf()) {
        ++activeWheel;
        if (activeWheel == kWheels) {
            if (bottomStand) bottomStand->SetActive(false);
            GameGuide::Instance().NextStep();
        }
    }
    ShowTaskLine("Wheels Attached: " + std::to_string(activeWheel) + " / " + std::to_string(kWheels));
}
