#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

// A drag-to-look view for guided shots: dragging with the primary button turns the object, the pitch held
// between `minY` and `maxY` degrees.
class DragCamera : public engine::Component {
public:
    float sensitivityX = 2.0f;
    float sensitivityY = 2.0f;
    float minY = -80.0f;
    float maxY = 80.0f;
    bool invertX = false;
    bool invertY = false;
    // x: yaw, y: pitch, in degrees.
    glm::vec2 rotation{0.0f};
    bool isDragging = false;
    // In pixels.
    glm::vec2 lastMousePosition{0.0f};

    void HandleInput();

protected:
    void Start() override;
    void Update() override;
};
