/*
 * Moves an upright capsule through the world by sweeping it, without simulating it as a body. A
 * move first pushes the capsule out of overlaps, then goes up, across and down, sliding along
 * whatever it meets. A grounded character moving sideways tries this a second time, raised by the
 * step offset, and the better result is kept. The sweeps, rays and overlap tests share one rule
 * for what counts as an obstacle. Whether the character started on the ground is stored before the
 * passes, because the support test depends on it.
 */
#include "engine/physics/detail/CharacterMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/PhysicsRecords.h"

namespace engine::detail {

namespace {

constexpr int kMaxSlideIterations = 4;
constexpr int kMaxDepenetrationIterations = 4;
constexpr float kTinyDistance = 1e-5f;
constexpr float kEdgeProbeInset = 0.02f;

// Static geometry, kinematic bodies and other controllers stop a character; triggers and dynamic bodies
// do not.
bool IsObstacle(const btCollisionObject& object, const CharacterMotion::Settings& settings) {
    if (&object == settings.self) return false;
    if (const ColliderRecord* own = OwnColliderOf(object)) {
        return !own->trigger && settings.layers->Collides(settings.layer, own->layer);
    }
    // The mask says only that some part of the body may collide; the sweep checks the part it
    // actually hits.
    if (const BodyRecord* body = BodyOf(object)) {
        return body->kinematic && settings.layers->AnyCollide(LayerMask::Of(settings.layer), body->layerMask);
    }
    return false;
}

bool IsObstacleProxy(const btBroadphaseProxy* proxy, const CharacterMotion::Settings& settings) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object != nullptr && IsObstacle(*object, settings);
}

// Keeps the nearest hit that really blocks the sweep. Start and end must differ, since the
// direction between them is normalized.
class SweepCallback : public btCollisionWorld::ClosestConvexResultCallback {
public:
    SweepCallback(const btVector3& from, const btVector3& to, const CharacterMotion::Settings& settings)
        : ClosestConvexResultCallback(from, to),
          m_Settings(settings),
          m_Direction((to - from).normalized()) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return IsObstacleProxy(proxy, m_Settings);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // Bullet may report the normal in the object's own space; it is turned to world space to
        // compare it with the direction.
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // A surface the capsule moves away from, or touches from inside, is not in the way.
        if (normal.dot(m_Direction) > -1e-4f) return m_closestHitFraction;
        // The broadphase passed the body as a whole, so the part hit is looked up and skipped if
        // its own layer doesn't collide. Returning the unchanged fraction leaves the search open
        // for hits farther away.
        if (BodyOf(*result.m_hitCollisionObject) != nullptr && result.m_localShapeInfo != nullptr) {
            const ColliderRecord* part =
                ColliderOf(*result.m_hitCollisionObject, result.m_localShapeInfo->m_triangleIndex);
            if (part != nullptr && !m_Settings.layers->Collides(m_Settings.layer, part->layer)) {
                return m_closestHitFraction;
            }
        }
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

private:
    const CharacterMotion::Settings& m_Settings;
    btVector3 m_Direction;
};

class RayCallback : public btCollisionWorld::ClosestRayResultCallback {
public:
    RayCallback(const btVector3& from, const btVector3& to, const CharacterMotion::Settings& settings)
        : ClosestRayResultCallback(from, to), m_Settings(settings) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return IsObstacleProxy(proxy, m_Settings);
    }

private:
    const CharacterMotion::Settings& m_Settings;
};

// The deepest overlap of the probe with an obstacle, as the way out.
class DeepestOverlap : public btCollisionWorld::ContactResultCallback {
public:
    DeepestOverlap(const btCollisionObject& probe, const CharacterMotion::Settings& settings)
        : m_Probe(probe), m_Settings(settings) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return IsObstacleProxy(proxy, m_Settings);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet reports overlap as a negative distance, so a distance of -0.03 is a depth of
        // 0.03. Only a deeper contact replaces the one kept.
        const float depth = -point.getDistance();
        if (depth <= depthOut) return 0.0f;
        // Bullet's normal points from the second object towards the first.
        const bool probeFirst = first->getCollisionObject() == &m_Probe;
        depthOut = depth;
        // The probe can be either object of the pair; the sign is flipped when it is the second,
        // so the normal always pushes the probe out.
        normalOut = ToGlm(point.m_normalWorldOnB) * (probeFirst ? 1.0f : -1.0f);
        return 0.0f;
    }

    float depthOut = 1e-4f;  // shallower overlaps are left alone
    glm::vec3 normalOut{0.0f};

private:
    const btCollisionObject& m_Probe;
    const CharacterMotion::Settings& m_Settings;
};

btTransform At(const glm::vec3& center) {
    return btTransform(btQuaternion::getIdentity(), ToBullet(center));
}

}  // namespace

// Bullet's capsule height leaves out the round ends: height 2 and radius 0.5 give a middle part of
// 1. A height below twice the radius becomes a sphere. The slope limit is kept as the smallest
// upward part of a walkable normal, about 0.707 for 45 degrees, less a small tolerance.
CharacterMotion::CharacterMotion(btCollisionWorld& world, const Settings& settings)
    : m_World(world),
      m_Settings(settings),
      m_Capsule(settings.radius, std::max(settings.height - 2.0f * settings.radius, 0.0f)),
      m_MinWalkableY(std::cos(glm::radians(settings.slopeLimitDegrees)) - 1e-4f) {}

// The direction must have unit length, so that the hit fraction times the distance is the real
// distance travelled.
std::optional<CharacterMotion::Hit> CharacterMotion::Sweep(const glm::vec3& from, const glm::vec3& direction,
                                                           float distance) const {
    const btVector3 start = ToBullet(from);
    const btVector3 end = ToBullet(from + direction * distance);
    SweepCallback callback(start, end, m_Settings);
    m_World.convexSweepTest(&m_Capsule, At(from), At(from + direction * distance), callback);
    if (!callback.hasHit()) return std::nullopt;
    return Hit{callback.m_closestHitFraction * distance, glm::normalize(ToGlm(callback.m_hitNormalWorld)),
               ToGlm(callback.m_hitPointWorld)};
}

// Tells whether a hit can carry the character: either its normal is walkable, or it is the edge of
// a low step. The second case needs a character that began the move on the ground, a normal
// pointing at least slightly up and a hit no higher than the step offset above the feet.
bool CharacterMotion::Supports(const Hit& hit, const glm::vec3& center) const {
    if (Walkable(hit.normal)) return true;
    const float feet = center.y - 0.5f * m_Settings.height;
    if (!m_OnGround || hit.normal.y <= 1e-3f || hit.point.y - feet > m_Settings.stepOffset) return false;
    // A step's edge has walkable ground just beyond it; a steep slope only more slope.
    const glm::vec2 inward = -glm::vec2(hit.normal.x, hit.normal.z);
    // A normal pointing straight up or down has no sideways part, so there is no inward direction
    // to probe.
    if (glm::length(inward) < 1e-4f) return false;
    const glm::vec2 beyond = glm::vec2(hit.point.x, hit.point.z) + glm::normalize(inward) * kEdgeProbeInset;
    // The ray goes down just past the edge; beyond.y holds the world z. With the feet at 0, a step
    // offset of 0.3 and a hit at 0.2, it runs from 0.32 to 0.18.
    const btVector3 from(beyond.x, feet + m_Settings.stepOffset + kEdgeProbeInset, beyond.y);
    const btVector3 to(beyond.x, hit.point.y - kEdgeProbeInset, beyond.y);
    RayCallback ray(from, to, m_Settings);
    m_World.rayTest(from, to, ray);
    return ray.hasHit() && Walkable(glm::normalize(ToGlm(ray.m_hitNormalWorld)));
}

// Moves the centre along delta and turns what is left along each surface hit. Movement still left
// after the last iteration is dropped.
void CharacterMotion::Slide(glm::vec3& center, glm::vec3 delta, Pass pass, Result& result) const {
    const float skin = m_Settings.skinWidth;
    for (int iteration = 0; iteration < kMaxSlideIterations; ++iteration) {
        const float length = glm::length(delta);
        if (length < kTinyDistance) return;
        const glm::vec3 direction = delta / length;
        // Looking one skin further finds what is already within the skin.
        const std::optional<Hit> hit = Sweep(center, direction, length + skin);
        if (!hit) {
            center += delta;
            return;
        }
        // Stops one skin short of the surface. With length 1, skin 0.1 and a hit at 0.5, it
        // travels 0.4 and has 0.6 left. A hit already within the skin gives 0 rather than a step
        // back.
        const float travel = std::clamp(hit->distance - skin, 0.0f, length);
        center += direction * travel;
        const glm::vec3& normal = hit->normal;
        const bool support = Supports(*hit, center);
        if (support) {
            result.flags = result.flags | CollisionFlags::Below;
        } else if (normal.y < -0.5f) {
            result.flags = result.flags | CollisionFlags::Above;
        } else {
            result.flags = result.flags | CollisionFlags::Sides;
        }
        // Landing ends the downward pass; going on would let the character slide down slopes it
        // can stand on.
        if (pass == Pass::Down && support) {
            result.grounded = true;
            return;
        }
        // What is left runs along the surface; a slope too steep to walk is a wall.
        const glm::vec3 remaining = direction * (length - travel);
        // Removes the part that goes into the surface: (0.6, 0, 0.2) against the normal (-1, 0, 0)
        // leaves (0, 0, 0.2).
        delta = remaining - normal * glm::dot(remaining, normal);
        // Sliding along a steep slope would otherwise turn sideways movement into a climb.
        if (pass == Pass::Side && !support) delta.y = std::min(delta.y, 0.0f);
    }
}

// Pushes the capsule out of its deepest overlap, then tests again, since one push can move it into
// another obstacle. It stops early once no overlap counts.
void CharacterMotion::Depenetrate(glm::vec3& center) {
    btCollisionObject probe;
    probe.setCollisionShape(&m_Capsule);
    for (int iteration = 0; iteration < kMaxDepenetrationIterations; ++iteration) {
        probe.setWorldTransform(At(center));
        DeepestOverlap overlap(probe, m_Settings);
        m_World.contactTest(&probe, overlap);
        if (overlap.normalOut == glm::vec3(0.0f)) return;
        center += overlap.normalOut * overlap.depthOut;
    }
}

CharacterMotion::Result CharacterMotion::MoveOnce(const glm::vec3& start, const glm::vec3& displacement,
                                                  float stepUp) const {
    // Up (by the step offset too, when stepping), across, then down again.
    Result result;
    glm::vec3 center = start;
    const glm::vec3 across(displacement.x, 0.0f, displacement.z);
    const float rise = std::max(displacement.y, 0.0f);
    Slide(center, {0.0f, rise + stepUp, 0.0f}, Pass::Up, result);
    // Counts only the height gained beyond the requested rise. If a ceiling stops a step of 0.3 at
    // 0.1, only 0.1 has to come down again.
    const float lifted = std::max(center.y - start.y - rise, 0.0f);
    Slide(center, across, Pass::Side, result);
    // With a lift of 0.1 and a requested fall of 0.02 the drop is -0.12, so the step height is
    // given back on top of the normal fall.
    const float drop = std::min(displacement.y, 0.0f) - lifted;
    if (drop < -kTinyDistance) {
        Slide(center, {0.0f, drop, 0.0f}, Pass::Down, result);
    } else {
        // Not moving down: still grounded if the ground is within the skin.
        const std::optional<Hit> ground = Sweep(center, {0.0f, -1.0f, 0.0f}, 2.0f * m_Settings.skinWidth);
        result.grounded = ground.has_value() && Supports(*ground, center);
        if (result.grounded) result.flags = result.flags | CollisionFlags::Below;
    }
    result.center = center;
    return result;
}

CharacterMotion::Result CharacterMotion::Move(const glm::vec3& start, const glm::vec3& displacement,
                                              bool wasGrounded) {
    glm::vec3 center = start;
    // Must be set before the passes, since Supports reads it to decide whether step edges count.
    m_OnGround = wasGrounded;
    // Done first because the sweeps ignore surfaces the capsule moves out of, and both attempts
    // should start from the same freed position.
    Depenetrate(center);
    const Result plain = MoveOnce(center, displacement, 0.0f);
    const glm::vec3 across(displacement.x, 0.0f, displacement.z);
    // In the air, with no step offset or with no sideways movement, a step can't help, so the
    // second attempt is saved.
    if (!wasGrounded || m_Settings.stepOffset <= 0.0f || glm::length(across) < kTinyDistance) return plain;
    // Stepping counts only where it lands on something higher than walking would (a step); against a wall
    // too high to climb, the capsule's round bottom would otherwise creep up the edge.
    const Result stepped = MoveOnce(center, displacement, m_Settings.stepOffset);
    const glm::vec3 forward = glm::normalize(across);
    // Measured along the requested direction, so a sideways slide doesn't count as progress. If
    // walking stops at 0.1 and stepping reaches 0.5, higher up and grounded, the step is taken.
    const bool further = glm::dot(stepped.center - plain.center, forward) > kTinyDistance;
    const bool higher = stepped.center.y > plain.center.y + kTinyDistance;
    return stepped.grounded && further && higher ? stepped : plain;
}

}  // namespace engine::detail
