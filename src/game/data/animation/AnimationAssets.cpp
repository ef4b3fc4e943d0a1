/*
 * Maps the serialized field names of the animation assets to their members; the names are the keys
 * that stored content uses, so renaming one here means changing that content as well.
 */
#include "game/data/animation/AnimationAssets.h"

#include "engine/animation/clips/AnimationClip.h"

namespace Halberd {

void AnimationClipOverride::Describe(TypeBuilder<AnimationClipOverride>& type)
{
    type.Field("originalClip", &AnimationClipOverride::originalClip);
    type.Field("overrideClip", &AnimationClipOverride::overrideClip);
}

void SingleAnimationClipContainer::Describe(TypeBuilder<SingleAnimationClipContainer>& type)
{
    type.Field("animationClip", &SingleAnimationClipContainer::animationClip);
}

void StatDescriptionAsset::Describe(TypeBuilder<StatDescriptionAsset>& type)
{
    type.Field("name", &StatDescriptionAsset::name);
    type.Field("description", &StatDescriptionAsset::description);
}

} // namespace Halberd
