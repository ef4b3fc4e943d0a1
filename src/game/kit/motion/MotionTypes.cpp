/*
 * Hands the motion kit's component types to a TypeRegistry in one call, grouped by what they
 * animate. Shared bases such as WindowedMotionCollection and RangeMotionTween are not in the
 * lists, while ScaleMotionTween and NumberCounterMotionTween are both bases and types in their own
 * right.
 */
#include "game/kit/motion/MotionTypes.h"

#include "base/types/TypeRegistry.h"
#include "game/kit/motion/MotionGroup.h"
#include "game/kit/motion/MotionSequence.h"
#include "game/kit/motion/MotionSequenceWithEqualDelay.h"
#include "game/kit/motion/MotionTweenAnimationBehaviour.h"
#include "game/kit/motion/MotionUIParticles.h"
#include "game/kit/motion/tweens/ColorTweens.h"
#include "game/kit/motion/tweens/PositionTweens.h"
#include "game/kit/motion/tweens/ShaderValuesTween.h"
#include "game/kit/motion/tweens/ShapeTweens.h"
#include "game/kit/motion/tweens/ValueTweens.h"

namespace Halberd {

// A new tween needs a place in one of these lists and its header among the includes, since Add
// takes the types as template arguments.
void RegisterMotionTypes(TypeRegistry& types)
{
    types.Add<MotionGroup, MotionSequence, MotionSequenceWithEqualDelay, MotionTweenAnimationBehaviour, DummyTween>();
    types.Add<PositionMotionTween, PositionMotionTween2, GraphicToCanvasCenterTween>();
    types.Add<ScaleMotionTween, ScaleMotionTween2, RotationMotionTween, SizeDeltaMotionTween, RectSizeTween>();
    types.Add<AlphaMotionTween, CanvasGroupMotionTween, CanvasGroupMotionTween2, ColorMotionTween>();
    types.Add<SpriteRendererAlphaMotionTween, TextMeshAlphaMotionTween, ShaderValuesTween>();
    types.Add<FillAmountMotionTween, SliderMotionTween, NumberCounterMotionTween, LargeNumberCounterMotionTween>();
    types.Add<MotionUIParticles, MovingMotionUIParticles>();
}

} // namespace Halberd
