#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine::ui {

// A thumb stick on a touch screen: press inside its round area and drag; the value is the knob's offset
// from the centre as a fraction of the radius (inside the unit circle), and snaps back to zero on release.
// The knob (an optional child element) follows the thumb.
class OnScreenJoystick : public Component,
                         public IPointerDownHandler,
                         public IDragHandler,
                         public IPointerUpHandler {
public:
    Event<const glm::vec2&> onValueChanged;

    const glm::vec2& value() const { return m_Value; }
    bool isHeld() const { return m_Held; }
    // The element that moves with the thumb; it sits at the centre when released.
    void SetKnob(RectTransform* knob) { m_Knob = knob; }

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    void OnDisable() override;

private:
    void Follow(const glm::vec2& screenPoint);
    void Publish(const glm::vec2& value);

    Ref<RectTransform> m_Knob;
    glm::vec2 m_Value{0.0f};
    bool m_Held = false;
    int m_Pointer = -1;
};

}  // namespace engine::ui
