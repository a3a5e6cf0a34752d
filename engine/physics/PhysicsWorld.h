#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/RaycastHit.h"

class btCollisionWorld;

namespace engine {

class CharacterController;
class Collider;
class ConfigurableJoint;
class Logger;
class Rigidbody;
class Transform;
namespace detail {
class BulletScene;
class ContactTracker;
struct BodyRecord;
struct ColliderRecord;
struct JointRecord;
}  // namespace detail

// The physics simulation behind the colliders, rigidbodies and joints of every loaded scene. The engine owns
// one and calls Step once per fixed step, after the components' FixedUpdate. A step pushes what game code
// changed (new, removed or edited components, moved static and kinematic transforms) into the simulation,
// advances it, writes the dynamic bodies' poses to their transforms and then delivers contacts.
//
// Contacts: trigger and collision enter and exit go, after the step, to the collider's object and to the
// object of the rigidbody it belongs to (when that is another object), on both sides, each pair once,
// exits before enters, in the order of the two colliders' instance ids. A pair counts only if at least one
// side has a rigidbody: trigger pairs with any rigidbody (kinematic too) on either side, collisions only
// with a dynamic one. A collider that is disabled, deactivated or destroyed while touching produces the exit
// at the next step, or while it is being destroyed if that comes first (the other side is told; a side
// that is inactive hears nothing).
//
// Deterministic: the simulation is single-threaded and everything is added to it in instance-id order, so
// the same inputs give the same state.
class PhysicsWorld {
public:
    static constexpr float kMaxRayDistance = 1.0e6f;

    explicit PhysicsWorld(Logger& log);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The running physics world, or null. Components find their world here.
    static PhysicsWorld* Current();

    void Step(double fixedDeltaSeconds);

    glm::vec3 gravity() const;
    void SetGravity(const glm::vec3& gravity);

    // Layers 0-31; an invalid layer is reported and changes nothing.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // Queries see the simulation as of the last step plus the components added or removed since; call
    // SyncTransforms first to see transforms moved since the step.
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      std::uint32_t layerMask = LayerMask::kEverything,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // The nearest collider a sphere of `radius` meets when swept from `origin` along `direction`; the hit's
    // distance is how far the centre travels before it touches. `accept`, when given, passes over the
    // colliders it refuses (a camera's own vehicle).
    std::optional<RaycastHit> SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                         float maxDistance, std::uint32_t layerMask = LayerMask::kEverything,
                                         QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide,
                                         const ColliderFilter& accept = {});
    // The colliders overlapping the sphere, in instance-id order.
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                         std::uint32_t layerMask = LayerMask::kEverything,
                                         QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    void SyncTransforms();

private:
    friend class CharacterController;
    friend class Collider;
    friend class ConfigurableJoint;
    friend class Rigidbody;

    enum class SyncMode { StructureOnly, Everything };

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void ReleaseDestroyed(Collider& collider);
    void MarkChanged(Collider& collider);
    Rigidbody* FindAttachedRigidbody(const Collider& collider) const;
    void Register(Rigidbody& rigidbody);
    void Unregister(Rigidbody& rigidbody);
    void MarkChanged(Rigidbody& rigidbody);
    void Register(ConfigurableJoint& joint);
    void Unregister(ConfigurableJoint& joint);
    void MarkChanged(ConfigurableJoint& joint);

    // Synchronisation with the simulation (PhysicsWorldSync.cpp).
    void Synchronize(SyncMode mode);
    void ResolveAttachments(SyncMode mode);
    detail::BodyRecord* FindBody(const Transform& transform) const;
    void RebuildDirty();
    void RemoveBody(detail::BodyRecord& body);
    void BuildBody(detail::BodyRecord& body);
    void RemoveOwnObject(detail::ColliderRecord& collider);
    void BuildOwnObject(detail::ColliderRecord& collider);
    void RemoveJoint(detail::JointRecord& joint);
    void BuildJoint(detail::JointRecord& joint);
    void PushPoses();
    void ApplyForces(float dt);
    void UpdateSoftLimits();
    void WriteBackPoses();
    void FlushQueries();
    // The simulation as queries see it (PhysicsWorldQueries.cpp).
    btCollisionWorld& QueryWorld();

    Logger& m_Log;
    LayerCollisionMatrix m_Layers;
    std::unique_ptr<detail::BulletScene> m_Scene;
    std::unique_ptr<detail::ContactTracker> m_Contacts;
    // Each sorted by the component's instance id, which is the order they enter the simulation.
    std::vector<std::unique_ptr<detail::ColliderRecord>> m_Colliders;
    std::vector<std::unique_ptr<detail::BodyRecord>> m_Bodies;
    std::vector<std::unique_ptr<detail::JointRecord>> m_Joints;
    std::unordered_map<const Transform*, detail::BodyRecord*> m_BodyByTransform;
    bool m_StructureDirty = false;
    bool m_LayersChanged = false;
    bool m_AabbsStale = false;
    bool m_Stepping = false;
};

}  // namespace engine
