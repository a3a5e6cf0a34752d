#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine::ui {

class Graphic;
class RectTransform;

// Base of the controls a player operates (buttons, sliders, toggles). A control is interactable when its
// own flag is on and every canvas group above it allows interaction; it shows its state (normal,
// highlighted under the mouse, pressed, selected after a press, disabled) by tinting its target graphic,
// which is the graphic on its own object unless another one is set.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    bool IsInteractable() const;
    Graphic* targetGraphic() const { return m_TargetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& colors() const { return m_Colors; }
    void SetColors(const ColorBlock& colors);
    Transition transition() const { return m_Transition; }
    void SetTransition(Transition transition);
    SelectionState currentSelectionState() const;

    // Makes this the selected object of the event system.
    void Select();

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Shows a state on the target graphic, at once or fading over the colour block's duration.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition();
    RectTransform* rectTransform() const { return m_RectTransform; }

private:
    friend class LayoutPass;
    // The layout pass reports what the canvas groups above allow, so a group change shows at once.
    void SetGroupsAllowInteraction(bool allowed);

    RectTransform* m_RectTransform = nullptr;
    Ref<Graphic> m_TargetGraphic;
    ColorBlock m_Colors;
    Transition m_Transition = Transition::ColorTint;
    bool m_Interactable = true;
    bool m_GroupsAllowInteraction = true;
    bool m_PointerInside = false;
    bool m_PointerDown = false;
    bool m_HasSelection = false;
};

}  // namespace engine::ui
