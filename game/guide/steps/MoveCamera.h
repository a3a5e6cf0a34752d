#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

// A step that puts the camera at a world pose.
class MoveCamera : public engine::Component {
public:
    engine::Ref<engine::Transform> camera;
    glm::vec3 pos{0.0f};
    // Euler angles, degrees.
    glm::vec3 rot{0.0f};

protected:
    void Start() override;
};
