#pragma once

#include "game/kit/motion/tweens/RangeMotionTween.h"

namespace Engine {
class Graphic;
class RectTransform;
} // namespace Engine

namespace Halberd {

enum class PositionMovingType
{
    GLOBAL_POSITION,
    LOCAL_POSITION,
    FROM_CURRENT_POSITION
};
ENUM_NAMES(PositionMovingType, GLOBAL_POSITION, LOCAL_POSITION, FROM_CURRENT_POSITION)

/// Moves its own object. By default it moves by an offset from wherever the object stands when the tween is reset.
class PositionMotionTween final : public RangeMotionTween<Vector3>
{
    DECLARE_TYPE(PositionMotionTween, RangeMotionTween<Vector3>);

public:
    static void Describe(TypeBuilder<PositionMotionTween>& type);

    void ResetClip(bool resetToBegining) override;
    void SpecificUpdate(float value) override;

    PositionMovingType movingType = PositionMovingType::FROM_CURRENT_POSITION;

private:
    Vector3 _startingPosition;
};

enum class MovingType
{
    GLOBAL_POSITION,
    LOCAL_POSITION,
    LOCAL_POSITION_OFFSET, ///< From where the target stood at the first update.
    GLOBAL_POSITION_OFFSET,
    FROM_LOCAL_TO_GLOBAL,
    TARGET_LOCAL, ///< Between two objects, with `from` or `to` in place of one that is unset.
    TARGET_INVERSE_LOCAL,
    TARGET_GLOBAL,
    RECT_POSITION,    ///< From the lower left corner of `rectTarget`.
    RECT_POSITION_01, ///< The same, in shares of its size.
};
ENUM_NAMES(MovingType, GLOBAL_POSITION, LOCAL_POSITION, LOCAL_POSITION_OFFSET, GLOBAL_POSITION_OFFSET,
           FROM_LOCAL_TO_GLOBAL, TARGET_LOCAL, TARGET_INVERSE_LOCAL, TARGET_GLOBAL, RECT_POSITION, RECT_POSITION_01)

/// Moves any object, its own by default, and may overshoot.
class PositionMotionTween2 final : public RangeMotionTween<Vector3>
{
    DECLARE_TYPE(PositionMotionTween2, RangeMotionTween<Vector3>);

public:
    static void Describe(TypeBuilder<PositionMotionTween2>& type);

    void SetFromToTransforms(Handle<SceneObject> fromTarget, Handle<SceneObject> toTarget);

    /// Takes the target's place as that from which offsets count. The first update does so if nobody has.
    void Initialize();
    void SpecificUpdate(float value) override;

    MovingType movementType = MovingType::LOCAL_POSITION_OFFSET;

private:
    /// One end of the move, in the space in which the target is placed.
    Vector3 EndPoint(Vector3 point, Handle<SceneObject> marker) const;

    Handle<SceneObject> _target;
    Handle<SceneObject> _fromTarget;
    Handle<SceneObject> _toTarget;
    Handle<RectTransform> _rectTarget;
    Vector3 _startingLocalPosition;
    Vector3 _startingGlobalPosition;
    bool _initialized = false;
};

/// Moves a graphic from a local place to the middle of its canvas.
class GraphicToCanvasCenterTween final : public AbstractMotionTween
{
    DECLARE_TYPE(GraphicToCanvasCenterTween, AbstractMotionTween);

public:
    static void Describe(TypeBuilder<GraphicToCanvasCenterTween>& type);

    Vector3 LocalPosition() const;
    void SpecificUpdate(float value) override;

    Vector3 localFrom;

private:
    Handle<Graphic> _target;
};

} // namespace Halberd
