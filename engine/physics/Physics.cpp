/*
 * Passes static calls on to whichever PhysicsWorld is current. Each function fetches the world
 * anew through Running, so no pointer is held between calls and a world started later is picked
 * up. Arguments and results go through unchanged; checks such as the 0 to 31 layer range are left
 * to the world.
 */
#include "engine/physics/Physics.h"

#include <stdexcept>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// Turns a missing world into an exception, so the callers below need no null check. The reference
// is good for as long as that world lives.
PhysicsWorld& Running() {
    PhysicsWorld* world = PhysicsWorld::Current();
    if (world == nullptr) throw std::logic_error("no physics world is running");
    return *world;
}
}  // namespace

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, std::uint32_t layerMask,
                                           QueryTriggerInteraction triggers) {
    return Running().Raycast(origin, direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::SphereCast(const glm::vec3& origin, float radius,
                                              const glm::vec3& direction, float maxDistance,
                                              std::uint32_t layerMask, QueryTriggerInteraction triggers,
                                              const ColliderFilter& accept) {
    return Running().SphereCast(origin, radius, direction, maxDistance, layerMask, triggers, accept);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    return Running().OverlapSphere(center, radius, layerMask, triggers);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    Running().IgnoreLayerCollision(layerA, layerB, ignore);
}

// An invalid layer is logged by the world and reads as false, the same answer as for a pair that
// collides.
bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    return Running().GetIgnoreLayerCollision(layerA, layerB);
}

glm::vec3 Physics::gravity() {
    return Running().gravity();
}

void Physics::SetGravity(const glm::vec3& gravity) {
    Running().SetGravity(gravity);
}

void Physics::SyncTransforms() {
    Running().SyncTransforms();
}

}  // namespace engine
