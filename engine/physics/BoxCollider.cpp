/*
 * Turns an edge length and a scale into a Bullet box, which takes half extents.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/physics/detail/BulletConvert.h"
#include "engine/physics/detail/Finite.h"

namespace engine {

namespace {
// Keeps a box scaled to nothing on one axis from losing its volume.
constexpr float kMinimumHalfExtent = 0.0005f;
// Applies in full once the smallest half extent reaches 0.16; at 0.1 the margin is a quarter of
// it, 0.025.
constexpr float kDefaultMargin = 0.04f;
}  // namespace

void BoxCollider::SetSize(const glm::vec3& size) {
    if (!detail::IsFinite(size) || size.x <= 0.0f || size.y <= 0.0f || size.z <= 0.0f) {
        ReportInvalid("size");
        return;
    }
    m_Size = size;
    MarkShapeChanged();
}

ColliderShape BoxCollider::CreateShape(const glm::vec3& scale) const {
    const glm::vec3 half = glm::max(m_Size * scale * 0.5f, glm::vec3(kMinimumHalfExtent));
    auto box = std::make_unique<btBoxShape>(detail::ToBullet(half));
    // Bullet keeps the margin inside the box; a thin box needs a thinner one.
    box->setMargin(std::min(kDefaultMargin, 0.25f * std::min({half.x, half.y, half.z})));
    return ColliderShape(std::move(box));
}

}  // namespace engine
