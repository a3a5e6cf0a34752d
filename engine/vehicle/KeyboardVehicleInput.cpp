#include "engine/vehicle/KeyboardVehicleInput.h"

#include "engine/input/Input.h"

namespace engine {

namespace {
float Axis(const Input& input, Key negative, Key negativeAlt, Key positive, Key positiveAlt) {
    float value = 0.0f;
    if (input.GetKey(positive) || input.GetKey(positiveAlt)) value += 1.0f;
    if (input.GetKey(negative) || input.GetKey(negativeAlt)) value -= 1.0f;
    return value;
}
}  // namespace

VehicleInput KeyboardVehicleInput::ReadVehicleInput() {
    VehicleInput input;
    input.throttle = Axis(m_Input, Key::S, Key::DownArrow, Key::W, Key::UpArrow);
    input.steer = Axis(m_Input, Key::A, Key::LeftArrow, Key::D, Key::RightArrow);
    input.handbrake = m_Input.GetKey(Key::Space);
    return input;
}

}  // namespace engine
