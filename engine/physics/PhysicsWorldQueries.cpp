// Ray casts and overlap tests against the simulation.
#include <algorithm>
#include <cmath>
#include <string>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/core/GameObject.h"
#include "engine/log/Logger.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletScene.h"
#include "engine/physics/detail/Finite.h"
#include "engine/physics/detail/PhysicsRecords.h"

namespace engine {

namespace {

using detail::ColliderRecord;

// Whether a query may find anything on this object: its layers against the mask, triggers if asked.
bool MayMatch(const btCollisionObject& object, std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    // A coarse test per object, made before the shapes are tested. A body passes if any of its
    // parts is on a wanted layer: parts on layers 2 and 5 give the mask 36, so a query for layer 5
    // (32) lets the body through, and Matches then drops hits on the layer 2 part. An object that
    // is neither a collider's own nor a body is passed over.
    if (const ColliderRecord* own = detail::OwnColliderOf(object)) {
        return LayerMask::Contains(layerMask, own->layer) &&
               !(own->trigger && triggers == QueryTriggerInteraction::Ignore);
    }
    if (const detail::BodyRecord* body = detail::BodyOf(object)) return (body->layerMask & layerMask) != 0;
    return false;
}

// The exact test for one collider, applied to each reported hit after MayMatch has let the object
// through.
bool Matches(const ColliderRecord& collider, std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    return LayerMask::Contains(layerMask, collider.layer) &&
           !(collider.trigger && triggers == QueryTriggerInteraction::Ignore);
}

// The nearest hit on a collider that matches (a body's parts are checked one by one).
class NearestHit : public btCollisionWorld::RayResultCallback {
public:
    NearestHit(std::uint32_t layerMask, QueryTriggerInteraction triggers)
        : m_LayerMask(layerMask), m_Triggers(triggers) {}

    // Replaces Bullet's own group and mask test, so what a query finds depends on its layer mask
    // and trigger setting, not on which layers collide with each other.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != nullptr && MayMatch(*object, m_LayerMask, m_Triggers);
    }

    // The returned fraction tells Bullet how much of the ray is still of interest. A refused hit
    // returns the old value, which leaves the ray at its length so that colliders behind it can
    // still be found. An accepted one shortens the ray to the hit.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // For a compound shape Bullet passes the index of the child here; without shape info, -1
        // stands for no child.
        const int child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
        ColliderRecord* collider = detail::ColliderOf(*result.m_collisionObject, child);
        if (collider == nullptr || !Matches(*collider, m_LayerMask, m_Triggers)) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        hit = collider;
        // A normal in the object's space has to be turned by its rotation before it can be
        // returned as a world direction.
        normal = normalInWorldSpace
                     ? result.m_hitNormalLocal
                     : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return result.m_hitFraction;
    }

    ColliderRecord* hit = nullptr;
    btVector3 normal{0.0f, 0.0f, 0.0f};

private:
    std::uint32_t m_LayerMask;
    QueryTriggerInteraction m_Triggers;
};

// The nearest hit of a swept sphere on a collider that matches and that the filter accepts.
class NearestSweepHit : public btCollisionWorld::ConvexResultCallback {
public:
    // The filter is held by reference and has to outlive this object, which SphereCast ensures by
    // using it within the call.
    NearestSweepHit(std::uint32_t layerMask, QueryTriggerInteraction triggers, const ColliderFilter& accept)
        : m_LayerMask(layerMask), m_Triggers(triggers), m_Accept(accept) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != nullptr && MayMatch(*object, m_LayerMask, m_Triggers);
    }

    // Works as NearestHit does, with the filter as a further reason to refuse. A refused collider
    // leaves the closest fraction alone, so the sweep goes on through it to whatever lies behind.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const int child = result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
        ColliderRecord* collider = detail::ColliderOf(*result.m_hitCollisionObject, child);
        if (collider == nullptr || !Matches(*collider, m_LayerMask, m_Triggers)) return m_closestHitFraction;
        // An empty filter accepts everything. The filter runs last, so it is asked just about
        // colliders that already match the layers and trigger setting.
        if (m_Accept && !m_Accept(*collider->collider)) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        hit = collider;
        // Bullet gives the hit point of a sweep in world space despite the field's name, so it
        // needs no conversion, unlike the normal.
        point = result.m_hitPointLocal;
        normal = normalInWorldSpace
                     ? result.m_hitNormalLocal
                     : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return result.m_hitFraction;
    }

    ColliderRecord* hit = nullptr;
    btVector3 point{0.0f, 0.0f, 0.0f};
    btVector3 normal{0.0f, 0.0f, 0.0f};

private:
    std::uint32_t m_LayerMask;
    QueryTriggerInteraction m_Triggers;
    const ColliderFilter& m_Accept;
};

// Every matching collider that overlaps the probe.
class Overlaps : public btCollisionWorld::ContactResultCallback {
public:
    // The probe is kept to tell the two sides of a contact apart, since it may be reported as
    // either one.
    Overlaps(const btCollisionObject& probe, std::uint32_t layerMask, QueryTriggerInteraction triggers)
        : m_Probe(probe), m_LayerMask(layerMask), m_Triggers(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != nullptr && MayMatch(*object, m_LayerMask, m_Triggers);
    }

    // Called per contact point, so one collider can be added several times; OverlapSphere removes
    // the repeats.
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int,
                             int firstIndex, const btCollisionObjectWrapper* second, int,
                             int secondIndex) override {
        // A positive distance is a gap: Bullet also reports points that are close but not
        // touching.
        if (point.getDistance() > 0.0f) return 0.0f;
        const bool probeFirst = first->getCollisionObject() == &m_Probe;
        const btCollisionObject& other = *(probeFirst ? second : first)->getCollisionObject();
        ColliderRecord* collider = detail::ColliderOf(other, probeFirst ? secondIndex : firstIndex);
        if (collider != nullptr && Matches(*collider, m_LayerMask, m_Triggers)) found.push_back(collider);
        return 0.0f;
    }

    std::vector<ColliderRecord*> found;

private:
    const btCollisionObject& m_Probe;
    std::uint32_t m_LayerMask;
    QueryTriggerInteraction m_Triggers;
};

}  // namespace

// Gives access to the Bullet world after pending component changes and stale bounds have been
// dealt with.
btCollisionWorld& PhysicsWorld::QueryWorld() {
    FlushQueries();
    return m_Scene->world();
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                float maxDistance, std::uint32_t layerMask,
                                                QueryTriggerInteraction triggers) {
    const float length = glm::length(direction);
    // An infinite maxDistance is allowed and is cut to kMaxRayDistance below. NaN needs its own
    // test because it would pass the comparison with zero. The minimum length keeps the division
    // by `length` meaningful.
    if (!detail::IsFinite(origin) || !std::isfinite(length) || length < 1e-6f || std::isnan(maxDistance) ||
        maxDistance <= 0.0f) {
        m_Log.Error("Raycast needs a finite origin, a non-zero direction and a positive distance");
        return std::nullopt;
    }
    FlushQueries();
    const float distance = std::min(maxDistance, kMaxRayDistance);
    const btVector3 from = detail::ToBullet(origin);
    // The direction is normalised, so its length does not affect the range. Direction (0, 0, 2)
    // with distance 10 ends 10 units away, and a hit at fraction 0.25 is reported at distance 2.5.
    const btVector3 to = detail::ToBullet(origin + direction / length * distance);
    NearestHit nearest(layerMask, triggers);
    // Bullet's default box ray test drifts by centimetres on long boxes (a town's floor); the convex-cast
    // test is exact there.
    nearest.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    m_Scene->world().rayTest(from, to, nearest);
    if (nearest.hit == nullptr) return std::nullopt;

    RaycastHit hit;
    hit.collider = nearest.hit->collider;
    hit.rigidbody = nearest.hit->body != nullptr ? nearest.hit->body->rigidbody : nullptr;
    hit.transform = &hit.collider->transform();
    hit.point = detail::ToGlm(from.lerp(to, nearest.m_closestHitFraction));
    hit.normal = glm::normalize(detail::ToGlm(nearest.normal));
    hit.distance = nearest.m_closestHitFraction * distance;
    return hit;
}

// Sweeps a sphere from start to end and turns the fraction of the nearest accepted hit into a
// distance. Invalid input is logged and returns no hit, as in Raycast.
std::optional<RaycastHit> PhysicsWorld::SphereCast(const glm::vec3& origin, float radius,
                                                   const glm::vec3& direction, float maxDistance,
                                                   std::uint32_t layerMask, QueryTriggerInteraction triggers,
                                                   const ColliderFilter& accept) {
    const float length = glm::length(direction);
    if (!detail::IsFinite(origin) || !std::isfinite(radius) || radius <= 0.0f || !std::isfinite(length) ||
        length < 1e-6f || std::isnan(maxDistance) || maxDistance <= 0.0f) {
        m_Log.Error(
            "SphereCast needs a finite origin, a positive radius, a non-zero direction and a positive "
            "distance");
        return std::nullopt;
    }
    FlushQueries();
    const float distance = std::min(maxDistance, kMaxRayDistance);
    const glm::vec3 unit = direction / length;
    // The shape can live on the stack because Bullet uses it just for the duration of the sweep.
    btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), detail::ToBullet(origin));
    const btTransform to(btQuaternion::getIdentity(), detail::ToBullet(origin + unit * distance));
    NearestSweepHit nearest(layerMask, triggers, accept);
    m_Scene->world().convexSweepTest(&sphere, from, to, nearest);
    if (nearest.hit == nullptr) return std::nullopt;

    RaycastHit hit;
    hit.collider = nearest.hit->collider;
    hit.rigidbody = nearest.hit->body != nullptr ? nearest.hit->body->rigidbody : nullptr;
    hit.transform = &hit.collider->transform();
    hit.point = detail::ToGlm(nearest.point);
    hit.normal = glm::normalize(detail::ToGlm(nearest.normal));
    // How far the sphere's centre travels before it touches.
    hit.distance = nearest.m_closestHitFraction * distance;
    return hit;
}

// Collects contacts between a temporary sphere and the world, then reduces them to one entry per
// collider. Invalid input is logged and gives an empty list.
std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius,
                                                   std::uint32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
    if (!detail::IsFinite(center) || !std::isfinite(radius) || radius <= 0.0f) {
        m_Log.Error("OverlapSphere needs a finite centre and a positive radius");
        return {};
    }
    FlushQueries();
    btSphereShape sphere(radius);
    // The probe is not added to the world; contactTest takes its shape and transform directly, so
    // it cannot disturb the simulation.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), detail::ToBullet(center)));
    Overlaps overlaps(probe, layerMask, triggers);
    m_Scene->world().contactTest(&probe, overlaps);

    // Sorting by id gives a repeatable order and also puts repeats of one collider side by side,
    // which std::unique needs. A collider with four contact points enters four times and leaves
    // once.
    std::sort(overlaps.found.begin(), overlaps.found.end(),
              [](const ColliderRecord* a, const ColliderRecord* b) { return a->id < b->id; });
    overlaps.found.erase(std::unique(overlaps.found.begin(), overlaps.found.end()), overlaps.found.end());
    std::vector<Collider*> colliders;
    colliders.reserve(overlaps.found.size());
    for (const ColliderRecord* collider : overlaps.found)
        colliders.push_back(collider->collider);
    return colliders;
}

}  // namespace engine
