/*
 * Moves objects between two points that may be given in local, world, offset, marker or rectangle
 * terms. PositionMotionTween handles its own object and measures its base again at each reset.
 * PositionMotionTween2 resolves both ends through EndPoint on every update, so markers may move
 * during play, and then writes in the space that IsLocal names. GraphicToCanvasCenterTween works
 * in world space throughout.
 */
#include "game/kit/motion/tweens/PositionTweens.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"

namespace Halberd {
namespace {

/// Where a local position of the object would lie in the world.
Vector3 ToWorld(const SceneObject& object, Vector3 localPosition)
{
    return object.Parent() ? object.Parent()->transform.TransformPoint(localPosition) : localPosition;
}

// Must agree with the space of EndPoint's result: a new local type that is missing here would be
// written as a world position.
bool IsLocal(MovingType type)
{
    using enum MovingType;
    return type == LOCAL_POSITION || type == LOCAL_POSITION_OFFSET || type == TARGET_LOCAL ||
           type == TARGET_INVERSE_LOCAL;
}

} // namespace

void PositionMotionTween::Describe(TypeBuilder<PositionMotionTween>& type)
{
    type.Field("movingType", &Self::movingType);
}

void PositionMotionTween::ResetClip(bool resetToBegining)
{
    // Takes off the offset last applied, to find where the object stands without the tween. At x
    // 25 with an offset of 5 the base is 20, so repeated resets do not add up. It reads _stepValue
    // before the base class resets the clip.
    _startingPosition = GetTransform().LocalPosition() - Eased(_stepValue);
    RangeMotionTween::ResetClip(resetToBegining);
}

void PositionMotionTween::SpecificUpdate(float value)
{
    switch (movingType) {
    case PositionMovingType::GLOBAL_POSITION:
        return GetTransform().SetPosition(Eased(value));
    case PositionMovingType::LOCAL_POSITION:
        return GetTransform().SetLocalPosition(Eased(value));
    case PositionMovingType::FROM_CURRENT_POSITION:
        // Remembered so that ResetClip can work out the offset now in place.
        _stepValue = value;
        return GetTransform().SetLocalPosition(_startingPosition + Eased(value));
    }
}

void PositionMotionTween2::Describe(TypeBuilder<PositionMotionTween2>& type)
{
    type.Field("movementType", &Self::movementType);
    type.Field("target", &Self::_target);
    type.Field("fromTarget", &Self::_fromTarget);
    type.Field("toTarget", &Self::_toTarget);
    type.Field("rectTarget", &Self::_rectTarget);
}

void PositionMotionTween2::SetFromToTransforms(Handle<SceneObject> fromTarget, Handle<SceneObject> toTarget)
{
    _fromTarget = fromTarget;
    _toTarget = toTarget;
}

// Records both the local and the world place, so either offset type can be used afterwards.
// Updates do this just once; call it again to count from a new place.
void PositionMotionTween2::Initialize()
{
    _startingLocalPosition = TargetTransform(_target).LocalPosition();
    _startingGlobalPosition = TargetTransform(_target).Position();
    _initialized = true;
}

void PositionMotionTween2::SpecificUpdate(float value)
{
    if (!_initialized) {
        Initialize();
    }
    if (movementType == MovingType::LOCAL_POSITION_OFFSET || movementType == MovingType::GLOBAL_POSITION_OFFSET) {
        _stepValue = value;
    }

    SceneObject& target = _target ? *_target : Owner();
    // Here `from` is local to the target's parent while `to` is already in world space, so the
    // start is converted before the two are blended.
    const Vector3 start =
        movementType == MovingType::FROM_LOCAL_TO_GLOBAL ? ToWorld(target, from) : EndPoint(from, _fromTarget);
    // A curve value of 1.1 between 0 and 100 gives 110.
    const Vector3 position = Math::LerpUnclamped(start, EndPoint(to, _toTarget), curve.Evaluate(value));
    if (IsLocal(movementType)) {
        target.transform.SetLocalPosition(position);
    } else {
        target.transform.SetPosition(position);
    }
}

Vector3 PositionMotionTween2::EndPoint(Vector3 point, Handle<SceneObject> marker) const
{
    // The offset is added in the rectangle's own space and then transformed, so it follows the
    // rectangle's scale and rotation. Both rectangle types need `_rectTarget` to be set.
    const auto fromRectCorner = [this](Vector3 offset) {
        return _rectTarget->GetTransform().TransformPoint(Vector3(_rectTarget->LocalRect().Min(), 0) + offset);
    };
    switch (movementType) {
    case MovingType::LOCAL_POSITION_OFFSET:
        return _startingLocalPosition + point;
    case MovingType::GLOBAL_POSITION_OFFSET:
        return _startingGlobalPosition + point;
    case MovingType::TARGET_LOCAL:
        return marker ? marker->transform.LocalPosition() : point;
    case MovingType::TARGET_INVERSE_LOCAL:
        return marker ? TargetTransform(_target).InverseTransformPoint(marker->transform.Position()) : point;
    case MovingType::TARGET_GLOBAL:
        return marker ? marker->transform.Position() : point;
    case MovingType::RECT_POSITION:
        return fromRectCorner(point);
    case MovingType::RECT_POSITION_01:
        // Multiplies by component: a size of 200 by 100 and a point of (0.5, 0.5) give an offset
        // of (100, 50).
        return fromRectCorner(Vector3(_rectTarget->SizeDelta(), 0) * point);
    default:
        return point;
    }
}

void GraphicToCanvasCenterTween::Describe(TypeBuilder<GraphicToCanvasCenterTween>& type)
{
    type.Field("target", &Self::_target);
    type.Field("localFrom", &Self::localFrom);
}

Vector3 GraphicToCanvasCenterTween::LocalPosition() const
{
    return _target ? _target->GetTransform().LocalPosition() : Math::ZERO;
}

void GraphicToCanvasCenterTween::SpecificUpdate(float value)
{
    if (!_target) {
        return;
    }
    // Both ends are worked out on each update, so the move follows a parent or canvas that itself
    // moves.
    const Vector3 start = ToWorld(_target->Owner(), localFrom);
    const Canvas* canvas = _target->Owner().GetComponentInParent<Canvas>();
    // Without a canvas above it the graphic is held at its start.
    const Vector3 end = canvas ? canvas->GetTransform().Position() : start;
    _target->GetTransform().SetPosition(Math::LerpUnclamped(start, end, curve.Evaluate(value)));
}

} // namespace Halberd
