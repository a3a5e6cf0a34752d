#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// A step that puts an object (usually the player) at a pose, in its parent's space when `local`.
class MoveObject : public engine::Component {
public:
    bool local = false;
    engine::Ref<engine::Transform> player;
    glm::vec3 pos{0.0f};
    // Euler angles, degrees.
    glm::vec3 rot{0.0f};

protected:
    void Start() override;
};
