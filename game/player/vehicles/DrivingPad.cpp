/*
 * Writes the held buttons into the shared touch input every frame, as throttle and steering from
 * -1 to 1, and releases that input when the controls are disabled.
 */
#include "game/player/vehicles/DrivingPad.h"

#include "game/player/vehicles/VehicleManager.h"

namespace {

float Held(const engine::Ref<engine::ui::HoldButton>& button) {
    const engine::ui::HoldButton* held = button.Get();
    return held != nullptr && held->isHeld() ? 1.0f : 0.0f;
}

}  // namespace

void DrivingPad::Update() {
    engine::VehicleInput input;
    // Gas alone gives 1, brake alone -1, and both together 0.
    input.throttle = Held(gas) - Held(brake);
    input.steer = Held(steerRight) - Held(steerLeft);
    VehicleManager::Instance().driverInput().touch().Set(input);
}

void DrivingPad::OnDisable() {
    if (!VehicleManager::IsInstanceNull()) VehicleManager::Instance().driverInput().touch().Release();
}
