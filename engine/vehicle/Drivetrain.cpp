/*
 * Turns road speed and throttle into a drive force. Update settles the gear first, derives the
 * engine speed from the wheels through that gear's ratio, and then scales the torque at that speed
 * back through the same ratio to the road. The gear and the revs carry over between calls, and the
 * divisions rely on settings that CheckVehicleSettings accepts.
 */
#include "engine/vehicle/Drivetrain.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kRadiansPerSecondToRpm = 60.0f / (2.0f * std::numbers::pi_v<float>);

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
}  // namespace

// Two straight lines meet at the peak: with idle 1000 and peak 4000, 2500 rpm gives 0.85. Past the
// limit the share drops from 0.75 straight to 0, which cuts the drive.
float Drivetrain::TorqueShare(const DrivetrainSettings& settings, float rpm) {
    constexpr float kAtIdle = 0.7f;
    constexpr float kAtLimit = 0.75f;
    if (rpm > settings.maxRpm) return 0.0f;
    if (rpm <= settings.idleRpm) return kAtIdle;
    if (rpm <= settings.peakRpm)
        return Lerp(kAtIdle, 1.0f, (rpm - settings.idleRpm) / (settings.peakRpm - settings.idleRpm));
    return Lerp(1.0f, kAtLimit, (rpm - settings.peakRpm) / (settings.maxRpm - settings.peakRpm));
}

// Gear 1 is index 0, so m_Gear must be kReverse or lie within the gear list; Update clamps it
// before calling.
float Drivetrain::Ratio(const DrivetrainSettings& settings) const {
    const float gearbox = m_Gear == kReverse ? settings.reverseRatio
                                             : settings.gearRatios[static_cast<std::size_t>(m_Gear - 1)];
    return gearbox * settings.finalDrive;
}

void Drivetrain::Reset() {
    m_Gear = 1;
    m_Rpm = 0.0f;
}

float Drivetrain::Update(const DrivetrainSettings& settings, float wheelRadius, float forwardSpeed,
                         float throttle) {
    const int gears = static_cast<int>(settings.gearRatios.size());
    if (throttle < 0.0f) {
        m_Gear = kReverse;
    } else if (throttle > 0.0f && m_Gear == kReverse) {
        m_Gear = 1;
    }
    m_Gear = std::min(m_Gear, gears);  // the settings may have lost gears

    // Reads m_Gear at each call, so the call after a shift gives the new gear's revs.
    const auto revs = [&] {
        return std::abs(forwardSpeed) / wheelRadius * Ratio(settings) * kRadiansPerSecondToRpm;
    };
    if (m_Gear != kReverse) {
        // One shift a step at most; the next step sees the new revs.
        const float now = revs();
        if (now > settings.upshiftRpm && m_Gear < gears) {
            ++m_Gear;
        } else if (now < settings.downshiftRpm && m_Gear > 1) {
            --m_Gear;
        }
    }
    // Below idle the clutch slips, so the engine holds idle speed.
    m_Rpm = std::max(revs(), settings.idleRpm);
    const float torque = settings.maxTorque * TorqueShare(settings, m_Rpm) * std::abs(throttle);
    // The ratio multiplies torque on its way to the wheel, and dividing by the radius makes it a
    // force at the road.
    const float force = torque * Ratio(settings) / wheelRadius;
    return m_Gear == kReverse ? -force : force;
}

}  // namespace engine
