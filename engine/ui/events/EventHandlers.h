#pragma once

namespace engine::ui {

class PointerEventData;

// The pointer events an interface component can handle. A component takes an event by deriving from the
// handler; the event system sends each event to the topmost raycast target under the pointer and, when that
// object has no handler for it, to the nearest ancestor that has one.
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};

class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};

class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerExit(PointerEventData& data) = 0;
};

class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerUp(PointerEventData& data) = 0;
};

// Down and up on the same object, without a drag handled elsewhere in between.
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPointerClick(PointerEventData& data) = 0;
};

// Sent on press to the object that would be dragged; it may switch off the drag threshold.
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrag(PointerEventData& data) = 0;
};

class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

// The object under the pointer where a drag ended.
class IDropHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDrop(PointerEventData& data) = 0;
};

class ISelectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnSelect() = 0;
};

class IDeselectHandler : public virtual IEventSystemHandler {
public:
    virtual void OnDeselect() = 0;
};

}  // namespace engine::ui
