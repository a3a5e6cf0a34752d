#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/storage/IDoorSystem.h"
#include "game/storage/interaction/IInteractable.h"

namespace engine {
class Transform;
}

// The pair of doors of a shipping container. They swing to their open rotations and, whatever those are,
// close to the container's fixed closed rotations.
class ContainerDoor : public engine::Component, public IInteractable, public IDoorSystem {
public:
    // Local rotations of the closed doors, in degrees.
    static constexpr glm::vec3 kClosedRotation1{-90.0f, 0.0f, -180.0f};
    static constexpr glm::vec3 kClosedRotation2{90.0f, 0.0f, -180.0f};

    engine::Ref<engine::Transform> door1;
    // Local rotation of door1 when open, in degrees.
    glm::vec3 openValue1{0.0f};
    engine::Ref<engine::Transform> door2;
    glm::vec3 openValue2{0.0f};
    // Seconds to open or close when driven by a trigger volume.
    float timer = 1.0f;

    void DoorState(bool state, float delay) override;
    void OnEnter(engine::GameObject& volume) override;
    void OnExit(engine::GameObject& volume) override;
};
