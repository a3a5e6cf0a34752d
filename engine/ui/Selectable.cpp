/*
 * Keeps a control's pointer, selection and interaction flags and turns them into one state, shown
 * as a tint on the target graphic. Event handlers update a flag and call EvaluateAndTransition,
 * which picks the state by priority and hands it to the virtual DoStateTransition. The event
 * system owns the selection: Select asks it for a change, and m_HasSelection follows through
 * OnSelect and OnDeselect. Awake enters the control in its RectTransform's list and OnDestroy
 * takes it out.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"

namespace engine::ui {

void Selectable::SetInteractable(bool interactable) {
    if (interactable == m_Interactable) return;
    m_Interactable = interactable;
    if (!m_Interactable) {
        // A control that is switched off gives up the selection, so the event system is not left
        // with one the player cannot operate.
        if (UiSystem* ui = UiSystem::Current();
            ui != nullptr && ui->events().currentSelectedGameObject() == &gameObject()) {
            ui->events().SetSelectedGameObject(nullptr);
        }
    }
    EvaluateAndTransition();
}

bool Selectable::IsInteractable() const {
    // The groups are asked afresh on each call; m_GroupsAllowInteraction serves this class only to
    // notice a change.
    return m_Interactable && CanvasGroup::StateAt(transform()).interactable;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    m_TargetGraphic = graphic;
    if (isActiveAndEnabled()) DoStateTransition(currentSelectionState(), true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    m_Colors = colors;
    EvaluateAndTransition();
}

void Selectable::SetTransition(Transition transition) {
    m_Transition = transition;
    EvaluateAndTransition();
}

Selectable::SelectionState Selectable::currentSelectionState() const {
    // The order of these tests is the priority. A control that is held, selected and hovered shows
    // Pressed, falls back to Selected on release, and shows Highlighted only once it is
    // deselected.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_PointerDown) return SelectionState::Pressed;
    if (m_HasSelection) return SelectionState::Selected;
    if (m_PointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    if (UiSystem* ui = UiSystem::Current()) ui->events().SetSelectedGameObject(&gameObject());
}

void Selectable::EvaluateAndTransition() {
    if (isActiveAndEnabled()) DoStateTransition(currentSelectionState(), false);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    Graphic* target = m_TargetGraphic.Get();
    if (m_Transition != Transition::ColorTint || target == nullptr) return;
    glm::vec4 tint = m_Colors.normalColor;
    switch (state) {
        case SelectionState::Normal:
            break;
        case SelectionState::Highlighted:
            tint = m_Colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            tint = m_Colors.pressedColor;
            break;
        case SelectionState::Selected:
            tint = m_Colors.selectedColor;
            break;
        case SelectionState::Disabled:
            tint = m_Colors.disabledColor;
            break;
    }
    // A duration of zero is how an instant transition is passed on.
    target->CrossFadeColor(tint * m_Colors.colorMultiplier, instant ? 0.0f : m_Colors.fadeDuration, true,
                           true);
}

void Selectable::SetGroupsAllowInteraction(bool allowed) {
    // Repeated reports of the same answer stop here, so only a real change starts a transition.
    if (allowed == m_GroupsAllowInteraction) return;
    m_GroupsAllowInteraction = allowed;
    EvaluateAndTransition();
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != InputButton::Left) return;
    if (IsInteractable()) Select();
    // Recorded even when the control is not interactable. Disabled outranks it in
    // currentSelectionState, so the press shows only if interaction is allowed again while the
    // button is held.
    m_PointerDown = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button != InputButton::Left) return;
    m_PointerDown = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData& /*data*/) {
    m_PointerInside = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData& /*data*/) {
    m_PointerInside = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect() {
    m_HasSelection = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect() {
    m_HasSelection = false;
    EvaluateAndTransition();
}

void Selectable::Awake() {
    m_RectTransform = dynamic_cast<RectTransform*>(&transform());
    if (m_RectTransform != nullptr) m_RectTransform->m_Selectables.push_back(this);
    // A target set before Awake is kept; the object's own graphic is only the default.
    if (!m_TargetGraphic) m_TargetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    const UiSystem* ui = UiSystem::Current();
    // OnDisable cleared the flag, but this object may be the selected one by now, so the event
    // system is asked.
    m_HasSelection = ui != nullptr && ui->events().currentSelectedGameObject() == &gameObject();
    m_PointerDown = false;
    // Starting from the present answer keeps the first equal report from counting as a change.
    m_GroupsAllowInteraction = CanvasGroup::StateAt(transform()).interactable;
    DoStateTransition(currentSelectionState(), true);
}

void Selectable::OnDisable() {
    m_PointerInside = false;
    m_PointerDown = false;
    m_HasSelection = false;
    // Normal is passed outright because EvaluateAndTransition ignores an inactive control, and
    // because the computed state could be Disabled and leave that tint behind.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::OnDestroy() {
    if (m_RectTransform != nullptr) std::erase(m_RectTransform->m_Selectables, this);
}

}  // namespace engine::ui
