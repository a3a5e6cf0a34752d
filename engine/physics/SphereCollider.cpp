/*
 * Checks and stores a sphere's radius, and builds the Bullet sphere from it at the object's scale.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/physics/detail/Finite.h"

namespace engine {

namespace {
constexpr float kMinimumRadius = 0.0005f;
}

void SphereCollider::SetRadius(float radius) {
    if (!detail::IsFinite(radius) || radius <= 0.0f) {
        ReportInvalid("radius");
        return;
    }
    m_Radius = radius;
    MarkShapeChanged();
}

ColliderShape SphereCollider::CreateShape(const glm::vec3& scale) const {
    // Radius 0.5 at scale (1, 3, 2) gives 1.5; at scale zero the minimum radius keeps the shape
    // from collapsing to a point.
    const float largestScale = std::max({scale.x, scale.y, scale.z});
    return ColliderShape(std::make_unique<btSphereShape>(std::max(m_Radius * largestScale, kMinimumRadius)));
}

}  // namespace engine
