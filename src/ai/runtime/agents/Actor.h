#pragma once

#include "base/math/Rotation.h"
#include "base/signals/Signal.h"

#include <optional>

namespace Engine {
class Rigidbody;
class SceneObject;
} // namespace Engine

namespace Quillon {

class AnimationCollection;
class Engine;
class PhysicalBody;

/// An agent's body in the scene. It moves and turns its scene object a little on every frame, and reports arrivals and
/// finished look-ats at the start of the next tick. The locomotion module gives the orders.
///
/// It begins a cache line, and what the frame of an actor that stands reads of it lies on its first two.
class alignas(64) Actor final : public Object
{
public:
    const int id;
    const Handle<SceneObject> sceneObject;

    /// Must be set before the actor is moved or updated.
    Ref<Engine> engine;

    /// While one of its animators applies root motion, the actor only turns, and does so at once.
    Ref<AnimationCollection> animationCollection;
    Ref<PhysicalBody> physicalBody;

    /// Read from the scene object on every Update. Writing it does not move the scene object.
    Vector3 position;
    float bodyRadius = 0.0f;
    bool applyTerrain = true;
    bool angularDecceleration = false;

    Signal<Actor&> destinationReached;
    Signal<Actor&> completeLookAt;

    explicit Actor(SceneObject& body);

    Quaternion Orientation() const { return _currentRotation; }
    void SetOrientation(Quaternion orientation);

    /// Level, and towards the target once the actor has moved.
    Vector3 Direction() const { return _currentDirection; }
    Vector3 Target() const { return _target; }
    float DistanceToDestination() const { return std::sqrt(_sqrDistanceToDestination); }
    Quaternion ActorToTargetQuaternion() const { return _actorToTargetQuaternion; }
    bool IsMoving() const { return _isMoving; }
    bool LookingAt() const { return _isRotating; }

    /// Goes on facing what it last faced. A target within the stop distance raises destinationReached at once.
    void MoveTo(Vector3 target, float sqrStopDistance);
    void MoveTo(Vector3 target, Vector3 lookAtPoint, float sqrStopDistance);
    void MoveTo(Vector3 target, SceneObject& lookAtTransform, float sqrStopDistance);
    void MoveForward(float sqrStopDistance);
    void CancelMoveAt();

    void LookAt(Vector3 point);
    void LookAt(SceneObject& transform);
    void CancelLookAt();

    /// At the start of every tick: raises the events of the frames since the last one.
    void StartUpdate();

    /// One frame, which lasts 1 / fps seconds of the world's time.
    void Update(float fps);
    void UpdateTransformFrom(Vector3 velocity, Quaternion orientation, float fps, bool applyRootMotion);

private:
    void PlaceOnTerrain(Vector3 point);
    void Drive(Rigidbody& rigidBody) const;
    std::optional<Vector3> FindSkidDirection() const;
    Quaternion TurnTowards(Vector3 lookDirection, float fps, bool applyRootMotion);
    void DetectEvents(Vector3 lookDirection);

    // Every frame reads these, beside the position.
    bool _isMoving = false;
    bool _isRotating = false;
    bool _stopMovingNextUpdate = false;
    bool _stopLookAtNextUpdate = false;
    Quaternion _currentRotation;

    Vector3 _target;
    /// Faced in preference to _lookAtTargetPosition, for as long as it exists.
    Handle<SceneObject> _lookAtTargetTransform;
    Vector3 _lookAtTargetPosition;
    Vector3 _currentDirection = Math::FORWARD;
    Vector3 _currentTargetDirection;
    Quaternion _lastOrientation;
    Quaternion _actorToTargetQuaternion;
    float _sqrStopDistance = 0.0f;
    float _sqrDistanceToDestination = Math::MAX_FLOAT;
};

} // namespace Quillon
