/*
 * Turns pointer events into the button's own press, release and click events, for the left button
 * only.
 */
#include "engine/ui/Button.h"

#include "engine/ui/events/PointerEventData.h"

namespace engine::ui {

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Raise();
}

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != InputButton::Left) return;
    Press();
}

void Button::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (data.button == InputButton::Left && IsInteractable()) onPress.Raise(data);
}

void Button::OnPointerUp(PointerEventData& data) {
    // Read before the base call, so the release is judged by the state the button had when the
    // pointer came up.
    const bool wasInteractable = IsInteractable();
    Selectable::OnPointerUp(data);
    if (data.button == InputButton::Left && wasInteractable) onRelease.Raise(data);
}

}  // namespace engine::ui
