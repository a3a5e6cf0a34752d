/*
 * Keeps an on/off state and fades a check mark to match it, with clicks and both setters going
 * through Set.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/events/PointerEventData.h"

namespace engine::ui {

void Toggle::SetGraphic(Graphic* graphic) {
    m_Graphic = graphic;
    ShowState(true);
}

void Toggle::Set(bool on, bool notify) {
    // Setting the present state again neither restarts the fade nor raises the event.
    if (on == m_IsOn) return;
    m_IsOn = on;
    ShowState(false);
    // Raised last, so handlers already see the new state.
    if (notify) onValueChanged.Raise(m_IsOn);
}

void Toggle::ShowState(bool instant) {
    if (Graphic* checkmark = m_Graphic.Get())
        checkmark->CrossFadeAlpha(m_IsOn ? 1.0f : 0.0f, instant ? 0.0f : kFadeSeconds, true);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != InputButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!m_IsOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowState(true);
}

}  // namespace engine::ui
