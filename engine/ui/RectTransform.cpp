/*
 * Derives an element's rectangle, local position and world matrix from its anchors, pivot, size
 * delta and anchored position, and turns screen points back into local ones. Setters go through
 * Edit and the layout pass through ApplyLayout; both first adopt a move made through the base
 * transform, then write the local position again. m_WrittenLocalPosition is what tells such a move
 * from the class's own write. Queries compute from the current values up the parent chain, so they
 * need no layout pass first.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/ui/Canvas.h"

namespace engine::ui {

// The pivot is the origin, so the corner lies at minus pivot times size. With a parent 800 wide,
// anchors at 0.25 and 0.75 and a size delta of 20, the width is 420, and a pivot of 0.5 puts x at
// -210.
Rect RectTransform::RectIn(const Rect& parentRect) const {
    const glm::vec2 size = parentRect.size() * (m_AnchorMax - m_AnchorMin) + m_SizeDelta;
    return Rect{-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
}

bool RectTransform::IsCanvasRoot() const {
    return m_Canvas != nullptr && dynamic_cast<RectTransform*>(parent()) == nullptr;
}

Rect RectTransform::ParentRect() const {
    if (const auto* parentRect = dynamic_cast<const RectTransform*>(parent())) return parentRect->rect();
    // Without a RectTransform parent the reference is empty: the anchors contribute nothing and
    // the size is the size delta alone.
    return Rect{};
}

glm::vec2 RectTransform::AnchorReference(const Rect& parentRect) const {
    return parentRect.min() + parentRect.size() * (m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot);
}

glm::vec2 RectTransform::EffectiveAnchoredPosition(const Rect& parentRect) const {
    const glm::vec2 local(localPosition());
    // A match with the last written position means nothing else moved the element, so the stored
    // value holds. Otherwise the anchored position is worked back from the local one.
    if (local == m_WrittenLocalPosition) return m_AnchoredPosition;
    return local - AnchorReference(parentRect);
}

void RectTransform::AdoptExternalMove(const Rect& parentRect) {
    m_AnchoredPosition = EffectiveAnchoredPosition(parentRect);
}

void RectTransform::WriteLocalPosition(const Rect& parentRect) {
    const glm::vec2 local = AnchorReference(parentRect) + m_AnchoredPosition;
    if (local != glm::vec2(localPosition())) SetLocalPosition(glm::vec3(local, localPosition().z));
    // Recorded even when the base transform already held this position, so the next comparison
    // takes it for the class's own.
    m_WrittenLocalPosition = local;
}

template <class Change>
void RectTransform::Edit(Change change) {
    const Rect parentRect = ParentRect();
    // This has to run before the change: an outside move is measured from the reference point of
    // the old anchors and pivot, and new ones would give a different anchored position for it.
    AdoptExternalMove(parentRect);
    change();
    WriteLocalPosition(parentRect);
}

// If only the parent's rectangle changed, the anchored position stays and the local position is
// recomputed from the new reference point, which is how elements follow a resized parent.
Rect RectTransform::ApplyLayout(const Rect& parentRect) {
    AdoptExternalMove(parentRect);
    WriteLocalPosition(parentRect);
    return RectIn(parentRect);
}

void RectTransform::SetAnchorMin(const glm::vec2& anchor) {
    Edit([&] { m_AnchorMin = anchor; });
}

void RectTransform::SetAnchorMax(const glm::vec2& anchor) {
    Edit([&] { m_AnchorMax = anchor; });
}

void RectTransform::SetAnchors(const glm::vec2& min, const glm::vec2& max) {
    Edit([&] {
        m_AnchorMin = min;
        m_AnchorMax = max;
    });
}

void RectTransform::SetPivot(const glm::vec2& pivot) {
    Edit([&] { m_Pivot = pivot; });
}

glm::vec2 RectTransform::anchoredPosition() const {
    return EffectiveAnchoredPosition(ParentRect());
}

void RectTransform::SetAnchoredPosition(const glm::vec2& position) {
    Edit([&] { m_AnchoredPosition = position; });
}

glm::vec3 RectTransform::anchoredPosition3D() const {
    return glm::vec3(anchoredPosition(), localPosition().z);
}

void RectTransform::SetAnchoredPosition3D(const glm::vec3& position) {
    Edit([&] { m_AnchoredPosition = glm::vec2(position); });
    // Depth plays no part in the layout and is set separately. Keeping the x and y that Edit has
    // just written stops this call from counting as an outside move.
    SetLocalPosition(glm::vec3(glm::vec2(localPosition()), position.z));
}

void RectTransform::SetSizeDelta(const glm::vec2& size) {
    Edit([&] { m_SizeDelta = size; });
}

glm::vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - m_SizeDelta * m_Pivot;
}

glm::vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + m_SizeDelta * (glm::vec2(1.0f) - m_Pivot);
}

void RectTransform::SetOffsetMin(const glm::vec2& offset) {
    Edit([&] {
        // The upper-right corner stays put while the lower-left one moves. With position 0, size
        // delta 100 and pivot 0.5 the offset is -50; setting -30 makes the change 20, the size
        // delta 80 and the position 10, and offsetMax is still 50.
        const glm::vec2 change = offset - (m_AnchoredPosition - m_SizeDelta * m_Pivot);
        m_SizeDelta -= change;
        m_AnchoredPosition += change * (glm::vec2(1.0f) - m_Pivot);
    });
}

void RectTransform::SetOffsetMax(const glm::vec2& offset) {
    Edit([&] {
        const glm::vec2 change = offset - (m_AnchoredPosition + m_SizeDelta * (glm::vec2(1.0f) - m_Pivot));
        m_SizeDelta += change;
        // The position grows by the same pivot share as the size does, which leaves offsetMin
        // unchanged.
        m_AnchoredPosition += change * m_Pivot;
    });
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int index = axis == Axis::Horizontal ? 0 : 1;
    const Rect parentRect = ParentRect();
    glm::vec2 sizeDelta = m_SizeDelta;
    // Solves RectIn for the size delta: a parent 800 wide with an anchor spread of 0.5 already
    // gives 400, so a wanted size of 300 needs -100.
    sizeDelta[index] = size - parentRect.size()[index] * (m_AnchorMax[index] - m_AnchorMin[index]);
    SetSizeDelta(sizeDelta);
}

void RectTransform::StretchToParent() {
    Edit([&] {
        m_AnchorMin = glm::vec2(0.0f);
        m_AnchorMax = glm::vec2(1.0f);
        m_SizeDelta = glm::vec2(0.0f);
        m_AnchoredPosition = glm::vec2(0.0f);
    });
}

Rect RectTransform::rect() const {
    return RectIn(ParentRect());
}

glm::mat4 RectTransform::ComputeWorldMatrix() const {
    glm::mat4 parentWorld(1.0f);
    Rect parentRect;
    if (const auto* parentRectTransform = dynamic_cast<const RectTransform*>(parent())) {
        parentWorld = parentRectTransform->ComputeWorldMatrix();
        parentRect = parentRectTransform->rect();
    } else if (parent() != nullptr && !IsCanvasRoot()) {
        parentWorld = parent()->localToWorldMatrix();  // an overlay canvas ignores what it hangs under
    }
    // Using the effective position lets a move through the base transform show here before any
    // layout pass has adopted it.
    const glm::vec2 position = AnchorReference(parentRect) + EffectiveAnchoredPosition(parentRect);
    return parentWorld * glm::translate(glm::mat4(1.0f), glm::vec3(position, localPosition().z)) *
           glm::mat4_cast(localRotation()) * glm::scale(glm::mat4(1.0f), localScale());
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    const glm::mat4 world = ComputeWorldMatrix();
    const Rect local = rect();
    const glm::vec2 corners[4] = {local.min(), {local.x, local.yMax()}, local.max(), {local.xMax(), local.y}};
    std::array<glm::vec3, 4> worldCorners;
    for (std::size_t i = 0; i < 4; ++i)
        worldCorners[i] = glm::vec3(world * glm::vec4(corners[i], 0.0f, 1.0f));
    return worldCorners;
}

Rect RectTransform::ScreenRect() const {
    const std::array<glm::vec3, 4> corners = GetWorldCorners();
    glm::vec2 low(corners[0]);
    glm::vec2 high(corners[0]);
    for (const glm::vec3& corner : corners) {
        low = glm::min(low, glm::vec2(corner));
        high = glm::max(high, glm::vec2(corner));
    }
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

bool RectTransform::ScreenPointToLocalPoint(const glm::vec2& screenPoint, glm::vec2& localPoint) const {
    return ScreenToLocal(glm::inverse(ComputeWorldMatrix()), screenPoint, localPoint);
}

bool RectTransform::ContainsScreenPoint(const glm::vec2& screenPoint) const {
    glm::vec2 local;
    // Testing in local space keeps the hit exact for a rotated element, where the bounding box of
    // ScreenRect would also take in the empty corners.
    return ScreenPointToLocalPoint(screenPoint, local) && rect().Contains(local);
}

bool ScreenToLocal(const glm::mat4& worldToLocal, const glm::vec2& screenPoint, glm::vec2& localPoint) {
    // The screen point is a line through every depth; it meets the element's plane at local z = 0.
    const glm::vec4 origin = worldToLocal * glm::vec4(screenPoint, 0.0f, 1.0f);
    const glm::vec4 direction = worldToLocal * glm::vec4(0.0f, 0.0f, 1.0f, 0.0f);
    // A direction with almost no local z runs parallel to the plane, so there is no single meeting
    // point and the division below would blow up.
    if (std::abs(direction.z) < 1e-6f) return false;
    const float along = -origin.z / direction.z;
    localPoint = glm::vec2(origin) + along * glm::vec2(direction);
    return true;
}

}  // namespace engine::ui
