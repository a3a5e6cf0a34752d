/*
 * Checks vehicle settings before a controller takes them over, and returns the first problem as
 * text, or nothing when they pass. The rules keep the driving code's divisors above zero and its
 * ranges in order, so a new setting that is divided by needs a check here as well.
 */
#include "engine/vehicle/VehicleSettings.h"

#include <cmath>

namespace engine {

namespace {

// The finite test refuses infinity, which the comparison alone would let through.
bool Positive(float value) {
    return std::isfinite(value) && value > 0.0f;
}
bool NotNegative(float value) {
    return std::isfinite(value) && value >= 0.0f;
}
bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

std::optional<std::string> CheckDrivetrain(const DrivetrainSettings& drive) {
    if (!NotNegative(drive.maxTorque)) return "engine torque must be finite, 0 or more";
    // The strict order keeps both divisors in TorqueShare above zero. Writing !(a < b) instead of
    // a >= b also refuses NaN, since every ordered comparison with NaN is false.
    if (!Positive(drive.idleRpm) || !(drive.idleRpm < drive.peakRpm) || !(drive.peakRpm < drive.maxRpm))
        return "engine speeds must rise from idle to peak to the limit";
    // With the thresholds equal or crossed, the gearbox could shift up and down in turn at a
    // steady speed.
    if (!(drive.downshiftRpm < drive.upshiftRpm) || !(drive.upshiftRpm <= drive.maxRpm))
        return "the gearbox must shift down below where it shifts up, and up at or below the limit";
    if (drive.gearRatios.empty()) return "the gearbox needs at least one forward gear";
    for (const float ratio : drive.gearRatios) {
        if (!Positive(ratio)) return "gear ratios must be positive";
    }
    if (!Positive(drive.reverseRatio) || !Positive(drive.finalDrive))
        return "the reverse and final drive ratios must be positive";
    return std::nullopt;
}

}  // namespace

// Cheap scalar checks and the wheel list come first, and the drivetrain's own message is passed on
// unchanged.
std::optional<std::string> CheckVehicleSettings(const VehicleSettings& settings) {
    if (!Positive(settings.mass)) return "mass must be positive";
    if (!Positive(settings.wheelRadius)) return "wheel radius must be positive";
    if (settings.wheels.empty()) return "a vehicle needs wheels";
    for (const WheelSettings& wheel : settings.wheels) {
        if (!Finite(wheel.position)) return "wheel positions must be finite";
    }
    const SuspensionSettings& suspension = settings.suspension;
    if (!Positive(suspension.travel) || !Positive(suspension.stiffness) || !NotNegative(suspension.damping))
        return "suspension travel and stiffness must be positive and damping 0 or more";
    if (auto problem = CheckDrivetrain(settings.drivetrain)) return problem;
    // Both speeds set the width of the drive's fade, which is a divisor, and the forward one also
    // divides in Steer.
    if (!Positive(settings.maxSpeed) || !Positive(settings.maxReverseSpeed))
        return "top speeds must be positive";
    if (!NotNegative(settings.highSpeedSteerDegrees) ||
        !(settings.highSpeedSteerDegrees <= settings.maxSteerDegrees) || !(settings.maxSteerDegrees < 90.0f))
        return "the steering lock must be under 90 degrees and narrow (or stay) with speed";
    if (!Positive(settings.steerRate)) return "steer rate must be positive";
    if (!NotNegative(settings.brakeForce)) return "brake force must be finite, 0 or more";
    // A share of the rolling grip, so a locked tyre never holds better than a rolling one.
    if (!NotNegative(settings.slidingGrip) || settings.slidingGrip > 1.0f) return "sliding grip is 0 to 1";
    // The side speed is divided by slipSpeed, so 0 cannot stand for instant grip.
    if (!Positive(settings.tireGrip) || !Positive(settings.slipSpeed))
        return "tyre grip and slip speed must be positive";
    if (!NotNegative(settings.rollingResistance) || !NotNegative(settings.airDrag))
        return "rolling resistance and air drag must be finite, 0 or more";
    return std::nullopt;
}

}  // namespace engine
