#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

// Shows the player the way to a target. While a target is set (a path), the marker object floats
// `markerHeight` above the target, turned towards the player's camera so it reads from anywhere; without a
// target the marker is hidden. The player's camera and transform are switched when the player changes body
// (on foot, driving). One per scene.
class NavigationMarkers : public Component {
public:
    Camera* playerCamera() const { return m_PlayerCamera.Get(); }
    void SetPlayerCamera(Camera* camera) { m_PlayerCamera = camera; }
    Transform* playerTransform() const { return m_PlayerTransform.Get(); }
    void SetPlayerTransform(Transform* player) { m_PlayerTransform = player; }

    Transform* target() const { return m_Target.Get(); }
    void SetTarget(Transform* target) { m_Target = target; }
    void ClearTarget() { m_Target.Reset(); }
    // A target is set and still exists.
    bool hasPath() const { return target() != nullptr; }

    // The object shown over the target; null for none.
    Transform* marker() const { return m_Marker.Get(); }
    void SetMarker(Transform* marker) { m_Marker = marker; }
    float markerHeight() const { return m_MarkerHeight; }
    void SetMarkerHeight(float height) { m_MarkerHeight = height; }

    // The level direction from the player to the target (unit length); nothing without a path, without a
    // player, or when the player stands right over the target.
    std::optional<glm::vec3> DirectionToTarget() const;
    // The distance from the player to the target; nothing without a path or a player.
    std::optional<float> DistanceToTarget() const;
    // Where the target shows on the player's camera (pixels; z the distance in front, negative behind);
    // nothing without a path or a camera.
    std::optional<glm::vec3> TargetScreenPoint() const;

protected:
    void LateUpdate() override;

private:
    void PlaceMarker(Transform& marker, const Transform& target) const;

    Ref<Camera> m_PlayerCamera;
    Ref<Transform> m_PlayerTransform;
    Ref<Transform> m_Target;
    Ref<Transform> m_Marker;
    float m_MarkerHeight = 4.0f;
};

}  // namespace engine
