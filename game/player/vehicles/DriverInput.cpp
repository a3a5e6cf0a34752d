/*
 * Chooses one source per read, without blending: when the pad reads as idle, the keys are used
 * instead.
 */
#include "game/player/vehicles/DriverInput.h"

namespace {

bool IsPressed(const engine::VehicleInput& input) {
    return input.throttle != 0.0f || input.steer != 0.0f || input.brake || input.handbrake;
}

}  // namespace

engine::VehicleInput DriverInput::ReadVehicleInput() {
    const engine::VehicleInput& pad = m_Touch.value();
    return IsPressed(pad) ? pad : m_Keys.ReadVehicleInput();
}
