/*
 * Drives a rigidbody as a car whose wheels are rays. Each FixedUpdate reads the input, splits it
 * into drive and brake, asks the drivetrain for a force, turns the steering and then lets
 * DriveWheel apply suspension and tyre forces wheel by wheel, before air drag and the visuals.
 * Settings, wheel states and visuals are parallel arrays sharing one index, so whatever replaces
 * the settings must rebuild the other two. MoveTo and ResetUpright place the car elsewhere and
 * wipe the motion state through ClearMotion.
 */
#include "engine/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/log/Logger.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

const glm::vec3 kUp(0.0f, 1.0f, 0.0f);
// A ray that meets the vehicle's own body (a part above a wheel mount) goes on just past it, a few times.
constexpr int kMaxSelfSkips = 4;
// Puts the next ray's start just beyond the surface it met, so that it does not meet the same
// point again.
constexpr float kSelfSkip = 1e-3f;
// An airborne wheel's spin fades at this rate per second.
constexpr float kAirborneSpinFade = 0.5f;
// The drive fades out over the last 5 % below the top speed.
constexpr float kTopSpeedFadeShare = 0.05f;

// Returns the first hit that is not the vehicle itself, with its distance measured from the
// original start. With a reach of 0.7 and an own part at 0.1, the second ray starts at 0.101 with
// 0.599 left, and a hit 0.4 further on is reported as 0.501. Running out of reach or of attempts
// counts as no ground.
std::optional<RaycastHit> CastPastSelf(PhysicsWorld& world, const Rigidbody& self, glm::vec3 from,
                                       const glm::vec3& down, float reach, std::uint32_t layers) {
    float travelled = 0.0f;
    for (int attempt = 0; attempt <= kMaxSelfSkips; ++attempt) {
        std::optional<RaycastHit> hit =
            world.Raycast(from, down, reach - travelled, layers, QueryTriggerInteraction::Ignore);
        if (!hit) return std::nullopt;
        if (hit->rigidbody != &self) {
            hit->distance += travelled;
            return hit;
        }
        const float skip = hit->distance + kSelfSkip;
        travelled += skip;
        from += down * skip;
        if (travelled >= reach) return std::nullopt;
    }
    return std::nullopt;
}

float MoveTowards(float value, float target, float maxStep) {
    return value + std::clamp(target - value, -maxStep, maxStep);
}

// fmod keeps the sign of its input, so -30 stays -30 and needs the added turn to become 330.
// Wrapping keeps the angle small, so that long drives do not wear away its float precision.
float WrapDegrees(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

float Sign(float value) {
    return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f);
}

bool IsFinite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

// The check comes before anything is changed, so a refusal leaves the vehicle as it was. On
// success the wheel states start afresh, because the number and order of wheels may differ.
bool VehicleController::SetSettings(VehicleSettings settings) {
    if (const auto problem = CheckVehicleSettings(settings)) {
        gameObject().scene().world().log().Error("Vehicle '" + gameObject().name() + "': settings refused, " +
                                                 *problem);
        return false;
    }
    m_Settings = std::move(settings);
    m_Wheels.assign(m_Settings.wheels.size(), WheelState{});
    if (Rigidbody* rigidbody = body()) rigidbody->SetMass(m_Settings.mass);
    FindVisuals();
    return true;
}

// FixedUpdate skips the drivetrain while the engine is off, so the revs zeroed here stay at 0
// until it runs again.
void VehicleController::SetEngineRunning(bool running) {
    m_EngineRunning = running;
    if (!running) m_Drivetrain.Stop();
}

Rigidbody* VehicleController::body() const {
    return gameObject().GetComponent<Rigidbody>();
}

float VehicleController::forwardSpeed() const {
    const Rigidbody* rigidbody = body();
    return rigidbody != nullptr ? glm::dot(rigidbody->velocity(), transform().forward()) : 0.0f;
}

bool VehicleController::isGrounded() const {
    return std::any_of(m_Wheels.begin(), m_Wheels.end(),
                       [](const WheelState& wheel) { return wheel.grounded; });
}

// Does the same setup as SetSettings, for settings that are already in place when the component
// wakes.
void VehicleController::Awake() {
    m_Wheels.assign(m_Settings.wheels.size(), WheelState{});
    if (Rigidbody* rigidbody = body()) rigidbody->SetMass(m_Settings.mass);
    FindVisuals();
}

// A path that finds nothing is logged and leaves an empty entry; the wheel still drives, and
// PlaceVisuals passes over it.
void VehicleController::FindVisuals() {
    m_Visuals.assign(m_Settings.wheels.size(), Ref<Transform>());
    for (std::size_t i = 0; i < m_Settings.wheels.size(); ++i) {
        const std::string& path = m_Settings.wheels[i].visual;
        if (path.empty()) continue;
        m_Visuals[i] = transform().Find(path);
        if (!m_Visuals[i]) {
            gameObject().scene().world().log().Error("Vehicle '" + gameObject().name() + "': no child '" +
                                                     path + "' to show wheel " + std::to_string(i));
        }
    }
}

// At 10 m/s a throttle of -0.6 becomes a brake of 0.6 with no drive; at 0.3 m/s it stays a drive
// of -0.6 and the car reverses. The stronger of pedal and throttle sets the brake, they do not add
// up.
VehicleController::Pedals VehicleController::ReadPedals(const VehicleInput& input, float speed) const {
    Pedals pedals{input.throttle, input.brake ? 1.0f : 0.0f};
    // Throttle against the motion brakes until the car nearly stands, then drives the other way.
    if ((pedals.drive < 0.0f && speed > kReverseSpeed) || (pedals.drive > 0.0f && speed < -kReverseSpeed)) {
        pedals.brake = std::max(pedals.brake, std::abs(pedals.drive));
        pedals.drive = 0.0f;
    }
    return pedals;
}

// The lock narrows linearly with speed: from 35 degrees at rest to 10 at top speed, it is 22.5 at
// half speed. The angle then approaches its target by at most steerRate * dt, so a key press does
// not snap the wheels over.
void VehicleController::Steer(float steerInput, float speed, float dt) {
    const float speedShare = std::clamp(std::abs(speed) / m_Settings.maxSpeed, 0.0f, 1.0f);
    const float lock = m_Settings.maxSteerDegrees +
                       (m_Settings.highSpeedSteerDegrees - m_Settings.maxSteerDegrees) * speedShare;
    m_SteerDegrees = MoveTowards(m_SteerDegrees, steerInput * lock, m_Settings.steerRate * dt);
}

void VehicleController::FixedUpdate() {
    Rigidbody* rigidbody = body();
    PhysicsWorld* world = PhysicsWorld::Current();
    if (rigidbody == nullptr || !rigidbody->isActiveAndEnabled() || rigidbody->isKinematic() ||
        world == nullptr) {
        // The flag is not cleared again, so the error is logged once per controller instead of at
        // every step.
        if (!m_ReportedMissingBody) {
            gameObject().scene().world().log().Error("Vehicle '" + gameObject().name() +
                                                     "' needs an enabled, non-kinematic Rigidbody to drive");
            m_ReportedMissingBody = true;
        }
        return;
    }
    // The source is read even while control is off, so input() stays current; only the local copy
    // used for driving is blank.
    if (m_InputSource) m_Input = ClampVehicleInput(m_InputSource->ReadVehicleInput());
    const VehicleInput input = m_CanControl ? m_Input : VehicleInput{};
    const auto dt = static_cast<float>(gameObject().scene().world().time().deltaTime());
    // DriveWheel divides by dt, so a step without time must not reach it.
    if (dt <= 0.0f) return;

    const float speed = forwardSpeed();
    const Pedals pedals = ReadPedals(input, speed);
    float drive = 0.0f;
    if (m_EngineRunning) {
        drive = m_Drivetrain.Update(m_Settings.drivetrain, m_Settings.wheelRadius, speed, pedals.drive);
        // With a top speed of 50 the fade is 2.5 wide, so 48.75 leaves half the drive. Above the
        // top speed the clamp gives 0: the engine stops pushing but does not brake. The sign of
        // the drive picks the forward or the reverse limit.
        const float fadeWidth =
            kTopSpeedFadeShare * (drive >= 0.0f ? m_Settings.maxSpeed : m_Settings.maxReverseSpeed);
        const float headroom =
            drive >= 0.0f ? m_Settings.maxSpeed - speed : m_Settings.maxReverseSpeed + speed;
        drive *= std::clamp(headroom / fadeWidth, 0.0f, 1.0f);
    }
    Steer(input.steer, speed, dt);

    // The force is split over all driven wheels, grounded or not; the share of a wheel in the air
    // is lost, not passed on to the others.
    const auto driven = std::count_if(m_Settings.wheels.begin(), m_Settings.wheels.end(),
                                      [](const WheelSettings& wheel) { return wheel.driven; });
    const float drivePerWheel = driven > 0 ? drive / static_cast<float>(driven) : 0.0f;
    for (std::size_t i = 0; i < m_Wheels.size(); ++i) {
        DriveWheel(*world, *rigidbody, i, m_Settings.wheels[i].driven ? drivePerWheel : 0.0f, pedals.brake,
                   input.handbrake, dt);
    }
    const glm::vec3 velocity = rigidbody->velocity();
    // Length times vector makes the drag grow with the square of the speed and point against the
    // motion: 20 m/s gives 400 times airDrag.
    rigidbody->AddForce(-m_Settings.airDrag * glm::length(velocity) * velocity);
    PlaceVisuals();
}

// Finds the ground under one wheel, works out the spring load, and from that load the grip that
// limits the tyre force. The load must come first because both tyre branches scale with it. A
// wheel without ground only updates its state and applies no force.
void VehicleController::DriveWheel(PhysicsWorld& world, Rigidbody& rigidbody, std::size_t index,
                                   float driveForce, float brake, bool handbrake, float dt) {
    const WheelSettings& wheel = m_Settings.wheels[index];
    WheelState& state = m_Wheels[index];
    const SuspensionSettings& suspension = m_Settings.suspension;
    const float radius = m_Settings.wheelRadius;
    const glm::quat rotation = transform().rotation();
    const glm::vec3 up = rotation * kUp;
    const glm::vec3 mount = transform().position() + rotation * wheel.position;
    const bool locked = handbrake && wheel.handbrake;
    state.steerDegrees = wheel.steers ? m_SteerDegrees : 0.0f;

    // The ray runs from the mount to the bottom of the tyre at full droop, hence travel plus
    // radius.
    const std::optional<RaycastHit> hit =
        CastPastSelf(world, rigidbody, mount, -up, suspension.travel + radius, m_Settings.groundLayers);
    if (!hit) {
        state.grounded = false;
        state.compression = 0.0f;
        state.load = 0.0f;
        state.center = mount - up * suspension.travel;
        // In the air no road sets the spin, so it decays exponentially, which gives the same fade
        // whatever the step length.
        state.spinRate = locked ? 0.0f : state.spinRate * std::exp(-kAirborneSpinFade * dt);
        state.spinDegrees = WrapDegrees(state.spinDegrees + glm::degrees(state.spinRate * dt));
        return;
    }
    // With travel 0.3, radius 0.35 and a hit at 0.5, the extension is 0.15 and so is the
    // compression. A hit nearer than the radius counts as fully compressed.
    const float extension = std::clamp(hit->distance - radius, 0.0f, suspension.travel);
    state.grounded = true;
    state.compression = suspension.travel - extension;
    state.center = mount - up * extension;
    state.contactPoint = hit->point;
    state.contactNormal = hit->normal;

    // Motion against the ground, which may itself be a moving body.
    Rigidbody* ground =
        hit->rigidbody != nullptr && !hit->rigidbody->isKinematic() ? hit->rigidbody : nullptr;
    glm::vec3 velocity = rigidbody.GetPointVelocity(hit->point);
    if (ground != nullptr) velocity -= ground->GetPointVelocity(hit->point);

    const float spring = suspension.stiffness * state.compression;
    // Positive when the body sinks towards the ground, negative when it rises, so it resists the
    // spring's movement both ways.
    const float damper = -suspension.damping * glm::dot(velocity, up);
    // The ground can push but not pull, so a fast rebound gives no load, and with it no grip.
    state.load = std::max(spring + damper, 0.0f);

    // The tyre's frame on the road: rolling direction and axle direction in the ground plane.
    const glm::vec3& normal = hit->normal;
    const glm::vec3 heading =
        rotation * (glm::angleAxis(glm::radians(state.steerDegrees), kUp) * glm::vec3(0.0f, 0.0f, 1.0f));
    glm::vec3 rolling = heading - normal * glm::dot(heading, normal);
    // A heading almost along the normal leaves next to nothing in the ground plane, and
    // normalising that would divide by nearly zero.
    rolling = glm::length(rolling) > 1e-4f ? glm::normalize(rolling) : heading;
    const glm::vec3 axle = glm::cross(normal, rolling);
    const float alongSpeed = glm::dot(velocity, rolling);
    const float acrossSpeed = glm::dot(velocity, axle);

    // Resisting forces may stop this wheel's share of the car within the step, never push it back.
    const float wheelCount = static_cast<float>(m_Wheels.size());
    // Force per m/s of speed that halts this wheel's share in one step: 1200 kg on 4 wheels at
    // 0.02 s gives 15000. Multiplied by a speed, it caps the resisting forces below; without the
    // cap a slow car would jitter back and forth.
    const float stopping = m_Settings.mass / wheelCount / dt;
    const float grip = m_Settings.tireGrip * state.load;
    glm::vec3 tyre(0.0f);
    if (locked) {
        // A locked tyre slides: its friction opposes the slide, whichever way the wheel points.
        const glm::vec3 slide = rolling * alongSpeed + axle * acrossSpeed;
        const float slideSpeed = glm::length(slide);
        if (slideSpeed > 0.0f)
            tyre = -slide / slideSpeed * std::min(grip * m_Settings.slidingGrip, slideSpeed * stopping);
    } else {
        // Cornering takes its grip first; driving and braking get what is left (as traction control and
        // anti-lock brakes would), so a spinning or locked tyre does not send the car into a spin.
        const float slip = std::min(std::abs(acrossSpeed) / m_Settings.slipSpeed, 1.0f);
        // The sideways force rises linearly with side speed and reaches full grip at slipSpeed.
        const float across = -Sign(acrossSpeed) * std::min(grip * slip, std::abs(acrossSpeed) * stopping);
        // The two directions share one grip circle: with a grip of 5000 and 3000 spent sideways,
        // 4000 is left along the wheel.
        const float left = std::sqrt(std::max(grip * grip - across * across, 0.0f));
        const float resist =
            brake * m_Settings.brakeForce / wheelCount + m_Settings.rollingResistance * state.load;
        // Only the resistance is capped by the stopping force. The drive is added in full and
        // limited by the remaining grip alone, so the car can start from rest.
        const float along = driveForce - Sign(alongSpeed) * std::min(resist, std::abs(alongSpeed) * stopping);
        tyre = rolling * std::clamp(along, -left, left) + axle * across;
    }

    const glm::vec3 push = up * state.load;
    rigidbody.AddForceAtPosition(push, state.center);
    const glm::vec3 centerOfMass = rigidbody.worldCenterOfMass();
    // The dot product is the height of the centre of mass above the contact along the car's up
    // axis. Raising the contact by it removes the lever arm that would roll or pitch the body.
    rigidbody.AddForceAtPosition(tyre, hit->point + up * glm::dot(centerOfMass - hit->point, up));
    // A movable body under the wheel takes the equal and opposite force, at the real contact
    // point.
    if (ground != nullptr) ground->AddForceAtPosition(-(push + tyre), hit->point);

    // The shown spin follows the road speed without slip; a locked wheel stands still while the
    // car slides.
    state.spinRate = locked ? 0.0f : alongSpeed / radius;
    state.spinDegrees = WrapDegrees(state.spinDegrees + glm::degrees(state.spinRate * dt));
}

// The rotations apply from right to left: spin about the axle, then steering, then the chassis. In
// another order the axle would not turn along with the steering.
void VehicleController::PlaceVisuals() {
    const glm::quat rotation = transform().rotation();
    for (std::size_t i = 0; i < m_Visuals.size(); ++i) {
        Transform* visual = m_Visuals[i].Get();
        if (visual == nullptr) continue;
        const WheelState& state = m_Wheels[i];
        visual->SetPosition(state.center);
        // Rolling forward turns the top of the wheel forward: a positive turn about the axle (+X).
        visual->SetRotation(rotation * glm::angleAxis(glm::radians(state.steerDegrees), kUp) *
                            glm::angleAxis(glm::radians(state.spinDegrees), glm::vec3(1.0f, 0.0f, 0.0f)));
    }
}

// The wheel centres come from the current transform, so the new pose must be set before this runs.
// The roll angle is kept so that the shown wheels do not jump, and they hang at full droop until
// the next step finds ground.
void VehicleController::ClearMotion() {
    m_Drivetrain.Reset();
    m_SteerDegrees = 0.0f;
    const glm::quat rotation = transform().rotation();
    for (std::size_t i = 0; i < m_Wheels.size(); ++i) {
        WheelState& state = m_Wheels[i];
        const float spin = state.spinDegrees;
        state = WheelState{};
        state.spinDegrees = spin;
        state.center = transform().position() + rotation * m_Settings.wheels[i].position -
                       rotation * kUp * m_Settings.suspension.travel;
    }
    PlaceVisuals();
}

void VehicleController::MoveTo(const VehiclePose& pose) {
    // A single NaN in the pose would spread through every later force, and a rotation of nearly
    // zero length cannot be normalised, so both are refused before anything moves.
    if (!IsFinite(pose.position) || !std::isfinite(pose.rotation.w) || !std::isfinite(pose.rotation.x) ||
        !std::isfinite(pose.rotation.y) || !std::isfinite(pose.rotation.z) ||
        glm::length(pose.rotation) < 1e-6f) {
        gameObject().scene().world().log().Error("Vehicle '" + gameObject().name() +
                                                 "': cannot move to a pose that is not finite");
        return;
    }
    transform().SetPosition(pose.position);
    transform().SetRotation(glm::normalize(pose.rotation));
    if (Rigidbody* rigidbody = body()) {
        rigidbody->SetVelocity(glm::vec3(0.0f));
        rigidbody->SetAngularVelocity(glm::vec3(0.0f));
        rigidbody->WakeUp();
    }
    // The simulation takes the new pose now: the wheels' forces before the next step act about the body's
    // centre of mass, which must not be left where the vehicle was.
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->SyncTransforms();
    ClearMotion();
}

void VehicleController::ResetUpright() {
    const Transform& chassis = transform();
    glm::vec3 level(chassis.forward().x, 0.0f, chassis.forward().z);
    // Standing on its nose or tail, the heading comes from the side axis instead.
    if (glm::length(level) < 0.1f) {
        const glm::vec3 right = chassis.right();
        // Side axis cross up gives the level forward direction: +X cross +Y is +Z.
        level = glm::cross(glm::vec3(right.x, 0.0f, right.z), kUp);
    }
    // The yaw is measured from +Z towards +X, so facing +Z gives 0 and facing +X gives 90 degrees,
    // matching a turn about kUp.
    const float yaw = std::atan2(level.x, level.z);
    // Equals the reach of the wheel rays.
    const float lift = m_Settings.suspension.travel + m_Settings.wheelRadius;
    MoveTo(VehiclePose{chassis.position() + kUp * lift, glm::angleAxis(yaw, kUp)});
}

}  // namespace engine
