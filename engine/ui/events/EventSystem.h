#pragma once

#include <map>

#include "engine/core/Ref.h"
#include "engine/ui/events/PointerEventData.h"

namespace engine {
class Input;
class Time;
}  // namespace engine

namespace engine::ui {

class UiFrame;

// Turns the mouse and every touch into pointer events on the interface: enter and exit as a pointer moves
// over elements, down on press, up and click on release, and begin-drag, drag and end-drag once a pressed
// pointer has moved past the drag threshold. Events go to the topmost raycast target under the pointer and
// bubble up to the nearest ancestor with a handler. It also keeps the selected object (the control last
// pressed).
class EventSystem {
public:
    static constexpr int kDefaultDragThreshold = 10;
    static constexpr double kDoubleClickSeconds = 0.3;

    EventSystem(const Input& input, const Time& time, const UiFrame& frame);

    // Pixels a pressed pointer moves before a drag begins.
    int pixelDragThreshold() const { return m_DragThreshold; }
    void SetPixelDragThreshold(int pixels);

    GameObject* currentSelectedGameObject() const { return m_Selected.Get(); }
    // Deselects the previous object and selects this one (null for none).
    void SetSelectedGameObject(GameObject* object);

    // Whether the mouse, or any touch in progress, is over a raycast target of the interface. A mouse that
    // has not reported anything yet (a phone, a headless run) is not a pointer.
    bool IsPointerOverGameObject() const;
    // The same for one pointer: the mouse (`PointerEventData::kMousePointerId`) or a touch by finger id.
    bool IsPointerOverGameObject(int pointerId) const;

    // One frame of pointer events, against the frame's layout. Returns whether any handler may have run,
    // and so may have changed the interface since the layout.
    bool Process();

private:
    bool MousePresent() const;
    void ProcessMouse();
    void ProcessTouches();
    void Press(PointerEventData& pointer);
    void Release(PointerEventData& pointer, bool allowClick);
    void Drag(PointerEventData& pointer);
    void EnterAndExit(PointerEventData& pointer, GameObject* newEnter);
    void ExitAll(PointerEventData& pointer);
    void DeselectIfSelectionChanged(GameObject* pressed);

    const Input& m_Input;
    const Time& m_Time;
    const UiFrame& m_Frame;
    int m_DragThreshold = kDefaultDragThreshold;
    Ref<GameObject> m_Selected;
    std::map<int, PointerEventData> m_Pointers;
    bool m_MouseSeen = false;   // the mouse has reported a position or a press
    bool m_SentEvents = false;  // during Process: some handler may have been called
};

}  // namespace engine::ui
