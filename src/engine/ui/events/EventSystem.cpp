/*
 * Polls the left button and the wheel in the POINTER phase and turns what changed into calls on
 * handler components. Update first refreshes the shared pointer state and its hit, then handles
 * scroll, hover and drag, and last a press or release, so these steps work from one position and
 * one hit. Targets are kept as handles and resolved at each send, because an earlier handler may
 * have changed the scene.
 */
#include "engine/ui/events/EventSystem.h"

#include "base/containers/Lists.h"
#include "base/log/Console.h"
#include "engine/input/Input.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/scene/Camera.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/canvas/UIComponent.h"

namespace Engine {
namespace {

/// The nearest object on or above `object` that has an enabled handler of this kind.
template <class Handler>
SceneObject* FindHandler(const Handle<SceneObject>& object)
{
    // An empty handle gives null, and so does a chain of parents without such a handler.
    SceneObject* level = object.Get();
    while (level && !FindEnabled<Handler>(*level)) {
        level = level->Parent();
    }
    return level;
}

template <class Handler, class... Parameters, class... Arguments>
void Send(const Handle<SceneObject>& target, void (Handler::*method)(Parameters...), const Arguments&... arguments)
{
    if (const SceneObject* object = target.Get()) {
        ForEachEnabled<Handler>(*object, [&](Handler& handler) {
            Console::Guard(object->Name(), [&] { (handler.*method)(arguments...); });
        });
    }
}

} // namespace

EventSystem::EventSystem()
{
    // Brings Input into being before the pointer update is registered.
    Global<Input>();
    Global<FrameLoop>().Add(FramePhase::POINTER, {this, &EventSystem::Update});
}

PointerHit EventSystem::HitTest(Vector2 screenPoint)
{
    // A canvas hit wins whatever its distance; the raycasters are asked only when there is none.
    if (const std::optional<PointerHit> onCanvas = Global<CanvasSystem>().Raycast(screenPoint)) {
        return *onCanvas;
    }
    std::optional<PointerHit> nearest;
    for (const Handle<PointerRaycaster>& raycaster : _raycasters) {
        // An expired handle counts as a miss. At equal distances the raycaster that was added
        // first wins.
        const std::optional<PointerHit> hit = raycaster ? raycaster->Raycast(screenPoint) : std::nullopt;
        if (hit && (!nearest || hit->distance < nearest->distance)) {
            nearest = hit;
        }
    }
    return nearest.value_or(PointerHit());
}

SceneObject* EventSystem::FindPressTarget(Vector2 screenPoint)
{
    return FindHandler<PressHandler>(HitTest(screenPoint).object);
}

void EventSystem::AddRaycaster(Handle<PointerRaycaster> raycaster)
{
    AddUnique(_raycasters, raycaster);
}

void EventSystem::RemoveRaycaster(Handle<PointerRaycaster> raycaster)
{
    RemoveFirst(_raycasters, raycaster);
}

SceneObject* EventSystem::Selected() const
{
    return _selected.Get();
}

void EventSystem::Select(SceneObject* object)
{
    if (_selected == object) {
        return;
    }
    // The field changes before OnDeselect goes out, so that handler already sees the new
    // selection. If it selects something else, the nested call sends its own OnSelect, and the
    // check below keeps this one from announcing an object that has been replaced.
    Send(std::exchange(_selected, object), &SelectionHandler::OnDeselect);
    if (_selected == object) {
        Send(_selected, &SelectionHandler::OnSelect);
    }
}

void EventSystem::Update()
{
    const Input& input = Global<Input>();
    const bool isHeld = input.IsHeld(MouseButton::LEFT);
    const bool hasScrolled = input.ScrollDelta() != Vector2();
    // The frame of a release has the button up but _isDown still set, so it must get past this
    // check.
    if (!isHeld && !_isDown && !hasScrolled) {
        return;
    }

    // Taken before the position is overwritten. While the button is up the stored position may be
    // old, so a press starts with no movement instead of a jump.
    _pointer.delta = _isDown ? input.MousePosition() - _pointer.position : Vector2();
    _pointer.position = input.MousePosition();
    _pointer.hit = HitTest(_pointer.position);
    if (hasScrolled) {
        Scroll(input.ScrollDelta());
    }
    // Runs before the release below, so that movement in the last frame still reaches the dragged
    // object.
    if (_isDown) {
        HoverOver(_pointer.hit.object.Get());
        Drag();
    }
    if (isHeld && !_isDown) {
        Press();
    } else if (!isHeld && _isDown) {
        Release();
    }
}

void EventSystem::Press()
{
    _isDown = true;
    _pointer.pressPosition = _pointer.position;
    _pointer.pressHit = _pointer.hit;
    const Handle<SceneObject> touched = _pointer.hit.object;
    // The search climbs from the hit object, so touching a child of the selected control keeps the
    // selection. Nothing here selects the new control; that is left to a call of Select.
    if (_selected != FindHandler<SelectionHandler>(touched)) {
        Select(nullptr);
    }
    HoverOver(touched.Get());

    // Both targets are stored before either event is sent. They can differ, as with a button
    // inside a scrolling list.
    _pointer.pressed = FindHandler<PressHandler>(touched);
    _pointer.dragged = FindHandler<DragHandler>(touched);
    Send(_pointer.pressed, &PressHandler::OnPointerDown, _pointer);
    Send(_pointer.dragged, &DragHandler::OnPotentialDrag, _pointer);
}

void EventSystem::Drag()
{
    if (!_pointer.dragged || _pointer.delta == Vector2()) {
        return;
    }
    if (!_pointer.isDragging) {
        if (!HasPassedThreshold()) {
            return;
        }
        _pointer.isDragging = true;
        Send(_pointer.dragged, &DragHandler::OnBeginDrag, _pointer);
        // A list that takes the drag from its button ends the button's press here. Clearing the
        // field keeps Release from sending a second up, or a click.
        if (_pointer.pressed != _pointer.dragged) {
            Send(_pointer.pressed, &PressHandler::OnPointerUp, _pointer);
            _pointer.pressed = nullptr;
        }
    }
    // The frame that begins the drag also sends the first OnDrag, with only that frame's delta.
    Send(_pointer.dragged, &DragHandler::OnDrag, _pointer);
}

void EventSystem::Release()
{
    _isDown = false;
    Send(_pointer.pressed, &PressHandler::OnPointerUp, _pointer);
    // An object that handles both press and drag keeps its press, so letting go over it clicks
    // even after a drag, and no drop is sent.
    if (_pointer.pressed && _pointer.pressed == FindHandler<PressHandler>(_pointer.hit.object)) {
        Send(_pointer.pressed, &PressHandler::OnPointerClick, _pointer);
    } else if (_pointer.isDragging) {
        Send(FindHandler<DropHandler>(_pointer.hit.object), &DropHandler::OnDrop, _pointer);
    }
    if (_pointer.isDragging) {
        Send(_pointer.dragged, &DragHandler::OnEndDrag, _pointer);
    }
    _pointer.pressed = nullptr;
    _pointer.dragged = nullptr;
    _pointer.isDragging = false;
    HoverOver(nullptr);
}

void EventSystem::Scroll(Vector2 notches)
{
    // A copy, so that the scroll amount does not linger in the state that later events carry.
    PointerEvent event = _pointer;
    event.scrollDelta = notches;
    Send(FindHandler<ScrollHandler>(event.hit.object), &ScrollHandler::OnScroll, event);
}

void EventSystem::HoverOver(SceneObject* object)
{
    std::vector<Handle<SceneObject>> chain;
    for (SceneObject* level = object; level; level = level->Parent()) {
        chain.emplace_back(level);
    }
    // Moving from one child to its sibling sends an exit to the first and an enter to the second,
    // while their common parents, found in both chains, hear nothing.
    const std::vector<Handle<SceneObject>> previous = std::exchange(_hovered, chain);
    for (const Handle<SceneObject>& left : previous) {
        if (!Contains(chain, left)) {
            Send(left, &HoverHandler::OnPointerExit, _pointer);
        }
    }
    for (const Handle<SceneObject>& entered : chain) {
        if (!Contains(previous, entered)) {
            Send(entered, &HoverHandler::OnPointerEnter, _pointer);
        }
    }
}

bool EventSystem::HasPassedThreshold() const
{
    // Needs a live dragged object, which Drag has checked. Distance is measured from the press, so
    // slow movement adds up over frames.
    const DragHandler* handler = FindEnabled<DragHandler>(*_pointer.dragged);
    const float threshold = handler && !handler->UsesDragThreshold() ? 0 : dragThreshold;
    return Math::Distance(_pointer.position, _pointer.pressPosition) >= threshold;
}

} // namespace Engine
