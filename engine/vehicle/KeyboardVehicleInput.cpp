/*
 * Polls the keys afresh on each read, keeping no state of its own and leaving the separate brake
 * pedal off.
 */
#include "engine/vehicle/KeyboardVehicleInput.h"

#include "engine/input/Input.h"

namespace engine {

VehicleInput KeyboardVehicleInput::ReadVehicleInput() {
    VehicleInput input;
    input.throttle = m_Input.GetKeyAxis(Key::S, Key::DownArrow, Key::W, Key::UpArrow);
    input.steer = m_Input.GetKeyAxis(Key::A, Key::LeftArrow, Key::D, Key::RightArrow);
    input.handbrake = m_Input.GetKey(Key::Space);
    return input;
}

}  // namespace engine
