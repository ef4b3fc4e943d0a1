/*
 * Turns the left mouse button into press, drag and release of one target object, and reports each
 * step as UI events. OnUpdate polls the button and calls Press, Drag and Release, which hand
 * _isSelected and _isMoving on to one another. Receive works beside it: named events start and
 * stop the polling, show or hide the target, and set or clear the snap zone that Release reads.
 */
#include "game/presentation/scene-events/timed/TouchScript.h"

#include "base/object/Global.h"
#include "base/types/Type.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/scene/Camera.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "game/presentation/communicator/CommunicatorCommands.h"

namespace Halberd {
namespace {

constexpr float REACH = 200;

const SceneObject* ObjectUnderPointer()
{
    const Camera* camera = Camera::Main();
    if (!camera) {
        return nullptr;
    }
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(Global<Input>().MousePosition()), REACH);
    return hit ? &hit->collider->Owner() : nullptr;
}

} // namespace

void TouchScript::Describe(TypeBuilder<TouchScript>& type)
{
    type.Field("targetObject", &Self::_targetObject);
    type.Field("canMove", &Self::_canMove);
    type.Field("isValide", &Self::_isValide);
    type.Field("inActivateEvent", &Self::_inActivateEvent);
    type.Field("inDesactivateEvent", &Self::_inDesactivateEvent);
    type.Field("inStartEvent", &Self::_inStartEvent);
    type.Field("inStopEvent", &Self::_inStopEvent);
    type.Field("outPusheds", &Self::_outPusheds);
    type.Field("outReleaseds", &Self::_outReleaseds);
    type.Field("outMoveds", &Self::_outMoveds);
    type.Field("outUnmoveds", &Self::_outUnmoveds);
    type.Field("inActiveSnap", &Self::_inActiveSnap);
    type.Field("inDesactiveSnap", &Self::_inDesactiveSnap);
}

void TouchScript::OnStart()
{
    // The target must be settled first, because the start position is read from it, and Receive
    // and the drag dereference it.
    _targetObject = &OrOwner(_targetObject);
    WiredReceiver::OnStart();
    _posInit = _targetObject->transform.Position();
    // Without a start event to wait for, the object reacts at once.
    _isStarted = _inStartEvent.empty();
}

WiredReceiver::Settings TouchScript::EventSettings()
{
    return {&_inActiveSnap, &_inDesactiveSnap, &_inStartEvent, &_inStopEvent, &_inActivateEvent, &_inDesactivateEvent};
}

void TouchScript::Receive(const std::string& eventName, SceneObject* target)
{
    // The tests are not exclusive: one name set in several fields triggers each of those actions.
    if (eventName == _inStartEvent) {
        _isStarted = true;
    }
    if (eventName == _inStopEvent) {
        _isStarted = false;
    }
    if (eventName == _inActivateEvent) {
        _targetObject->SetActive(true);
    }
    if (eventName == _inDesactivateEvent) {
        _targetObject->SetActive(false);
    }
    // An event without a target names no place, so it leaves the zone as it was.
    if (eventName == _inActiveSnap && target) {
        _posZone = target->transform.Position();
        _isValide = true;
    }
    if (eventName == _inDesactiveSnap) {
        _isValide = false;
        _posZone = _posInit;
    }
}

void TouchScript::OnUpdate()
{
    if (!_isStarted) {
        return;
    }
    const Input& input = Global<Input>();
    if (input.WasPressed(MouseButton::LEFT)) {
        const SceneObject* touched = ObjectUnderPointer();
        // Kept until the next press, so that the release still counts when the pointer has left
        // the owner's collider by then.
        _wasPressedOnOwnCollider = touched == &Owner();
        if (_wasPressedOnOwnCollider || touched == _targetObject.Get()) {
            Press();
        }
    }
    if (input.IsHeld(MouseButton::LEFT) && _isSelected && _canMove) {
        Drag();
    }
    if (input.WasReleased(MouseButton::LEFT)) {
        if (_wasPressedOnOwnCollider || ObjectUnderPointer() == _targetObject.Get()) {
            Release();
        }
        SendUIEvents(_outUnmoveds, _targetObject);
    }
}

bool TouchScript::CanTouch() const
{
    // An element of the canvas under the pointer takes precedence over the object in the world.
    return !Global<CanvasSystem>().Raycast(Global<Input>().MousePosition());
}

void TouchScript::Press()
{
    if (CanTouch()) {
        _isSelected = true;
        _isMoving = false;
        SendUIEvents(_outPusheds, _targetObject);
    }
}

void TouchScript::Drag()
{
    const Handle<Camera> camera = Camera::Main();
    const Vector2 pointer(camera->ScreenToWorldPoint({Global<Input>().MousePosition(), 0}));
    // The pointer gives only x and y; the target keeps its own depth.
    _targetObject->transform.SetPosition({pointer, _targetObject->transform.Position().z});
    // Press clears _isMoving, so the event goes out once for each press, on the first frame of the
    // drag.
    if (!std::exchange(_isMoving, true)) {
        SendUIEvents(_outMoveds, _targetObject);
    }
}

void TouchScript::Release()
{
    if (!_isSelected || !CanTouch()) {
        return;
    }
    _isSelected = false;
    SendUIEvents(_outReleaseds, _targetObject);
    if (_isValide) {
        _targetObject->transform.SetPosition(_posZone);
        // Ends dragging after the snap. It also keeps a later release from sending the object back
        // to _posInit once the zone has been cleared.
        _canMove = false;
    } else if (_canMove) {
        _targetObject->transform.SetPosition(_posInit);
    }
}

} // namespace Halberd
