#pragma once

#include "engine/vehicle/VehicleSettings.h"

namespace engine {

// The engine and automatic gearbox of a vehicle: from the road speed and the throttle it picks a gear and
// gives the force the driven wheels push the road with.
class Drivetrain {
public:
    static constexpr int kReverse = -1;

    // `throttle` -1..1: forward drive, or reverse drive when negative (the caller has decided the car may
    // reverse). Returns the total drive force along the vehicle's forward axis, in N (negative in reverse).
    float Update(const DrivetrainSettings& settings, float wheelRadius, float forwardSpeed, float throttle);
    // The engine stopped: no drive, no revs; the gear stays.
    void Stop() { m_Rpm = 0.0f; }
    // First gear, idle.
    void Reset();

    // -1 reverse, 1.. forward.
    int gear() const { return m_Gear; }
    float rpm() const { return m_Rpm; }

    // The share of the peak torque at `rpm` (0 above the limit).
    static float TorqueShare(const DrivetrainSettings& settings, float rpm);

private:
    float Ratio(const DrivetrainSettings& settings) const;

    int m_Gear = 1;
    float m_Rpm = 0.0f;
};

}  // namespace engine
