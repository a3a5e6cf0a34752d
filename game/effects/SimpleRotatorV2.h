#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

// Spins its object about its own axes at RotationVector × Speed degrees a second, every frame.
class SimpleRotatorV2 : public engine::Component {
public:
    float Speed = 0.0f;
    glm::vec3 RotationVector{0.0f};

protected:
    void Update() override;
};
