#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Rect.h"
#include "engine/ui/events/PointerEventData.h"

namespace engine::ui {

class Canvas;
class Graphic;

// One graphic as the last layout pass placed it.
struct UiDrawItem {
    Graphic* graphic = nullptr;  // null once the graphic is destroyed
    glm::mat4 world{1.0f};
    Rect rect;           // local
    float alpha = 1.0f;  // of the canvas groups above
    bool raycastable = false;
    std::optional<glm::vec4> clipRect;  // screen pixels: x, y, width, height
};

struct CanvasLayout {
    Canvas* canvas = nullptr;
    float scaleFactor = 1.0f;
    int sortingOrder = 0;
    std::vector<UiDrawItem> items;  // in draw order
};

// The laid-out interface of the current frame: every visible graphic of every root canvas, canvases in
// draw order. Hit tests run against it. Its buffers are kept from frame to frame.
class UiFrame {
public:
    void Clear() { m_Count = 0; }
    CanvasLayout& AddCanvas(Canvas& canvas, float scaleFactor, int sortingOrder);
    std::span<const CanvasLayout> canvases() const { return {m_Canvases.data(), m_Count}; }

    // A graphic that goes before the next layout pass is dropped from the frame, so hit tests in between
    // never reach it.
    void Forget(const Graphic& graphic);

    // The topmost raycast target under a screen point: the last drawn of the highest-sorted canvas.
    RaycastResult Raycast(const glm::vec2& screenPoint) const;

private:
    std::vector<CanvasLayout> m_Canvases;
    std::size_t m_Count = 0;
};

}  // namespace engine::ui
