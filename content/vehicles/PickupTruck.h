#pragma once

#include <glm/glm.hpp>

namespace engine {
class Engine;
class GameObject;
class Scene;
}  // namespace engine

namespace content {

// Both versions of the pickup carry this object name, which ties the parked one to its driveable template.
inline constexpr const char* kPickupName = "Pickup";
inline constexpr const char* kParkedPickupTemplate = "IdleVehicles/Pickup";
inline constexpr const char* kDriveablePickupTemplate = "MyVehicles/Pickup";
// How high the pickup's origin rides above the road when it stands on its wheels.
inline constexpr float kPickupRideHeight = 0.6f;

// Registers the parked and the driveable pickup.
void RegisterVehicleTemplates(engine::Engine& engine);

// A parked pickup standing on the road at `ground`, heading `headingDegrees` (0 faces +Z, turning right).
// Null, with an error logged, before the templates are registered.
engine::GameObject* ParkPickup(engine::Scene& scene, const glm::vec3& ground, float headingDegrees);

}  // namespace content
