#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine::ui {

class Graphic;

// The topmost raycast target under a point, if any.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    glm::vec2 screenPosition{0.0f};
    int sortingOrder = 0;
    int depth = 0;  // draw order within the canvas: higher is on top

    bool isValid() const { return static_cast<bool>(gameObject); }
};

enum class InputButton { Left, Right, Middle };

// One pointer (the mouse, or one finger) as the event system tracks it from press to release, handed to
// every handler. Positions are screen pixels from the bottom-left corner.
class PointerEventData {
public:
    static constexpr int kMousePointerId = -1;

    int pointerId = kMousePointerId;
    InputButton button = InputButton::Left;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};  // since the last frame
    glm::vec2 pressPosition{0.0f};
    double clickTime = 0.0;  // real time of the last press
    int clickCount = 0;      // presses in quick succession
    bool eligibleForClick = false;
    bool dragging = false;
    // When false a drag starts on the first movement instead of past the drag threshold.
    bool useDragThreshold = true;

    Ref<GameObject> pointerEnter;     // the object the pointer is over
    Ref<GameObject> pointerPress;     // the object that took the press
    Ref<GameObject> rawPointerPress;  // the object under the press, handler or not
    Ref<GameObject> pointerClick;     // the object that will get the click
    Ref<GameObject> pointerDrag;      // the object being dragged
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;  // the object under the pointer and its ancestors that were entered

    bool IsPointerMoving() const { return delta != glm::vec2(0.0f); }
};

}  // namespace engine::ui
