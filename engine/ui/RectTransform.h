#pragma once

#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask2D;
class Selectable;

// The transform of an interface element: a rectangle placed relative to its parent's rectangle. The anchors
// (fractions of the parent's rectangle) fix a reference area; `sizeDelta` is how much larger than that area
// the element is, `anchoredPosition` where its pivot sits relative to the anchors' reference point. Under an
// overlay canvas one world unit is one screen pixel, origin bottom-left.
//
// The local position the base transform holds follows from these values: it is written whenever they
// change and on every layout pass. Moving the element through the base transform (`SetPosition`,
// `SetLocalPosition`) is taken over as a new anchored position, so tweens of either kind work.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    const glm::vec2& anchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(const glm::vec2& anchor);
    const glm::vec2& anchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(const glm::vec2& anchor);
    void SetAnchors(const glm::vec2& min, const glm::vec2& max);
    const glm::vec2& pivot() const { return m_Pivot; }
    void SetPivot(const glm::vec2& pivot);

    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(const glm::vec2& position);
    glm::vec3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(const glm::vec3& position);
    const glm::vec2& sizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(const glm::vec2& size);
    // The lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    glm::vec2 offsetMin() const;
    void SetOffsetMin(const glm::vec2& offset);
    glm::vec2 offsetMax() const;
    void SetOffsetMax(const glm::vec2& offset);
    // Makes the size along one axis `size`, whatever the anchors' spread is.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Fills the parent: anchors at its corners, no offsets.
    void StretchToParent();

    // The rectangle in local space: its position is the lower-left corner relative to the pivot.
    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right, in world space (screen pixels under an overlay canvas).
    std::array<glm::vec3, 4> GetWorldCorners() const;
    // The screen rectangle that bounds the world corners.
    Rect ScreenRect() const;
    bool ContainsScreenPoint(const glm::vec2& screenPoint) const;
    // A screen point in this rectangle's local space; false when the element is seen edge-on.
    bool ScreenPointToLocalPoint(const glm::vec2& screenPoint, glm::vec2& localPoint) const;

    // Local to world, from the current values of this element and its ancestors.
    glm::mat4 ComputeWorldMatrix() const;

private:
    friend class Canvas;
    friend class CanvasGroup;
    friend class Graphic;
    friend class LayoutPass;
    friend class RectMask2D;
    friend class Selectable;

    // The layout pass: places this element in its parent's rectangle and returns its own rectangle.
    Rect ApplyLayout(const Rect& parentRect);
    Rect ParentRect() const;
    glm::vec2 AnchorReference(const Rect& parentRect) const;
    // Takes over a move made through the base transform since this element last wrote its position.
    void AdoptExternalMove(const Rect& parentRect);
    void WriteLocalPosition(const Rect& parentRect);
    Rect RectIn(const Rect& parentRect) const;
    glm::vec2 EffectiveAnchoredPosition(const Rect& parentRect) const;
    bool IsCanvasRoot() const;
    template <class Change>
    void Edit(Change change);

    glm::vec2 m_AnchorMin{0.5f};
    glm::vec2 m_AnchorMax{0.5f};
    glm::vec2 m_Pivot{0.5f};
    glm::vec2 m_AnchoredPosition{0.0f};
    glm::vec2 m_SizeDelta{100.0f};
    glm::vec2 m_WrittenLocalPosition{0.0f};

    // The interface parts on this object, registered by the parts themselves while they exist.
    Canvas* m_Canvas = nullptr;
    CanvasGroup* m_Group = nullptr;
    Graphic* m_Graphic = nullptr;
    RectMask2D* m_Mask = nullptr;
    std::vector<Selectable*> m_Selectables;
};

// A screen point in the local plane (z = 0) of an element with this world-to-local matrix; false when the
// plane is seen edge-on.
bool ScreenToLocal(const glm::mat4& worldToLocal, const glm::vec2& screenPoint, glm::vec2& localPoint);

}  // namespace engine::ui
