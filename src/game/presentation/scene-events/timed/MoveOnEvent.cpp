/*
 * Moves an object to a target on an event, by a jump or a journey over several frames. Receive
 * picks the way and, for a journey, starts a routine for one target or for a list. Both routines
 * work out a destination through DestinationOf, announce the direction, and call StepTowards once
 * a frame until it reports arrival.
 */
#include "game/presentation/scene-events/timed/MoveOnEvent.h"

#include "base/object/Global.h"
#include "base/tasks/Waits.h"
#include "base/types/MathCodecs.h"
#include "base/types/Type.h"
#include "engine/loop/Time.h"
#include "engine/render/scene/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "game/presentation/communicator/CommunicatorCommands.h"
#include "game/presentation/scene-events/Scripts.h"

namespace Halberd {
namespace {

constexpr float SECONDS_OF_A_MOVE_ON_THE_SPOT = 0.3f;

} // namespace

void MoveOnEvent::Describe(TypeBuilder<MoveOnEvent>& type)
{
    type.Field("inEventDoMove", &Self::_inEventDoMove);
    type.Field("targetObjectPath", &Self::_targetObjectPath);
    type.Field("targetObject", &Self::_targetObject);
    type.Field("targetObjects", &Self::_targetObjects);
    type.Field("toMove", &Self::_toMove);
    type.Field("type", &Self::_type);
    type.Field("offset", &Self::_offset);
    type.Field("doMoving", &Self::_doMoving);
    type.Field("teleportOnStart", &Self::_teleportOnStart);
    type.Field("movingSpeed", &Self::_movingSpeed);
    type.Field("outEventStartMovingL", &Self::_outEventStartMovingL);
    type.Field("outEventStartMovingR", &Self::_outEventStartMovingR);
    type.Field("outEventStopMoving", &Self::_outEventStopMoving);
    type.Field("canvasScaleMultiplicator", &Self::_canvasScaleMultiplicator);
}

void MoveOnEvent::OnStart()
{
    // A path takes precedence over the authored target. Defaults are filled in afterwards, so a
    // path that finds nothing falls back on the component's own object.
    if (!_targetObjectPath.empty()) {
        _targetObject = Global<Scenes>().FindObject(_targetObjectPath);
    }
    _toMove = &OrOwner(_toMove);
    _targetObject = &OrOwner(_targetObject);
    WiredReceiver::OnStart();
}

void MoveOnEvent::Receive(const std::string& eventName, SceneObject*)
{
    if (eventName != _inEventDoMove) {
        return;
    }
    // A jump uses the single target even if a list is filled in, and sends no events.
    if (!_doMoving) {
        _toMove->transform.SetPosition(DestinationOf(*_targetObject));
        return;
    }
    const std::vector<Component*> scripts = ScriptsOf(*_toMove);
    Component& host = scripts.empty() ? *this : *scripts.front();
    // Stops every routine on that script, including any that have nothing to do with moving.
    host.StopAllRoutines();
    host.StartRoutine(_targetObjects.empty() ? GotoMono() : GotoMulti());
}

Task<> MoveOnEvent::GotoMono()
{
    // The host may outlive this component.
    const Handle<MoveOnEvent> self = this;
    // Worked out once, so a target that moves during the journey is not followed.
    const Vector3 destination = DestinationOf(*_targetObject);
    // Already there: no start event is sent, and the stop event follows after a short fixed wait.
    if (IsWithinOneStep(destination)) {
        _toMove->transform.SetPosition(destination);
        co_await WaitSeconds(SECONDS_OF_A_MOVE_ON_THE_SPOT);
        if (self) {
            SendUIEvent(_outEventStopMoving, &Owner());
        }
        co_return;
    }
    if (!Owner().IsActiveInHierarchy()) {
        co_return;
    }
    AnnounceLeg(destination);
    do {
        // The handle is tested first after each wait, because the members used by the other
        // conditions exist only while the component does. StepTowards comes last, as it moves the
        // object.
        co_await EndOfFrame();
    } while (self && Owner().IsActiveInHierarchy() && StepTowards(destination));
}

Task<> MoveOnEvent::GotoMulti()
{
    const Handle<MoveOnEvent> self = this;
    for (size_t index = 0; self && index < _targetObjects.size(); ++index) {
        const Vector3 destination = DestinationOf(*_targetObjects[index]);
        // Points reached this way send neither start nor stop events but still take a frame.
        // Longer legs each send both.
        if (IsWithinOneStep(destination) || (_teleportOnStart && index == 0)) {
            _toMove->transform.SetPosition(destination);
            co_await EndOfFrame();
            continue;
        }
        AnnounceLeg(destination);
        do {
            co_await EndOfFrame();
        } while (self && StepTowards(destination));
    }
}

Vector3 MoveOnEvent::DestinationOf(const SceneObject& target) const
{
    const Vector3 position = target.transform.Position();
    const Handle<Camera> camera = Camera::Main();
    switch (_type) {
    case MoveType::MOVE_CANVAS_CANVAS: {
        const Handle<Canvas> canvas = Owner().GetComponentInParent<Canvas>();
        // The offset grows with the canvas: 10 units at a scale factor of 2 and a multiplicator of
        // 1.39 become 27.8.
        return position + _offset * (canvas->ScaleFactor() * _canvasScaleMultiplicator);
    }
    case MoveType::MOVE_3D_CANVAS:
        // The offset is added in world units before projecting, and the depth is dropped.
        return {Vector2(camera->WorldToScreenPoint(position + _offset)), 0};
    case MoveType::MOVE_CANVAS_3D: {
        // A screen point needs a depth to become a world point; the moved object's own is used, so
        // it keeps its depth from the camera before the offset is added.
        const float depth = camera->WorldToScreenPoint(_toMove->transform.Position()).z;
        return camera->ScreenToWorldPoint({Vector2(position), depth}) + _offset;
    }
    case MoveType::MOVE_3D_3D:
        break;
    }
    return position + _offset;
}

// At speed 5 and a frame of 0.02 seconds a step is 0.1, so a distance of 0.05 counts as arrived.
bool MoveOnEvent::IsWithinOneStep(Vector3 destination) const
{
    return Math::Distance(_toMove->transform.Position(), destination) < Time::Delta() * _movingSpeed;
}

void MoveOnEvent::AnnounceLeg(Vector3 destination) const
{
    // A purely vertical move counts as going right.
    const bool goesLeft = destination.x < _toMove->transform.Position().x;
    SendUIEvent(goesLeft ? _outEventStartMovingL : _outEventStartMovingR, &Owner());
}

/// False once it has arrived, and said so.
bool MoveOnEvent::StepTowards(Vector3 destination) const
{
    Transform& moved = _toMove->transform;
    // Tested before moving, so the last step lands exactly on the destination and the stop event
    // is sent once, with the object in place.
    if (IsWithinOneStep(destination)) {
        moved.SetPosition(destination);
        SendUIEvent(_outEventStopMoving, &Owner());
        return false;
    }
    moved.SetPosition(Math::MoveTowards(moved.Position(), destination, Time::Delta() * _movingSpeed));
    return true;
}

} // namespace Halberd
