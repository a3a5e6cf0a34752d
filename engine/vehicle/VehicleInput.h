#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// What the driver asks of a vehicle: throttle forward (+) or backward (-), steering right (+) or left (-),
// each -1..1, the brake pedal and the handbrake. Backward throttle brakes while the car still rolls forward
// and reverses once it (nearly) stands, as a driving game's back key does.
struct VehicleInput {
    float throttle = 0.0f;
    float steer = 0.0f;
    bool brake = false;
    bool handbrake = false;
};

// Throttle and steering kept within -1..1; a value that is not a number reads as 0.
inline VehicleInput ClampVehicleInput(VehicleInput input) {
    const auto clamp = [](float value) {
        return std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
    };
    input.throttle = clamp(input.throttle);
    input.steer = clamp(input.steer);
    return input;
}

// The keys, an on-screen pad or a script feed a vehicle through this; it is read every fixed step.
class VehicleInputSource {
public:
    virtual ~VehicleInputSource() = default;
    virtual VehicleInput ReadVehicleInput() = 0;
};

// An input an interface widget (an on-screen pedal and wheel pad) or a script sets, read by the vehicle.
class VehicleInputValues : public VehicleInputSource {
public:
    void Set(const VehicleInput& input) { m_Input = ClampVehicleInput(input); }
    const VehicleInput& value() const { return m_Input; }
    void Release() { m_Input = VehicleInput{}; }

    VehicleInput ReadVehicleInput() override { return m_Input; }

private:
    VehicleInput m_Input;
};

}  // namespace engine
