#pragma once

#include "game/kit/motion/tweens/RangeMotionTween.h"

namespace Engine {
class RectTransform;
} // namespace Engine

// A `target` that is unset is looked for on the tween's own object.
namespace Halberd {

/// Scales its target, or its own object, and may overshoot.
class ScaleMotionTween : public RangeMotionTween<Vector3>
{
    DECLARE_TYPE(ScaleMotionTween, RangeMotionTween<Vector3>);

public:
    static void Describe(TypeBuilder<ScaleMotionTween>& type);

    void SpecificUpdate(float value) override;

    Handle<SceneObject> target;
};

/// The same, under the name that newer screens use.
class ScaleMotionTween2 final : public ScaleMotionTween
{
    DECLARE_TYPE(ScaleMotionTween2, ScaleMotionTween);
};

/// Turns its object. The Euler angles themselves are blended, so it can go round more than once.
class RotationMotionTween final : public RangeMotionTween<Vector3>
{
    DECLARE_TYPE(RotationMotionTween, RangeMotionTween<Vector3>);

public:
    void SpecificUpdate(float value) override;
};

/// Resizes its own rectangle.
class SizeDeltaMotionTween final : public RangeMotionTween<Vector2>
{
    DECLARE_TYPE(SizeDeltaMotionTween, RangeMotionTween<Vector2>);

public:
    void SpecificUpdate(float value) override;
};

/// Resizes its target, or its own rectangle if it has one, and may overshoot.
class RectSizeTween final : public RangeMotionTween<Vector2>
{
    DECLARE_TYPE(RectSizeTween, RangeMotionTween<Vector2>);

public:
    static void Describe(TypeBuilder<RectSizeTween>& type);

    void SpecificUpdate(float value) override;

    Handle<RectTransform> target;
};

} // namespace Halberd
