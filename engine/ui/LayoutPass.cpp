/*
 * Rebuilds the frame from the root canvases: Run puts them in order, fits each to the screen and
 * walks its hierarchy with Visit. Visit places a node before its children, because each child
 * needs its parent's rectangle and world matrix. Group state and clip are passed down by value, so
 * what a node changes reaches its descendants but not its siblings.
 */
#include "engine/ui/LayoutPass.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiFrame.h"

namespace engine::ui {

namespace {

// Points are scaled first, then rotated, then moved. The identity rotation is common enough to
// test for, which saves a matrix product.
glm::mat4 LocalMatrix(const Transform& transform) {
    glm::mat4 matrix = glm::translate(glm::mat4(1.0f), transform.localPosition());
    if (transform.localRotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
        matrix *= glm::mat4_cast(transform.localRotation());
    return glm::scale(matrix, transform.localScale());
}

// The result is x, y, width and height of the upright box round the four transformed corners. For
// a rotated rectangle the box is larger than the rectangle itself: a 100x100 square turned by 45°
// gives about 141x141.
glm::vec4 ScreenBounds(const glm::mat4& world, const Rect& rect) {
    const glm::vec2 corners[4] = {rect.min(), {rect.x, rect.yMax()}, rect.max(), {rect.xMax(), rect.y}};
    glm::vec2 low(std::numeric_limits<float>::max());
    glm::vec2 high(std::numeric_limits<float>::lowest());
    for (const glm::vec2& corner : corners) {
        const glm::vec2 screen(world * glm::vec4(corner, 0.0f, 1.0f));
        low = glm::min(low, screen);
        high = glm::max(high, screen);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

glm::vec4 Intersect(const glm::vec4& a, const glm::vec4& b) {
    const glm::vec2 low = glm::max(glm::vec2(a.x, a.y), glm::vec2(b.x, b.y));
    const glm::vec2 high = glm::min(glm::vec2(a.x + a.z, a.y + a.w), glm::vec2(b.x + b.z, b.y + b.w));
    // Boxes that do not overlap would give a negative size: 0..10 against 20..30 yields 10 - 20,
    // which becomes a width of 0.
    return {low.x, low.y, std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)};
}

}  // namespace

void LayoutPass::Run(std::span<Canvas* const> canvases, const Screen& screen, UiFrame& frame) {
    frame.Clear();
    m_Roots.clear();
    for (Canvas* canvas : canvases) {
        if (!canvas->isRootCanvas()) continue;
        // Insertion keeps canvases of equal order in the order they came, without a sort buffer.
        auto at = m_Roots.end();
        // The strict comparison stops behind canvases of equal order, so orders 0, 5, 0 become 0,
        // 0, 5 with the two zeros as they arrived.
        while (at != m_Roots.begin() && (*(at - 1))->sortingOrder() > canvas->sortingOrder())
            --at;
        m_Roots.insert(at, canvas);
    }
    for (Canvas* canvas : m_Roots) {
        canvas->FitToScreen(screen);
        CanvasLayout& out = frame.AddCanvas(*canvas, canvas->scaleFactor(), canvas->sortingOrder());
        Visit(*canvas->rectTransform(), Rect{}, glm::mat4(1.0f), GroupState{}, std::nullopt, true, out);
    }
}

void LayoutPass::Visit(RectTransform& node, const Rect& parentRect, const glm::mat4& parentWorld,
                       GroupState groups, std::optional<glm::vec4> clip, bool isRoot, CanvasLayout& out) {
    // A disabled nested canvas hides its whole subtree, as the return comes before the children
    // are visited.
    if (!isRoot && node.m_Canvas != nullptr && !node.m_Canvas->isActiveAndEnabled()) return;
    const Rect rect = node.ApplyLayout(parentRect);
    const glm::mat4 world = parentWorld * LocalMatrix(node);
    if (node.m_Group != nullptr && node.m_Group->isActiveAndEnabled()) groups = groups.Under(*node.m_Group);
    // The clip is narrowed before the node's own graphic is recorded, so a mask clips that graphic
    // as well as its descendants. Nested masks can only shrink the area.
    if (node.m_Mask != nullptr && node.m_Mask->isActiveAndEnabled()) {
        const glm::vec4 bounds = ScreenBounds(world, rect);
        clip = clip ? Intersect(*clip, bounds) : bounds;
    }
    for (Selectable* selectable : node.m_Selectables) {
        // Selectables get the combined flag on every run, so a change to a group further up
        // reaches them with the next layout.
        if (selectable->isActiveAndEnabled()) selectable->SetGroupsAllowInteraction(groups.interactable);
    }
    // The node's graphic is added before those of its children, which gives the items their
    // parent-first order.
    if (Graphic* graphic = node.m_Graphic; graphic != nullptr && graphic->isActiveAndEnabled()) {
        out.items.push_back(UiDrawItem{graphic, world, rect, groups.alpha,
                                       graphic->raycastTarget() && groups.blocksRaycasts, clip});
    }
    for (Transform* child : node.Children()) {
        if (!child->gameObject().activeSelf()) continue;
        // A child without a RectTransform ends the walk on its branch, so elements placed beneath
        // it are neither laid out nor drawn by this canvas.
        if (auto* childRect = dynamic_cast<RectTransform*>(child)) {
            Visit(*childRect, rect, world, groups, clip, false, out);
        }
    }
}

}  // namespace engine::ui
