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
