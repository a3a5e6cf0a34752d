#pragma once

#include "engine/events/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

// A control that runs `onClick` when pressed and released on it. While it is interactable it also raises
// `onPress` when a pointer goes down on it and `onRelease` when that pointer comes up (wherever it is
// then). A button that is not interactable, or under a canvas group that forbids interaction, does nothing.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;
    Event<const PointerEventData&> onPress;
    Event<const PointerEventData&> onRelease;

    // Clicks the button as a player would (when it is active and interactable).
    void Press();

    void OnPointerClick(PointerEventData& data) override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
};

}  // namespace engine::ui
