#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/vehicle/Drivetrain.h"
#include "engine/vehicle/VehicleInput.h"
#include "engine/vehicle/VehiclePose.h"
#include "engine/vehicle/VehicleSettings.h"
#include "engine/vehicle/WheelState.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

// A four-wheeled (or any-wheeled) raycast vehicle on the Rigidbody of its object. Every fixed step each wheel
// casts a ray down from its mount; a wheel that reaches the ground pushes the body up with its spring and
// damper and grips the road: the drive and the brakes along the wheel, sideways grip across it, together no
// more than the tyre's grip times its load. Tyre forces act at the height of the centre of mass, so they turn
// the car without rolling it over; the springs alone lean it. The colliders on the object and its children
// are the body; its wheels need none.
//
// The driver's input comes from the input source when one is set (the keys, an on-screen pad), or from
// SetInput. With `canControl` off the input is ignored (the car rolls free); with the engine off the throttle
// does nothing but brakes and steering still work. The same inputs give the same motion.
class VehicleController : public Component {
public:
    // Below this speed (m/s) the back throttle reverses instead of braking.
    static constexpr float kReverseSpeed = 0.5f;

    const VehicleSettings& settings() const { return m_Settings; }
    // Invalid settings are refused (logged) and the current ones kept. The mass goes to the rigidbody and the
    // wheel visuals are looked up again.
    bool SetSettings(VehicleSettings settings);

    const VehicleInput& input() const { return m_Input; }
    void SetInput(const VehicleInput& input) { m_Input = ClampVehicleInput(input); }
    // Read every fixed step while set; null hands the input back to SetInput.
    void SetInputSource(std::shared_ptr<VehicleInputSource> source) { m_InputSource = std::move(source); }
    VehicleInputSource* inputSource() const { return m_InputSource.get(); }

    bool canControl() const { return m_CanControl; }
    void SetCanControl(bool canControl) { m_CanControl = canControl; }
    bool engineRunning() const { return m_EngineRunning; }
    void SetEngineRunning(bool running);

    // Signed speed along the vehicle's forward axis, m/s.
    float forwardSpeed() const;
    int gear() const { return m_Drivetrain.gear(); }
    float engineRpm() const { return m_Drivetrain.rpm(); }
    // The front wheels' angle, degrees, right positive.
    float steerAngle() const { return m_SteerDegrees; }
    std::span<const WheelState> wheels() const { return m_Wheels; }
    bool isGrounded() const;
    Rigidbody* body() const;

    // Stands the vehicle back on its wheels where it is, facing its heading, lifted by the suspension's reach
    // and at rest.
    void ResetUpright();
    // Teleports to the pose at rest: velocities cleared, wheels straight, first gear.
    void MoveTo(const VehiclePose& pose);

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    struct Pedals {
        float drive;  // -1..1, negative reverses
        float brake;  // 0..1
    };

    Pedals ReadPedals(const VehicleInput& input, float speed) const;
    void Steer(float steerInput, float speed, float dt);
    void DriveWheel(PhysicsWorld& world, Rigidbody& body, std::size_t index, float driveForce, float brake,
                    bool handbrake, float dt);
    void PlaceVisuals();
    void FindVisuals();
    void ClearMotion();

    VehicleSettings m_Settings;
    VehicleInput m_Input;
    std::shared_ptr<VehicleInputSource> m_InputSource;
    bool m_CanControl = true;
    bool m_EngineRunning = true;
    bool m_ReportedMissingBody = false;
    Drivetrain m_Drivetrain;
    float m_SteerDegrees = 0.0f;
    std::vector<WheelState> m_Wheels;
    std::vector<Ref<Transform>> m_Visuals;  // one per wheel, empty where none shows it
};

}  // namespace engine
