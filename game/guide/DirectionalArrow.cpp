#include "game/guide/DirectionalArrow.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "game/guide/PathSystem.h"

void DirectionalArrow::ArrowState(bool state) {
    gameObject().SetActive(state);
}

void DirectionalArrow::LateUpdate() {
    if (PathSystem::IsInstanceNull()) return;
    const engine::Transform* target = PathSystem::Instance().target.Get();
    if (target == nullptr) return;
    // Level, like a compass needle: only the heading to the target counts.
    glm::vec3 toTarget = target->position() - transform().position();
    toTarget.y = 0.0f;
    if (glm::dot(toTarget, toTarget) < 1e-8f) return;
    const float heading = std::atan2(toTarget.x, toTarget.z);
    transform().SetRotation(glm::angleAxis(heading, glm::vec3(0.0f, 1.0f, 0.0f)));
}
