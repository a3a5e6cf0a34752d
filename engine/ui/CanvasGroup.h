#pragma once

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace engine::ui {

class CanvasGroup;
class RectTransform;

// What the canvas groups above an element (its own included) make of it.
struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    // This state below `group`; a group that ignores its parents starts afresh.
    GroupState Under(const CanvasGroup& group) const;
};

// Fades, locks or lets pointers through a whole part of an interface: its alpha multiplies the alpha of
// every graphic below it, a non-interactable group makes every control below it non-interactable, and a
// group that does not block raycasts lets pointers pass through its graphics to what lies behind.
class CanvasGroup : public Component {
public:
    float alpha() const { return m_Alpha; }
    void SetAlpha(float alpha);
    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    bool blocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { m_BlocksRaycasts = blocks; }
    bool ignoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { m_IgnoreParentGroups = ignore; }

    // The combined state of the enabled groups on `element` and above it.
    static GroupState StateAt(const Transform& element);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    RectTransform* m_RectTransform = nullptr;
    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

}  // namespace engine::ui
