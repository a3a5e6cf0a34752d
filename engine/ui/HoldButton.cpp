/*
 * Tracks the one pointer that holds the control, ignoring presses by others meanwhile, and raises
 * onHeldChanged only when the held state really changes.
 */
#include "engine/ui/HoldButton.h"

#include "engine/ui/events/PointerEventData.h"

namespace engine::ui {

void HoldButton::OnPointerDown(PointerEventData& data) {
    if (m_Held) return;
    m_Pointer = data.pointerId;
    SetHeld(true);
}

void HoldButton::OnPointerUp(PointerEventData& data) {
    if (data.pointerId == m_Pointer) SetHeld(false);
}

void HoldButton::SetHeld(bool held) {
    if (!held) m_Pointer = -1;
    if (held == m_Held) return;
    m_Held = held;
    onHeldChanged.Raise(held);
}

}  // namespace engine::ui
