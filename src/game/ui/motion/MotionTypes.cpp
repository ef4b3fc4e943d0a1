/*
 * Adds the motion components to the registry it is given. The first call covers groups, sequences
 * and the tween behaviour, and the calls after it take the tweens for position, scale, colour,
 * shader values and numbers, then the particles. It keeps no state, and a new motion type needs
 * its header above and its name in one of the calls.
 */
#include "game/ui/motion/MotionTypes.h"

#include "base/types/TypeRegistry.h"
#include "game/ui/motion/MotionGroup.h"
#include "game/ui/motion/MotionSequence.h"
#include "game/ui/motion/MotionSequenceWithEqualDelay.h"
#include "game/ui/motion/MotionTweenAnimationBehaviour.h"
#include "game/ui/motion/MotionUIParticles.h"
#include "game/ui/motion/tweens/ColorTweens.h"
#include "game/ui/motion/tweens/PositionTweens.h"
#include "game/ui/motion/tweens/ShaderValuesTween.h"
#include "game/ui/motion/tweens/ShapeTweens.h"
#include "game/ui/motion/tweens/ValueTweens.h"

namespace Halberd {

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
