/*
 * Builds a Bullet capsule from radius, full height and axis; the setters keep values that
 * CreateShape can use without further checks and mark the shape changed.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/physics/detail/Finite.h"

namespace engine {

namespace {
constexpr float kMinimumRadius = 0.0005f;
}

void CapsuleCollider::SetRadius(float radius) {
    // NaN compares false with 0, so the range test alone would accept it.
    if (!detail::IsFinite(radius) || radius <= 0.0f) {
        ReportInvalid("radius");
        return;
    }
    m_Radius = radius;
    MarkShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (!detail::IsFinite(height) || height < 0.0f) {
        ReportInvalid("height");
        return;
    }
    m_Height = height;
    MarkShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    if (direction < 0 || direction > 2) {
        ReportInvalid("direction");
        return;
    }
    m_Direction = direction;
    MarkShapeChanged();
}

ColliderShape CapsuleCollider::CreateShape(const glm::vec3& scale) const {
    const int axis = m_Direction;
    const float axisScale = scale[axis];
    // The modulo picks the two axes across the capsule: for Z these are 0 and 1.
    const float radialScale = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    const float radius = std::max(m_Radius * radialScale, kMinimumRadius);
    // Bullet wants the length between the cap centres: height 2 and radius 0.5 give 1, height 0.8
    // gives 0, a sphere.
    const float straight = std::max(m_Height * axisScale - 2.0f * radius, 0.0f);
    switch (axis) {
        case 0:
            return ColliderShape(std::make_unique<btCapsuleShapeX>(radius, straight));
        case 2:
            return ColliderShape(std::make_unique<btCapsuleShapeZ>(radius, straight));
        default:
            return ColliderShape(std::make_unique<btCapsuleShape>(radius, straight));
    }
}

}  // namespace engine
