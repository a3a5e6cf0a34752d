#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/LayerCollisionMatrix.h"

namespace engine {

// One wheel. Its ray runs down the chassis' up axis from `position`, the wheel centre with the suspension
// fully compressed (chassis frame); it reaches `travel + radius` below.
struct WheelSettings {
    glm::vec3 position{0.0f};
    bool steers = false;
    bool driven = false;
    bool handbrake = false;  // locked by the handbrake
    // The child transform that shows the wheel (a path of names below the vehicle), or empty for none.
    std::string visual;
};

struct SuspensionSettings {
    float travel = 0.3f;         // m, from full compression to full extension
    float stiffness = 30000.0f;  // N per m of compression, each wheel
    float damping = 2400.0f;     // N per m/s of compression speed, each wheel
};

// An automatic gearbox behind an engine with a simple torque curve: 70 % of `maxTorque` at idle, all of it at
// `peakRpm`, 75 % at `maxRpm`, nothing above (the limiter).
struct DrivetrainSettings {
    float maxTorque = 400.0f;  // N m
    float idleRpm = 900.0f;
    float peakRpm = 4200.0f;
    float maxRpm = 6500.0f;
    float upshiftRpm = 5600.0f;
    float downshiftRpm = 2600.0f;
    std::vector<float> gearRatios{3.4f, 2.2f, 1.5f, 1.1f, 0.85f};
    float reverseRatio = 3.2f;
    float finalDrive = 3.7f;
};

// Everything a vehicle is made of. The defaults are a 1.2 t rear-driven car whose wheels sit at
// x = ±0.8 m, z = ±1.35 m, level with the chassis origin.
struct VehicleSettings {
    float mass = 1200.0f;  // kg, given to the rigidbody
    float wheelRadius = 0.35f;
    std::vector<WheelSettings> wheels{
        {{-0.8f, 0.0f, 1.35f}, true, false, false, {}},
        {{0.8f, 0.0f, 1.35f}, true, false, false, {}},
        {{-0.8f, 0.0f, -1.35f}, false, true, true, {}},
        {{0.8f, 0.0f, -1.35f}, false, true, true, {}},
    };
    SuspensionSettings suspension;
    DrivetrainSettings drivetrain;
    float maxSpeed = 40.0f;        // m/s forward; the drive fades out as it is reached
    float maxReverseSpeed = 8.0f;  // m/s
    // The steering lock narrows from `maxSteerDegrees` at rest to `highSpeedSteerDegrees` at `maxSpeed`.
    float maxSteerDegrees = 35.0f;
    float highSpeedSteerDegrees = 8.0f;
    float steerRate = 150.0f;     // degrees per second the wheels turn towards the asked angle
    float brakeForce = 12000.0f;  // N, the whole vehicle, at full brake
    // The share of its grip a tyre locked by the handbrake keeps as it slides, 0..1.
    float slidingGrip = 0.7f;
    float tireGrip = 1.1f;             // friction coefficient: the most a tyre pushes is grip x its load
    float slipSpeed = 0.6f;            // m/s of sideways slide at which a tyre gives all its grip
    float rollingResistance = 0.015f;  // share of the load that resists rolling
    float airDrag = 0.4f;              // N per (m/s)²
    std::uint32_t groundLayers = LayerMask::kEverything;
};

// Why the settings cannot be used (the first problem found), or nothing when they can.
std::optional<std::string> CheckVehicleSettings(const VehicleSettings& settings);

}  // namespace engine
