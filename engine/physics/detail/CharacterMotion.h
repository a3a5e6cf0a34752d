#pragma once

#include <optional>

#include <btBulletCollisionCommon.h>
#include <glm/glm.hpp>

#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerCollisionMatrix.h"

namespace engine::detail {

// Collide-and-slide of an upright capsule through a collision world, one Move at a time.
class CharacterMotion {
public:
    struct Settings {
        float radius;
        float height;  // including both caps
        float slopeLimitDegrees;
        float stepOffset;
        float skinWidth;
        int layer;
        const LayerCollisionMatrix* layers;
        const btCollisionObject* self;  // its own object, never an obstacle
    };
    struct Result {
        glm::vec3 center;  // where the capsule's centre ends
        CollisionFlags flags = CollisionFlags::None;
        bool grounded = false;
    };

    CharacterMotion(btCollisionWorld& world, const Settings& settings);

    Result Move(const glm::vec3& center, const glm::vec3& displacement, bool wasGrounded);

private:
    enum class Pass { Up, Side, Down };
    struct Hit {
        float distance;
        glm::vec3 normal;
        glm::vec3 point;
    };

    bool Walkable(const glm::vec3& normal) const { return normal.y >= m_MinWalkableY; }
    // Ground it may stand on: a walkable surface, or (while on the ground) the edge of a step low enough
    // to climb, which the capsule's round bottom meets at a steep angle.
    bool Supports(const Hit& hit, const glm::vec3& center) const;
    // The nearest obstacle within `distance` along `direction` from `from`, if any.
    std::optional<Hit> Sweep(const glm::vec3& from, const glm::vec3& direction, float distance) const;
    void Slide(glm::vec3& center, glm::vec3 delta, Pass pass, Result& result) const;
    Result MoveOnce(const glm::vec3& start, const glm::vec3& displacement, float stepUp) const;
    void Depenetrate(glm::vec3& center);

    btCollisionWorld& m_World;
    Settings m_Settings;
    btCapsuleShape m_Capsule;
    float m_MinWalkableY;
    bool m_OnGround = false;  // it started this move on the ground, so it may climb steps
};

}  // namespace engine::detail
