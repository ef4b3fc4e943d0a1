#pragma once

#include "base/object/Global.h"
#include "engine/ui/events/PointerHandlers.h"
#include "engine/ui/events/PointerRaycaster.h"

#include <vector>

namespace Engine {

/// Turns the mouse, which stands for one finger, into the events of PointerHandlers.h, and keeps the selection.
/// Reach it with Global<EventSystem>(); the first canvas brings it to life.
class EventSystem : public Object
{
public:
    EventSystem();

    /// What a touch at this point would land on: the topmost graphic, or else the nearest hit of a raycaster.
    PointerHit HitTest(Vector2 screenPoint);
    /// The object that a tap at this point would press, or null.
    SceneObject* FindPressTarget(Vector2 screenPoint);

    void AddRaycaster(Handle<PointerRaycaster> raycaster);
    void RemoveRaycaster(Handle<PointerRaycaster> raycaster);

    /// The control that was pressed last, until something else is. May be null.
    SceneObject* Selected() const;
    void Select(SceneObject* object);

    /// How far the pointer moves before a press becomes a drag, in pixels.
    float dragThreshold = 10;

private:
    void Update();
    void Press();
    void Drag();
    void Release();
    void Scroll(Vector2 notches);
    void HoverOver(SceneObject* object);
    bool HasPassedThreshold() const;

    std::vector<Handle<PointerRaycaster>> _raycasters;
    PointerEvent _pointer;
    bool _isDown = false;
    /// The object under the pointer, then its ancestors.
    std::vector<Handle<SceneObject>> _hovered;
    Handle<SceneObject> _selected;
};

} // namespace Engine
