#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

// Turns its object by direction × speed degrees every physics step: a fixed amount a step, not scaled by
// time, so it keeps pace with the bodies it moves with.
class Rotation : public engine::Component {
public:
    glm::vec3 direction{0.0f};
    float speed = 0.0f;

protected:
    void FixedUpdate() override;
};
