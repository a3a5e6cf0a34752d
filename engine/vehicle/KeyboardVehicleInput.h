#pragma once

#include "engine/vehicle/VehicleInput.h"

namespace engine {

class Input;

// Driving by keys: W/S or Up/Down throttle forward and brake-then-reverse, A/D or Left/Right steer, Space
// pulls the handbrake.
class KeyboardVehicleInput : public VehicleInputSource {
public:
    explicit KeyboardVehicleInput(const Input& input) : m_Input(input) {}

    VehicleInput ReadVehicleInput() override;

private:
    const Input& m_Input;
};

}  // namespace engine
