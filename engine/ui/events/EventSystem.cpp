/*
 * Once a frame, turns the mouse and the touches into handler calls on interface objects, finding
 * the object under each pointer by raycasting the laid-out frame. What a pointer is doing lives in
 * its `m_Pointers` record from one frame to the next: `Press` stores the objects that took the
 * press, the click and the drag, and `Drag` and `Release` act on those later. For each pointer the
 * order is raycast, press, release, enter and exit, then drag. Handlers may change or destroy
 * objects, so targets are held as `Ref`s and looked up again between calls.
 */
#include "engine/ui/events/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/ExecuteEvents.h"

namespace engine::ui {

namespace {

// The nearest object that is `a` or `b` itself or an ancestor of both, since the walk from `a`
// goes upwards and stops at its first match. Null when either is null or they share no root.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    for (Transform* first = a != nullptr ? &a->transform() : nullptr; first != nullptr;
         first = first->parent()) {
        for (Transform* second = b != nullptr ? &b->transform() : nullptr; second != nullptr;
             second = second->parent()) {
            if (first == second) return &first->gameObject();
        }
    }
    return nullptr;
}

// `from` and its ancestors up to, not including, `end`.
std::vector<Ref<GameObject>> ChainBelow(GameObject* from, GameObject* end) {
    // Innermost first. With `end` null the chain runs to the root. Holding `Ref`s lets a handler
    // destroy an object further along the chain before its turn.
    std::vector<Ref<GameObject>> chain;
    for (Transform* at = from != nullptr ? &from->transform() : nullptr;
         at != nullptr && &at->gameObject() != end; at = at->parent()) {
        chain.emplace_back(&at->gameObject());
    }
    return chain;
}

}  // namespace

EventSystem::EventSystem(const Input& input, const Time& time, const UiFrame& frame)
    : m_Input(input), m_Time(time), m_Frame(frame) {}

void EventSystem::SetPixelDragThreshold(int pixels) {
    // `Drag` squares the threshold, so a negative one would act like its positive twin; it becomes
    // 0 instead, with which the first movement starts a drag.
    m_DragThreshold = std::max(pixels, 0);
}

void EventSystem::SetSelectedGameObject(GameObject* object) {
    // Selecting the selected object again sends nothing, so handlers do not see a deselect and
    // select for no change.
    if (object == m_Selected.Get()) return;
    m_SentEvents = true;
    GameObject* previous = m_Selected.Get();
    // Stored before the handlers run, so an `OnDeselect` that asks for the current selection
    // already gets the new object.
    m_Selected = object;
    events::Execute<IDeselectHandler>(previous, [](IDeselectHandler& handler) { handler.OnDeselect(); });
    events::Execute<ISelectHandler>(object, [](ISelectHandler& handler) { handler.OnSelect(); });
}

bool EventSystem::IsPointerOverGameObject() const {
    if (IsPointerOverGameObject(PointerEventData::kMousePointerId)) return true;
    return std::any_of(m_Input.touches().begin(), m_Input.touches().end(),
                       [&](const Touch& touch) { return m_Frame.Raycast(touch.position).isValid(); });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    if (pointerId == PointerEventData::kMousePointerId) {
        return MousePresent() && m_Frame.Raycast(m_Input.mousePosition()).isValid();
    }
    for (const Touch& touch : m_Input.touches()) {
        if (touch.fingerId == pointerId) return m_Frame.Raycast(touch.position).isValid();
    }
    // A finger that is not among the current touches is over nothing.
    return false;
}

bool EventSystem::Process() {
    // Cleared at the start and raised along the way by each step that may call a handler, so the
    // result covers the mouse and the touches together.
    m_SentEvents = false;
    ProcessMouse();
    ProcessTouches();
    return m_SentEvents;
}

bool EventSystem::MousePresent() const {
    // Until a mouse reports something its position is only the default corner, not a pointer.
    return m_MouseSeen || m_Input.mousePosition() != glm::vec2(0.0f) || m_Input.GetMouseButton(0);
}

void EventSystem::ProcessMouse() {
    if (!MousePresent()) return;
    // Remembered, so a mouse that later moves to exactly (0, 0) still counts as present.
    m_MouseSeen = true;
    auto [at, created] = m_Pointers.try_emplace(PointerEventData::kMousePointerId);
    PointerEventData& mouse = at->second;
    const glm::vec2 position = m_Input.mousePosition();
    // A new record has no earlier position to compare with: a mouse first seen at (800, 600) would
    // otherwise seem to have moved that far in one frame.
    mouse.delta = created ? glm::vec2(0.0f) : position - mouse.position;
    mouse.position = position;
    mouse.pointerCurrentRaycast = m_Frame.Raycast(position);
    // Press comes before release, so a button that went down and up within one frame still gives a
    // complete click.
    if (m_Input.GetMouseButtonDown(0)) Press(mouse);
    if (m_Input.GetMouseButtonUp(0)) Release(mouse, true);
    EnterAndExit(mouse, mouse.pointerCurrentRaycast.gameObject.Get());
    // Last, because `Press` zeroes `delta` and `Release` clears `pointerDrag`: neither the frame
    // of a press nor that of a release sends a drag from here.
    Drag(mouse);
}

void EventSystem::ProcessTouches() {
    for (const Touch& touch : m_Input.touches()) {
        auto [at, created] = m_Pointers.try_emplace(touch.fingerId);
        PointerEventData& pointer = at->second;
        pointer.pointerId = touch.fingerId;
        // A touch that has just begun has not moved, even if a record for the same finger id is
        // still there with an old position.
        pointer.delta =
            created || touch.phase == TouchPhase::Began ? glm::vec2(0.0f) : touch.position - pointer.position;
        pointer.position = touch.position;
        pointer.pointerCurrentRaycast = m_Frame.Raycast(touch.position);
        if (touch.phase == TouchPhase::Began) Press(pointer);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            // A cancelled touch (the system took it) ends without a click.
            Release(pointer, touch.phase == TouchPhase::Ended);
            // Sent before the record is erased, since `hovered` is the only list of what this
            // finger entered; without it those objects would never get their exit.
            ExitAll(pointer);
            m_Pointers.erase(at);
            continue;
        }
        EnterAndExit(pointer, pointer.pointerCurrentRaycast.gameObject.Get());
        Drag(pointer);
    }
    // A finger the input no longer reports is let go without a click.
    std::vector<int> lost;
    // The ids are gathered first because erasing a record while looping over the map would
    // invalidate the loop's iterator. The mouse is left out, as it is never among the touches.
    for (const auto& [id, pointer] : m_Pointers) {
        const bool reported = std::any_of(m_Input.touches().begin(), m_Input.touches().end(),
                                          [id = id](const Touch& touch) { return touch.fingerId == id; });
        if (id != PointerEventData::kMousePointerId && !reported) lost.push_back(id);
    }
    for (int id : lost) {
        PointerEventData& pointer = m_Pointers.at(id);
        Release(pointer, false);
        ExitAll(pointer);
        m_Pointers.erase(id);
    }
}

void EventSystem::Press(PointerEventData& pointer) {
    m_SentEvents = true;
    pointer.eligibleForClick = true;
    pointer.delta = glm::vec2(0.0f);
    pointer.dragging = false;
    // Set back on each press, before `OnInitializePotentialDrag` below, so a handler that switches
    // the threshold off does so for this press alone.
    pointer.useDragThreshold = true;
    pointer.pressPosition = pointer.position;
    pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;

    // Comes before the down event, so a control that selects itself in `OnPointerDown` is not
    // deselected again by the same press.
    DeselectIfSelectionChanged(pointer.pointerCurrentRaycast.gameObject.Get());
    // A finger arrives and presses in the same frame, so the enter is sent here to reach the
    // object before its down. The later call in the same frame sends nothing more if the target is
    // still the same.
    EnterAndExit(pointer, pointer.pointerCurrentRaycast.gameObject.Get());

    // A handler may destroy what is under the pointer, so it is looked up again after each call.
    GameObject* pressed = events::ExecuteHierarchy<IPointerDownHandler>(
        pointer.pointerCurrentRaycast.gameObject.Get(),
        [&](IPointerDownHandler& handler) { handler.OnPointerDown(pointer); });
    GameObject* over = pointer.pointerCurrentRaycast.gameObject.Get();
    GameObject* click = events::GetEventHandler<IPointerClickHandler>(over);
    // An object that handles clicks but not downs still counts as pressed, which lets `Drag` tell
    // whether the drag belongs to the pressed object or to another.
    if (pressed == nullptr) pressed = click;

    const double now = m_Time.unscaledTime();
    const bool repeated = pressed != nullptr && pressed == pointer.pointerPress.Get() &&
                          now - pointer.clickTime < kDoubleClickSeconds;
    pointer.clickCount = repeated ? pointer.clickCount + 1 : 1;
    pointer.clickTime = now;

    pointer.pointerPress = pressed;
    pointer.rawPointerPress = over;
    pointer.pointerClick = click;
    // Found separately from the press: pressing a button inside a scrolling area can give the
    // press to the button and the drag to the area.
    pointer.pointerDrag = events::GetEventHandler<IDragHandler>(over);
    events::Execute<IInitializePotentialDragHandler>(
        pointer.pointerDrag.Get(),
        [&](IInitializePotentialDragHandler& handler) { handler.OnInitializePotentialDrag(pointer); });
}

// Ends a press in a fixed order: up, click, drop, end-drag. `allowClick` holds back the click
// alone; the other events are still sent.
void EventSystem::Release(PointerEventData& pointer, bool allowClick) {
    m_SentEvents = true;
    events::Execute<IPointerUpHandler>(pointer.pointerPress.Get(),
                                       [&](IPointerUpHandler& handler) { handler.OnPointerUp(pointer); });
    // Looked up after the up handler has run, since that may have changed the objects. A click
    // needs the same handler as at the press, so pressing one button and letting go over another
    // clicks neither.
    GameObject* clickHandler =
        events::GetEventHandler<IPointerClickHandler>(pointer.pointerCurrentRaycast.gameObject.Get());
    if (allowClick && pointer.eligibleForClick && clickHandler != nullptr &&
        pointer.pointerClick.Get() == clickHandler) {
        events::Execute<IPointerClickHandler>(
            clickHandler, [&](IPointerClickHandler& handler) { handler.OnPointerClick(pointer); });
    }
    const bool wasDragging = pointer.dragging && pointer.pointerDrag;
    if (wasDragging) {
        events::ExecuteHierarchy<IDropHandler>(pointer.pointerCurrentRaycast.gameObject.Get(),
                                               [&](IDropHandler& handler) { handler.OnDrop(pointer); });
    }
    // The press is cleared before `OnEndDrag`, while `pointerDrag` and `dragging` are cleared
    // after it, so that handler still sees which object was dragged.
    pointer.eligibleForClick = false;
    pointer.pointerPress = nullptr;
    pointer.rawPointerPress = nullptr;
    pointer.pointerClick = nullptr;
    if (wasDragging) {
        events::Execute<IEndDragHandler>(pointer.pointerDrag.Get(),
                                         [&](IEndDragHandler& handler) { handler.OnEndDrag(pointer); });
    }
    pointer.dragging = false;
    pointer.pointerDrag = nullptr;
}

void EventSystem::Drag(PointerEventData& pointer) {
    // A pressed pointer that stays still sends no `OnDrag` for that frame.
    if (!pointer.IsPointerMoving() || !pointer.pointerDrag) return;
    m_SentEvents = true;
    if (!pointer.dragging) {
        const glm::vec2 moved = pointer.position - pointer.pressPosition;
        const auto threshold = static_cast<float>(m_DragThreshold);
        // Compares squared distances from the press position, not from the last frame, so slow
        // movement adds up. With a threshold of 10, a move of (6, 7) gives 85 against 100 and
        // waits; (6, 8) gives 100 and begins the drag.
        if (pointer.useDragThreshold && glm::dot(moved, moved) < threshold * threshold) return;
        events::Execute<IBeginDragHandler>(pointer.pointerDrag.Get(),
                                           [&](IBeginDragHandler& handler) { handler.OnBeginDrag(pointer); });
        pointer.dragging = true;
    }
    // A drag taken by another object than the press ends the press: no click follows.
    if (pointer.pointerPress.Get() != pointer.pointerDrag.Get()) {
        events::Execute<IPointerUpHandler>(pointer.pointerPress.Get(),
                                           [&](IPointerUpHandler& handler) { handler.OnPointerUp(pointer); });
        pointer.eligibleForClick = false;
        pointer.pointerPress = nullptr;
        pointer.rawPointerPress = nullptr;
    }
    // Also reached in the frame that began the drag, so `OnBeginDrag` is followed at once by a
    // first `OnDrag`.
    events::Execute<IDragHandler>(pointer.pointerDrag.Get(),
                                  [&](IDragHandler& handler) { handler.OnDrag(pointer); });
}

void EventSystem::EnterAndExit(PointerEventData& pointer, GameObject* newEnter) {
    // Nothing is under the pointer now, or the object it was over is gone or never was. There is
    // no old chain to compare with, so everything still listed as hovered gets its exit. Ancestors
    // that outlive a destroyed child are thus exited here and entered again below if they are
    // still under the pointer.
    if (newEnter == nullptr || !pointer.pointerEnter) {
        // Moved into a local so that handlers cannot disturb the list being walked; the `clear` is
        // needed because a moved-from vector has unspecified contents.
        const std::vector<Ref<GameObject>> hovered = std::move(pointer.hovered);
        pointer.hovered.clear();
        if (!hovered.empty()) m_SentEvents = true;
        for (const Ref<GameObject>& object : hovered) {
            events::Execute<IPointerExitHandler>(
                object.Get(), [&](IPointerExitHandler& handler) { handler.OnPointerExit(pointer); });
        }
        if (newEnter == nullptr) {
            pointer.pointerEnter = nullptr;
            return;
        }
        pointer.pointerEnter = nullptr;
    }
    if (pointer.pointerEnter.Get() == newEnter) return;
    m_SentEvents = true;

    // The chains are taken before any handler runs, since a handler may change the hierarchy.
    GameObject* common = FindCommonRoot(pointer.pointerEnter.Get(), newEnter);
    // The common ancestor and those above it are in neither chain, so they get no events. Moving
    // from a button's label to the button itself exits the label and enters nothing.
    const std::vector<Ref<GameObject>> left = ChainBelow(pointer.pointerEnter.Get(), common);
    const std::vector<Ref<GameObject>> entered = ChainBelow(newEnter, common);
    for (const Ref<GameObject>& object : left) {
        std::erase(pointer.hovered, object);
        events::Execute<IPointerExitHandler>(
            object.Get(), [&](IPointerExitHandler& handler) { handler.OnPointerExit(pointer); });
    }
    pointer.pointerEnter = newEnter;
    for (const Ref<GameObject>& object : entered) {
        pointer.hovered.push_back(object);
        events::Execute<IPointerEnterHandler>(
            object.Get(), [&](IPointerEnterHandler& handler) { handler.OnPointerEnter(pointer); });
    }
}

void EventSystem::ExitAll(PointerEventData& pointer) {
    EnterAndExit(pointer, nullptr);
}

void EventSystem::DeselectIfSelectionChanged(GameObject* pressed) {
    // Pressing a child of the selected control keeps the selection, because the nearest ancestor
    // that handles selection is compared. Pressing elsewhere, or on nothing, clears it; the newly
    // pressed object is not selected here.
    if (events::GetEventHandler<ISelectHandler>(pressed) != m_Selected.Get()) SetSelectedGameObject(nullptr);
}

}  // namespace engine::ui
