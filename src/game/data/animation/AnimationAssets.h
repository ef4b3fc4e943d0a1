#pragma once

#include "engine/assets/Asset.h"

namespace Engine {
class AnimationClip;
}

namespace Halberd {

/// One clip, such as the one that an order's cinematic plays.
class SingleAnimationClipContainer final : public Asset
{
    DECLARE_TYPE(SingleAnimationClipContainer, Asset);

public:
    static void Describe(TypeBuilder<SingleAnimationClipContainer>& type);

    Ref<Engine::AnimationClip> animationClip;
};

/// Clips that take the place of others: each clip of `originalClip` gives way to the clip at the same place of
/// `overrideClip`.
struct AnimationClipOverride
{
    static void Describe(TypeBuilder<AnimationClipOverride>& type);

    std::vector<Ref<Engine::AnimationClip>> originalClip;
    std::vector<Ref<Engine::AnimationClip>> overrideClip;
};

/// The name and the description of a stat, as the soldier's sheet shows it.
class StatDescriptionAsset final : public Asset
{
    DECLARE_TYPE(StatDescriptionAsset, Asset);

public:
    static void Describe(TypeBuilder<StatDescriptionAsset>& type);

    std::string name;
    std::string description;
};

} // namespace Halberd
