#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine::ui {

// A control that counts while it is held (a pedal, a sprint key): down when a pointer presses on it, up when
// that pointer lifts, wherever it is by then.
class HoldButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    Event<bool> onHeldChanged;

    bool isHeld() const { return m_Held; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    void OnDisable() override { SetHeld(false); }

private:
    void SetHeld(bool held);

    bool m_Held = false;
    int m_Pointer = -1;
};

}  // namespace engine::ui
