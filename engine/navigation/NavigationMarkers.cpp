#include "engine/navigation/NavigationMarkers.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

namespace {

// Below this level distance the player stands over the target and has no way to point.
constexpr float kOverTargetDistance = 1e-4f;

}  // namespace

std::optional<glm::vec3> NavigationMarkers::DirectionToTarget() const {
    const Transform* to = target();
    const Transform* from = playerTransform();
    if (to == nullptr || from == nullptr) return std::nullopt;
    glm::vec3 level = to->position() - from->position();
    level.y = 0.0f;
    const float length = glm::length(level);
    if (length < kOverTargetDistance) return std::nullopt;
    return level / length;
}

std::optional<float> NavigationMarkers::DistanceToTarget() const {
    const Transform* to = target();
    const Transform* from = playerTransform();
    if (to == nullptr || from == nullptr) return std::nullopt;
    return glm::distance(to->position(), from->position());
}

std::optional<glm::vec3> NavigationMarkers::TargetScreenPoint() const {
    const Transform* to = target();
    const Camera* camera = playerCamera();
    if (to == nullptr || camera == nullptr) return std::nullopt;
    return camera->WorldToScreenPoint(to->position());
}

void NavigationMarkers::LateUpdate() {
    Transform* shown = marker();
    if (shown == nullptr) return;
    const Transform* to = target();
    // The marker must not be this component's own object, or hiding it would stop the markers for good.
    const bool ownObject = &shown->gameObject() == &gameObject() || transform().IsChildOf(*shown);
    if (ownObject) return;
    if (shown->gameObject().activeSelf() != (to != nullptr)) shown->gameObject().SetActive(to != nullptr);
    if (to != nullptr) PlaceMarker(*shown, *to);
}

void NavigationMarkers::PlaceMarker(Transform& shown, const Transform& to) const {
    shown.SetPosition(to.position() + glm::vec3(0.0f, m_MarkerHeight, 0.0f));
    const Camera* camera = playerCamera();
    if (camera == nullptr) return;
    const glm::vec3 toCamera = camera->transform().position() - shown.position();
    if (std::abs(toCamera.x) < kOverTargetDistance && std::abs(toCamera.z) < kOverTargetDistance) return;
    // Its face (+Z) turns to the camera about the vertical only, so the marker stays upright.
    const float yaw = std::atan2(toCamera.x, toCamera.z);
    shown.SetRotation(glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace engine
