/*
 * Applies a blended scale, rotation or size to a transform on each update. Each value is absolute,
 * so it replaces what the object had rather than adding to it.
 */
#include "game/kit/motion/tweens/ShapeTweens.h"

#include "engine/ui/canvas/RectTransform.h"

namespace Halberd {

void ScaleMotionTween::Describe(TypeBuilder<ScaleMotionTween>& type)
{
    type.Field("target", &Self::target);
}

void ScaleMotionTween::SpecificUpdate(float value)
{
    TargetTransform(target).SetLocalScale(Overshooting(value));
}

void RotationMotionTween::SpecificUpdate(float value)
{
    // Blending from 0 to 720 passes through 360 and makes two full turns.
    GetTransform().SetLocalEulerAngles(Eased(value));
}

void SizeDeltaMotionTween::SpecificUpdate(float value)
{
    Owner().RequireComponent<RectTransform>().SetSizeDelta(Eased(value));
}

void RectSizeTween::Describe(TypeBuilder<RectSizeTween>& type)
{
    type.Field("target", &Self::target);
}

void RectSizeTween::SpecificUpdate(float value)
{
    // With no rectangle to be found, the update does nothing.
    if (RectTransform* rect = FindTarget(target)) {
        rect->SetSizeDelta(Overshooting(value));
    }
}

} // namespace Halberd
