/*
 * Maps the serialized names of a soldier's animation set to its members, with the clip
 * replacements and the locomotion distances as nested records that describe their own fields.
 */
#include "game/data/animation/AnimatorOverwriterAsset.h"

#include "engine/animation/clips/AnimationClip.h"

namespace Halberd {

void AnimatorOverwriter::Describe(TypeBuilder<AnimatorOverwriter>& type)
{
    type.Field("animationName", &AnimatorOverwriter::animationName);
    type.Field("animationClip", &AnimatorOverwriter::animationClip);
}

void AnimatorOverwriterAsset::Describe(TypeBuilder<AnimatorOverwriterAsset>& type)
{
    type.Field("animatorOverwriter", &AnimatorOverwriterAsset::animatorOverwriter);
    type.Field("graphCheckerDistance", &AnimatorOverwriterAsset::graphCheckerDistance);
}

} // namespace Halberd
