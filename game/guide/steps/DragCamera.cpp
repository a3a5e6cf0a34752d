/*
 * Locks the cursor at start, then turns mouse movement during a drag into yaw and pitch
 * accumulated in `rotation`.
 */
#include "game/guide/steps/DragCamera.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"

void DragCamera::Start() {
    engine::Engine::Get().input().SetCursorLocked(true);
}

void DragCamera::Update() {
    HandleInput();
}

void DragCamera::HandleInput() {
    const engine::Input& input = engine::Engine::Get().input();
    if (input.GetMouseButtonDown(0)) {
        isDragging = true;
        // Starting from the press position makes the first delta zero, so the view does not jump.
        lastMousePosition = input.mousePosition();
    }
    if (input.GetMouseButtonUp(0)) isDragging = false;
    if (!isDragging) return;

    const glm::vec2 delta = input.mousePosition() - lastMousePosition;
    lastMousePosition = input.mousePosition();
    rotation.x += (invertX ? -1.0f : 1.0f) * delta.x * sensitivityX;
    // Without invertY the sign is negative: a y delta of 10 pixels at sensitivity 2 lowers the
    // pitch value by 20 degrees, before the clamp.
    rotation.y += (invertY ? 1.0f : -1.0f) * delta.y * sensitivityY;
    rotation.y = std::clamp(rotation.y, minY, maxY);
    transform().SetLocalEulerAngles({rotation.y, rotation.x, 0.0f});
}
