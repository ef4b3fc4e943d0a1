/*
 * Moves and turns a scene object step by step towards a target and a point to face. Orders store
 * goals and flags; Update then works out a rotation, writes the transform or drives the rigid
 * body, and lets DetectEvents note what is finished. StartUpdate turns those notes into signals at
 * the next tick, so listeners do not run in the middle of a frame. Only a MoveTo that is already
 * close enough raises its signal at once.
 */
#include "ai/runtime/agents/Actor.h"

#include "ai/foundation/registries/IdCounter.h"
#include "ai/navigation/terrain/TerrainUtils.h"
#include "ai/runtime/agents/Engine.h"
#include "ai/runtime/animation/AnimationCollection.h"
#include "ai/runtime/locomotion/PhysicalBody.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace Quillon {

namespace {

constexpr float FORWARD_TARGET_DISTANCE = 1000.0f;

/// The dot product of facing and look direction from which a look-at is complete.
constexpr float LOOK_AT_ALIGNMENT = 0.9999f;

/// From this height above a terrain, a body is no longer on it.
constexpr float TERRAIN_REACH = 5.0f;

/// A rigid body that is to go no faster than the first is pressed to the ground at the second.
constexpr float RESTING_SPEED = 0.05f;
constexpr float SETTLING_SPEED = 0.2f;

Quaternion YawOf(Quaternion rotation)
{
    return Math::FromEuler(0.0f, Math::ToEuler(rotation).y, 0.0f);
}

} // namespace

Actor::Actor(SceneObject& body)
    : id(static_cast<int>(IdCounter<Actor>::Next())),
      sceneObject(&body),
      position(body.transform.Position()),
      _currentRotation(body.transform.Rotation()),
      _lastOrientation(_currentRotation)
{
}

// Changes only the actor's own record, from which the next gradual turn starts. The scene object
// is not touched.
void Actor::SetOrientation(Quaternion orientation)
{
    _currentRotation = orientation;
    _currentDirection = orientation * Math::FORWARD;
}

void Actor::MoveTo(Vector3 target, float sqrStopDistance)
{
    engine->angularSpeed = engine->maxAngularSpeed;
    _target = target;
    _sqrStopDistance = sqrStopDistance;
    _sqrDistanceToDestination = Math::DistanceSquared(position, target);
    // A stop still pending from the last target would otherwise end this move at the next
    // StartUpdate.
    _stopMovingNextUpdate = false;
    _isRotating = false;

    // The stop distance comes squared: to stop within 2 units a caller passes 4. From 1.5 units
    // away 4 >= 2.25 holds, and the actor has arrived. _isMoving is written before the signal, so
    // a listener may order the next move from there.
    const bool hasArrived = sqrStopDistance >= _sqrDistanceToDestination;
    _isMoving = !hasArrived;
    if (hasArrived) {
        destinationReached.Execute(*this);
    }
}

void Actor::MoveTo(Vector3 target, Vector3 lookAtPoint, float sqrStopDistance)
{
    _lookAtTargetTransform.Reset();
    _lookAtTargetPosition = lookAtPoint;
    MoveTo(target, sqrStopDistance);
}

void Actor::MoveTo(Vector3 target, SceneObject& lookAtTransform, float sqrStopDistance)
{
    _lookAtTargetTransform = &lookAtTransform;
    MoveTo(target, sqrStopDistance);
}

void Actor::MoveForward(float sqrStopDistance)
{
    // The target is fixed now, 1000 units along the present forward direction, and does not follow
    // later turns.
    const Transform& transform = sceneObject->transform;
    const Vector3 ahead = transform.Position() + transform.Forward() * FORWARD_TARGET_DISTANCE;
    MoveTo(ahead, ahead, sqrStopDistance);
}

void Actor::CancelMoveAt()
{
    _isMoving = false;
    _stopMovingNextUpdate = false;
    // Update keeps moving an actor without orders while its speed is above zero, so clearing the
    // flags alone would let it glide on.
    engine->speed = 0.0f;
}

void Actor::LookAt(Vector3 point)
{
    _isRotating = true;
    _stopLookAtNextUpdate = false;
    _lookAtTargetPosition = point;
    _lookAtTargetTransform.Reset();
}

void Actor::LookAt(SceneObject& transform)
{
    // A move in progress goes on, whereas MoveTo ends a look-at.
    _isRotating = true;
    _stopLookAtNextUpdate = false;
    _lookAtTargetTransform = &transform;
}

void Actor::CancelLookAt()
{
    _isRotating = false;
    _stopLookAtNextUpdate = false;
}

void Actor::StartUpdate()
{
    // Most updates have nothing to end.
    if (!_stopLookAtNextUpdate && !_stopMovingNextUpdate) {
        return;
    }
    // A listener may let go of the last other reference to the actor.
    const Ref<Actor> keep = this;
    // Each flag is cleared before its signal. If a listener of completeLookAt calls MoveTo, that
    // also clears the pending arrival, and the old target is not reported for the new move.
    if (std::exchange(_stopLookAtNextUpdate, false)) {
        _isRotating = false;
        completeLookAt.Execute(*this);
    }
    if (std::exchange(_stopMovingNextUpdate, false)) {
        _isMoving = false;
        destinationReached.Execute(*this);
    }
}

void Actor::Update(float fps)
{
    position = sceneObject->transform.Position();
    const bool hasOrder = _isMoving || _isRotating;
    // Most updates are of an actor that stands with nothing to do, and need not ask its animators.
    if (!hasOrder && !(engine->speed > 0.0f)) {
        return;
    }
    const bool applyRootMotion = animationCollection && animationCollection->AppliesRootMotion();
    Quaternion rotation = _lastOrientation;
    Vector3 lookDirection;
    if (hasOrder) {
        _currentTargetDirection = _target - position;
        lookDirection =
            (_lookAtTargetTransform ? _lookAtTargetTransform->transform.Position() : _lookAtTargetPosition) - position;
        rotation = TurnTowards(lookDirection, fps, applyRootMotion);
    }
    // At speed 0 a look-at still turns the body, but a move order alone leaves it as it is until
    // the speed rises.
    if (engine->speed > 0.0f || _isRotating) {
        UpdateTransformFrom(Math::Normalize(_currentTargetDirection) * engine->speed, rotation, fps, applyRootMotion);
    }
    if (hasOrder) {
        DetectEvents(lookDirection);
    }
}

void Actor::UpdateTransformFrom(Vector3 velocity, Quaternion orientation, float fps, bool applyRootMotion)
{
    _lastOrientation = std::exchange(_currentRotation, orientation);
    _currentDirection = Math::Normalize(Math::Flatten(_target - position));
    // Physics moves a rigid body, so it is only given a velocity here, and position stays as it
    // was read.
    if (physicalBody && physicalBody->rigidBody) {
        Drive(*physicalBody->rigidBody);
        return;
    }

    Transform& transform = sceneObject->transform;
    if (engine->terrain && applyTerrain) {
        PlaceOnTerrain(position + velocity / fps);
    } else {
        transform.SetRotation(orientation);
        // Velocity is per second: 3 units at 30 frames make a step of 0.1. Under root motion the
        // step is left out, as it would add to that of the animators.
        if (!applyRootMotion) {
            transform.SetPosition(position + velocity / fps);
        }
    }
    if (engine->lockOnXZPlane) {
        transform.SetRotation(YawOf(transform.Rotation()));
    }
    // Read back because the terrain and the lock may have changed the rotation that was asked for,
    // and the next turn starts from the real one.
    position = transform.Position();
    _currentRotation = transform.Rotation();
}

void Actor::PlaceOnTerrain(Vector3 point)
{
    const float height = TerrainUtils::GetHeight(*engine->terrain, point.x, point.z, true);
    // With ground at 10, a point at 14.9 is set down on it and one at 15 keeps its height. A point
    // beneath the ground is lifted, as the difference is negative.
    if (point.y - height < TERRAIN_REACH) {
        point.y = height;
    }
    Quaternion rotation = YawOf(_currentRotation);
    if (engine->useTerrainRotation) {
        const Vector3 normal = TerrainUtils::GetNormal(*engine->terrain, point.x, point.z);
        // The double cross product takes from the forward direction its part along the normal, so
        // the body faces along the slope. On level ground (0, -1, 1) becomes (0, 0, 1).
        rotation = Math::LookRotation(Math::Cross(normal, Math::Cross(_currentRotation * Math::FORWARD, normal)));
    }
    sceneObject->transform.SetRotation(rotation);
    sceneObject->transform.SetPosition(point);
}

void Actor::Drive(Rigidbody& rigidBody) const
{
    if (engine->speed <= RESTING_SPEED) {
        rigidBody.velocity = Math::DOWN * SETTLING_SPEED;
    } else if (const std::optional<Vector3> downhill = FindSkidDirection()) {
        rigidBody.velocity = *downhill * engine->speed;
    } else {
        // The vertical speed is kept, or the body would stop falling on each frame.
        rigidBody.velocity = _currentDirection * engine->speed + Math::UP * rigidBody.velocity.y;
    }
    rigidBody.GetTransform().SetRotation(_currentRotation);
}

std::optional<Vector3> Actor::FindSkidDirection() const
{
    if (!engine->useTerrainRotation || !engine->terrain) {
        return std::nullopt;
    }
    const Vector3 point = sceneObject->transform.Position();
    const Vector3 normal = TerrainUtils::GetNormal(*engine->terrain, point.x, point.z);
    const float gap = std::abs(TerrainUtils::GetHeight(*engine->terrain, point.x, point.z, true) - point.y);
    // Needs a physicalBody, which UpdateTransformFrom has checked before Drive. A body skids only
    // where the slope is steep, the gap exceeds skidYdelta and the terrain is still within reach.
    if (std::abs(normal.y) >= physicalBody->skidDotAngle || gap <= physicalBody->skidYdelta || gap >= TERRAIN_REACH) {
        return std::nullopt;
    }
    // Points down the slope: a normal of (0.6, 0.8, 0) gives (0.8, -0.6, 0).
    return Math::Normalize(Math::Cross(normal, Math::Normalize(Math::Cross(normal, Math::UP))));
}

Quaternion Actor::TurnTowards(Vector3 lookDirection, float fps, bool applyRootMotion)
{
    _actorToTargetQuaternion = Math::LookRotation(lookDirection);
    Quaternion rotation = _actorToTargetQuaternion;
    if (applyRootMotion) {
        _stopLookAtNextUpdate = true;
    } else {
        rotation = Math::RotateTowards(_currentRotation, rotation, engine->angularSpeed / fps);
    }
    if (engine->lockOnXZPlane) {
        // Only the yaw keeps to the frame's limit, while pitch and roll take their wanted values
        // at once.
        const Vector3 wanted = Math::ToEuler(_actorToTargetQuaternion);
        rotation = Math::FromEuler(wanted.x, Math::ToEuler(rotation).y, wanted.z);
    }
    if (engine->syncAngle) {
        // Rounding can push the product slightly past 1, for which acos gives no number.
        const float alignment = Math::Clamp(Math::Dot(_currentRotation, rotation), -1.0f, 1.0f);
        engine->angle = std::acos(alignment) * Math::RADIANS_TO_DEGREES;
    }
    return rotation;
}

void Actor::DetectEvents(Vector3 lookDirection)
{
    const Transform& transform = sceneObject->transform;
    // 0.9999 is the cosine of about 0.8 degrees.
    if (_isRotating && Math::Dot(Math::Normalize(lookDirection), transform.Forward()) >= LOOK_AT_ALIGNMENT) {
        _stopLookAtNextUpdate = true;
    }
    _sqrDistanceToDestination = Math::DistanceSquared(transform.Position(), _target);
    // The test is strict, unlike that of MoveTo, so a move with a stop distance of 0 goes on until
    // it is cancelled or replaced.
    if (_isMoving && _sqrDistanceToDestination < _sqrStopDistance) {
        _stopMovingNextUpdate = true;
    }
}

} // namespace Quillon
