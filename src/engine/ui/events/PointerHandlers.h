#pragma once

#include "engine/ui/events/PointerEvent.h"

namespace Engine {

// A component receives pointer events by deriving from these. An event goes to the enabled handlers of the nearest
// object, on or above the one that was hit, that has any of its kind. One touch brings, in this order:
//
//     enter, down, (begin drag, drag...), up, click or drop, (end drag), exit

class PressHandler
{
public:
    virtual void OnPointerDown(const PointerEvent& event) {}
    /// Wherever the pointer is by then. Comes early, and no click follows, when another object takes the drag.
    virtual void OnPointerUp(const PointerEvent& event) {}
    /// The pointer was released over the object that it was pressed on.
    virtual void OnPointerClick(const PointerEvent& event) {}

protected:
    ~PressHandler() = default;
};

/// Unlike the others, these events reach every object on and above the one that was hit. The pointer is a finger: it
/// hovers only while it is down, so every release ends with an exit.
class HoverHandler
{
public:
    virtual void OnPointerEnter(const PointerEvent& event) {}
    virtual void OnPointerExit(const PointerEvent& event) {}

protected:
    ~HoverHandler() = default;
};

class DragHandler
{
public:
    /// The pointer has gone down on the object, and may or may not go on to drag.
    virtual void OnPotentialDrag(const PointerEvent& event) {}
    virtual void OnBeginDrag(const PointerEvent& event) {}
    virtual void OnDrag(const PointerEvent& event) {}
    virtual void OnEndDrag(const PointerEvent& event) {}
    /// False to be dragged from the first pixel on.
    virtual bool UsesDragThreshold() const { return true; }

protected:
    ~DragHandler() = default;
};

class DropHandler
{
public:
    /// `event.dragged` was let go over this object.
    virtual void OnDrop(const PointerEvent& event) = 0;

protected:
    ~DropHandler() = default;
};

class ScrollHandler
{
public:
    virtual void OnScroll(const PointerEvent& event) = 0;

protected:
    ~ScrollHandler() = default;
};

/// Hears when its object becomes, and stops being, the event system's selection.
class SelectionHandler
{
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

protected:
    ~SelectionHandler() = default;
};

/// Decides where the graphics on and beneath its object can be hit.
class PointerFilter
{
public:
    virtual bool AllowsPointerAt(Vector2 screenPoint, const Camera* camera) = 0;

protected:
    ~PointerFilter() = default;
};

} // namespace Engine
