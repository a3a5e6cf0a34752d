#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Image;
class RectTransform;

// A value between `minValue` and `maxValue` shown by a fill bar and a handle, set by dragging along it or
// pressing anywhere on it. The fill rectangle's anchors (or, for a filled image, its fill amount) and the
// handle's anchors follow the value inside their parents, which are the areas they move in.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Event<float> onValueChanged;

    float value() const { return m_Value; }
    void SetValue(float value) { Set(value, true); }
    // Sets the value without raising `onValueChanged`.
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float value);
    float minValue() const { return m_MinValue; }
    void SetMinValue(float value);
    float maxValue() const { return m_MaxValue; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return m_WholeNumbers; }
    void SetWholeNumbers(bool whole);
    Direction direction() const { return m_Direction; }
    void SetDirection(Direction direction);
    RectTransform* fillRect() const { return m_FillRect.Get(); }
    void SetFillRect(RectTransform* fill);
    RectTransform* handleRect() const { return m_HandleRect.Get(); }
    void SetHandleRect(RectTransform* handle);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    float Clamped(float value) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& data);
    bool MayDrag(const PointerEventData& data) const;
    int axis() const {
        return m_Direction == Direction::LeftToRight || m_Direction == Direction::RightToLeft ? 0 : 1;
    }
    bool reversed() const {
        return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom;
    }

    float m_MinValue = 0.0f;
    float m_MaxValue = 1.0f;
    float m_Value = 0.0f;
    bool m_WholeNumbers = false;
    Direction m_Direction = Direction::LeftToRight;
    Ref<RectTransform> m_FillRect;
    Ref<RectTransform> m_HandleRect;
    glm::vec2 m_GrabOffset{0.0f};  // where on the handle the pointer took it
};

}  // namespace engine::ui
