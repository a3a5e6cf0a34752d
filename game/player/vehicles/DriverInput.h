#pragma once

#include "engine/input/Input.h"
#include "engine/vehicle/KeyboardVehicleInput.h"
#include "engine/vehicle/VehicleInput.h"

// What drives the player's vehicle: the keys, or the on-screen pedals and steering pad, whichever the player
// is using (the pad wins while any of it is held).
class DriverInput : public engine::VehicleInputSource {
public:
    explicit DriverInput(const engine::Input& input) : m_Keys(input) {}

    // The on-screen pedals and steering write here.
    engine::VehicleInputValues& touch() { return m_Touch; }

    engine::VehicleInput ReadVehicleInput() override;

private:
    engine::KeyboardVehicleInput m_Keys;
    engine::VehicleInputValues m_Touch;
};
