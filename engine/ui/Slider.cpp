/*
 * Maps a value between two limits to the anchors of a fill and a handle, and maps a pointer
 * position back to a value. Set clamps and stores a value, redraws, and raises the event if asked,
 * but returns early when nothing changes. A press either grabs the handle or jumps to the pointer,
 * and drags then go through UpdateDrag.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerEventData.h"

namespace engine::ui {

float Slider::normalizedValue() const {
    // Equal limits would divide by zero, so the slider then reads as 0. Limits in reverse order
    // work: from 10 to 0, a value of 3 gives -7 / -10 = 0.7.
    if (std::abs(m_MaxValue - m_MinValue) < 1e-6f) return 0.0f;
    return std::clamp((m_Value - m_MinValue) / (m_MaxValue - m_MinValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(std::lerp(m_MinValue, m_MaxValue, std::clamp(value, 0.0f, 1.0f)));
}

void Slider::SetMinValue(float value) {
    m_MinValue = m_WholeNumbers ? std::round(value) : value;
    Set(m_Value, true);
    // Set returns early if the value still fits, yet its place in the range has moved: 5 sits at
    // 0.5 between 0 and 10, but at 0.17 once the minimum is 4.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    m_MaxValue = m_WholeNumbers ? std::round(value) : value;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    m_WholeNumbers = whole;
    Set(m_Value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    m_Direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* fill) {
    m_FillRect = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    m_HandleRect = handle;
    UpdateVisuals();
}

float Slider::Clamped(float value) const {
    // std::clamp requires its bounds in order, and the minimum here may be the larger number.
    value = std::clamp(value, std::min(m_MinValue, m_MaxValue), std::max(m_MinValue, m_MaxValue));
    return m_WholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamped(value);
    if (clamped == m_Value) return;
    m_Value = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Raise(m_Value);
}

void Slider::UpdateVisuals() {
    const float shown = normalizedValue();
    const int along = axis();
    if (RectTransform* fill = m_FillRect.Get()) {
        glm::vec2 anchorMin(0.0f);
        glm::vec2 anchorMax(1.0f);
        Image* image = fill->gameObject().GetComponent<Image>();
        // A filled image shows the share itself, so its rectangle keeps the whole parent; other
        // fills are shortened by moving one anchor.
        if (image != nullptr && image->type() == Image::Type::Filled) {
            image->SetFillAmount(shown);
        } else if (reversed()) {
            // At 0.3 a reversed fill spans 0.7 to 1.
            anchorMin[along] = 1.0f - shown;
        } else {
            anchorMax[along] = shown;
        }
        fill->SetAnchors(anchorMin, anchorMax);
    }
    if (RectTransform* handle = m_HandleRect.Get()) {
        glm::vec2 anchorMin(0.0f);
        glm::vec2 anchorMax(1.0f);
        // Both anchors meet at one fraction along the axis, so the handle travels with the value
        // while its anchors still span the parent across it.
        anchorMin[along] = anchorMax[along] = reversed() ? 1.0f - shown : shown;
        handle->SetAnchors(anchorMin, anchorMax);
    }
}

bool Slider::MayDrag(const PointerEventData& data) const {
    return isActiveAndEnabled() && IsInteractable() && data.button == InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& data) {
    // The handle moves in its parent, the fill in its parent: that area is what the pointer is measured in.
    RectTransform* moved = m_HandleRect ? m_HandleRect.Get() : m_FillRect.Get();
    auto* area = moved != nullptr ? dynamic_cast<RectTransform*>(moved->parent()) : nullptr;
    if (area == nullptr) return;
    const Rect rect = area->rect();
    const int along = axis();
    // An area without length offers no fraction to measure and would make the division below
    // meaningless.
    if (rect.size()[along] <= 0.0f) return;
    glm::vec2 local;
    if (!area->ScreenPointToLocalPoint(data.position, local)) return;
    // Local coordinates start at the area's pivot, so its lower-left corner is subtracted first.
    // In an area from -100 to 100, a pointer at 50 with a grab offset of 10 gives 140 / 200 = 0.7.
    const float fraction =
        std::clamp((local - rect.min() - m_GrabOffset)[along] / rect.size()[along], 0.0f, 1.0f);
    SetNormalizedValue(reversed() ? 1.0f - fraction : fraction);
}

void Slider::OnPointerDown(PointerEventData& data) {
    if (!MayDrag(data)) return;
    Selectable::OnPointerDown(data);
    // Cleared on each accepted press, or the offset of an earlier grab would shift a jump on the
    // bare track.
    m_GrabOffset = glm::vec2(0.0f);
    // Taking the handle keeps it under the pointer where it was taken; a press elsewhere jumps there.
    if (RectTransform* handle = m_HandleRect.Get();
        handle != nullptr && handle->ContainsScreenPoint(data.position)) {
        glm::vec2 local;
        if (handle->ScreenPointToLocalPoint(data.position, local)) m_GrabOffset = local;
        // Leaving before UpdateDrag means that merely touching the handle does not change the
        // value.
        return;
    }
    UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
    // Checked again for each drag event, so a slider that stops being interactable while held
    // stops following the pointer.
    if (MayDrag(data)) UpdateDrag(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Assigned directly instead of through Set, so bringing the value into range on enable raises
    // no event.
    m_Value = Clamped(m_Value);
    UpdateVisuals();
}

}  // namespace engine::ui
