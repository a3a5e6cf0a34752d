#include "content/player/ArrowClearance.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/mesh/Mesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/PlayerManager.h"

namespace content {

namespace {

// The farthest any vertex of the models under `root` lies from root's origin, in root's own space.
float ModelReach(const engine::Transform& root) {
    float reach = 0.0f;
    for (const auto* model : root.gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (!model->sharedMesh()) continue;
        const engine::Transform& at = model->transform();
        for (const glm::vec3& vertex : model->sharedMesh()->positions())
            reach = std::max(reach, glm::length(root.InverseTransformPoint(at.TransformPoint(vertex))));
    }
    return reach;
}

}  // namespace

void ArrowClearance::Start() {
    m_RestPosition = transform().localPosition();
    m_RestScale = transform().localScale();
    // Measured in the arrow's own space, so it scales with the arrow; the eye above it is not scaled.
    m_Radius = ModelReach(transform()) * std::max({m_RestScale.x, m_RestScale.y, m_RestScale.z});
}

void ArrowClearance::LateUpdate() {
    engine::Transform* eye = transform().parent();
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
    if (eye == nullptr || physics == nullptr || m_Radius <= 0.0f) return;
    const glm::vec3 from = eye->position();
    const glm::vec3 toRest = eye->TransformPoint(m_RestPosition) - from;
    const float restDistance = glm::length(toRest);
    if (restDistance <= kNearest) return;

    const engine::Transform* carried =
        PlayerManager::IsInstanceNull() ? nullptr : PlayerManager::Instance().objectHolder.Get();
    const engine::ColliderFilter inTheWay = [carried](const engine::Collider& collider) {
        return carried == nullptr || !collider.transform().IsChildOf(*carried);
    };
    // Swept at the arrow's full size: drawn nearer it is smaller still, so where it stops it is clear.
    const std::optional<engine::RaycastHit> hit = physics->SphereCast(
        from, m_Radius, toRest, restDistance, solidLayers, engine::QueryTriggerInteraction::Ignore, inTheWay);
    const float distance = hit ? std::clamp(hit->distance, kNearest, restDistance) : restDistance;
    const float share = distance / restDistance;
    transform().SetLocalPosition(m_RestPosition * share);
    transform().SetLocalScale(m_RestScale * share);
}

}  // namespace content
