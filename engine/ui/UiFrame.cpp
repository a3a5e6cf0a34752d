/*
 * Stores where each graphic of the frame was placed, canvas by canvas, and answers which one lies
 * under a screen point. AddCanvas hands out an entry for the caller to fill in draw order, and
 * Raycast walks the entries backwards so that what was drawn last is hit first.
 */
#include "engine/ui/UiFrame.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

bool ClipContains(const std::optional<glm::vec4>& clip, const glm::vec2& point) {
    return !clip || Rect{clip->x, clip->y, clip->z, clip->w}.Contains(point);
}

bool HitsItem(const UiDrawItem& item, const glm::vec2& screenPoint) {
    const glm::mat4& world = item.world;
    glm::vec2 local;
    if (world[0][1] == 0.0f && world[1][0] == 0.0f && world[0][2] == 0.0f && world[1][2] == 0.0f) {
        // No rotation: undo the scale and offset directly.
        if (world[0][0] == 0.0f || world[1][1] == 0.0f) return false;
        // With an offset of (100, 50) and a scale of 2, the screen point (120, 60) becomes (10,
        // 5). A zero scale has been turned away above, as it would divide by zero.
        local = (screenPoint - glm::vec2(world[3])) / glm::vec2(world[0][0], world[1][1]);
    } else if (!ScreenToLocal(glm::inverse(world), screenPoint, local)) {
        return false;
    }
    return item.rect.Contains(local);
}

}  // namespace

CanvasLayout& UiFrame::AddCanvas(Canvas& canvas, float scaleFactor, int sortingOrder) {
    // Entries past `m_Count` are left from earlier frames and are reused with their item storage.
    // Growing the vector can move the entries, so a returned reference must not be kept across
    // another call.
    if (m_Count == m_Canvases.size()) m_Canvases.emplace_back();
    CanvasLayout& layout = m_Canvases[m_Count++];
    layout.canvas = &canvas;
    layout.scaleFactor = scaleFactor;
    layout.sortingOrder = sortingOrder;
    layout.items.clear();
    return layout;
}

void UiFrame::Forget(const Graphic& graphic) {
    for (std::size_t c = 0; c < m_Count; ++c) {
        for (UiDrawItem& item : m_Canvases[c].items) {
            if (item.graphic == &graphic) {
                // The item stays in the list without its graphic; clearing `raycastable` as well
                // keeps Raycast from following the null pointer.
                item.graphic = nullptr;
                item.raycastable = false;
            }
        }
    }
}

RaycastResult UiFrame::Raycast(const glm::vec2& screenPoint) const {
    for (std::size_t c = m_Count; c-- > 0;) {
        const CanvasLayout& canvas = m_Canvases[c];
        for (std::size_t i = canvas.items.size(); i-- > 0;) {
            const UiDrawItem& item = canvas.items[i];
            if (!item.raycastable || !ClipContains(item.clipRect, screenPoint) ||
                !HitsItem(item, screenPoint))
                continue;
            RaycastResult hit;
            hit.gameObject = &item.graphic->gameObject();
            hit.graphic = item.graphic;
            hit.screenPosition = screenPoint;
            hit.sortingOrder = canvas.sortingOrder;
            hit.depth = static_cast<int>(i);
            return hit;
        }
    }
    return {};
}

}  // namespace engine::ui
