/*
 * Offers queries, layer switches, gravity and transform syncing as static functions that keep no
 * state of their own. By default the queries take every layer and include triggers. Colliders come
 * back as plain pointers without ownership.
 */
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// Game code's entry to the running physics world (see PhysicsWorld). Every call needs one to be running
// and throws std::logic_error otherwise.
class Physics {
public:
    static std::optional<RaycastHit> Raycast(
        const glm::vec3& origin, const glm::vec3& direction,
        float maxDistance = std::numeric_limits<float>::infinity(),
        std::uint32_t layerMask = LayerMask::kEverything,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // Unlike Raycast, the distance has no default here and must be given.
    static std::optional<RaycastHit> SphereCast(
        const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
        std::uint32_t layerMask = LayerMask::kEverything,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide,
        const ColliderFilter& accept = {});
    static std::vector<Collider*> OverlapSphere(
        const glm::vec3& center, float radius, std::uint32_t layerMask = LayerMask::kEverything,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // The two-argument call turns collisions off; pass false to turn them on again. Order does not
    // matter: (3, 5) also sets (5, 3).
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static glm::vec3 gravity();
    static void SetGravity(const glm::vec3& gravity);
    static void SyncTransforms();
};

}  // namespace engine
