/*
 * Turns one pointer's press, drags and release into a 2D value inside the unit circle. The first
 * press claims the stick, and later events count only if they carry the same pointer id. Release
 * and disabling both give the claim up and return the value to zero. Accepted events end in
 * Publish, which moves the knob and raises the event when the value differs.
 */
#include "engine/ui/OnScreenJoystick.h"

#include <algorithm>

#include "engine/ui/events/PointerEventData.h"

namespace engine::ui {

void OnScreenJoystick::OnPointerDown(PointerEventData& data) {
    if (m_Held) return;  // one thumb at a time
    m_Held = true;
    m_Pointer = data.pointerId;
    Follow(data.position);
}

void OnScreenJoystick::OnDrag(PointerEventData& data) {
    if (m_Held && data.pointerId == m_Pointer) Follow(data.position);
}

void OnScreenJoystick::OnPointerUp(PointerEventData& data) {
    if (!m_Held || data.pointerId != m_Pointer) return;
    m_Held = false;
    m_Pointer = -1;
    Publish(glm::vec2(0.0f));
}

void OnScreenJoystick::OnDisable() {
    m_Held = false;
    m_Pointer = -1;
    Publish(glm::vec2(0.0f));
}

void OnScreenJoystick::Follow(const glm::vec2& screenPoint) {
    const Rect area = static_cast<const RectTransform&>(transform()).ScreenRect();
    // The floor of 1 keeps the division below defined when the area has no size.
    const float radius = std::max(1.0f, std::min(area.width, area.height) * 0.5f);
    // In a 200 by 100 area the radius is 50, so a point 100 to the right of the centre gives (2,
    // 0), which is cut back to (1, 0).
    glm::vec2 offset = (screenPoint - area.center()) / radius;
    const float length = glm::length(offset);
    if (length > 1.0f) offset /= length;
    Publish(offset);
}

void OnScreenJoystick::Publish(const glm::vec2& value) {
    if (m_Knob) {
        // The knob's position is in the stick's own units, whatever the canvas scale.
        const Rect local = static_cast<const RectTransform&>(transform()).rect();
        m_Knob->SetAnchoredPosition(value * (std::min(local.width, local.height) * 0.5f));
    }
    if (value == m_Value) return;
    m_Value = value;
    onValueChanged.Raise(m_Value);
}

}  // namespace engine::ui
