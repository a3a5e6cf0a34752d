#include "game/guide/DirectionalArrow.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "game/guide/PathSystem.h"

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};

float HeadingOf(const glm::vec3& direction) {
    return std::atan2(direction.x, direction.z);
}

}  // namespace

void DirectionalArrow::ArrowState(bool state) {
    gameObject().SetActive(state);
}

void DirectionalArrow::LateUpdate() {
    if (PathSystem::IsInstanceNull()) return;
    const std::optional<glm::vec3> next = PathSystem::Instance().NextPoint();
    if (!next) return;
    // Like a compass needle: only the heading to the next point of the way counts.
    glm::vec3 toTarget = *next - transform().position();
    toTarget.y = 0.0f;
    if (glm::dot(toTarget, toTarget) < 1e-8f) return;
    const float heading = HeadingOf(toTarget);
    const engine::Transform* eye = viewer.Get();
    glm::vec3 look = eye != nullptr ? eye->forward() : glm::vec3(0.0f);
    look.y = 0.0f;
    if (tiltDegrees == 0.0f || glm::dot(look, look) < 1e-8f) {
        transform().SetRotation(glm::angleAxis(heading, kUp));
        return;
    }
    // The card faces the viewer's heading, tipped up about its right; the needle turns on the card.
    const float viewHeading = HeadingOf(look);
    transform().SetRotation(glm::angleAxis(viewHeading, kUp) *
                            glm::angleAxis(-glm::radians(tiltDegrees), kRight) *
                            glm::angleAxis(heading - viewHeading, kUp));
}
