#pragma once

#include "engine/assets/Asset.h"
#include "game/data/animation/GraphCheckerDistance.h"

namespace Engine {
class AnimationClip;
}

namespace Halberd {

/// The clips that replace those of the soldier's graph, by the graph's names.
struct AnimatorOverwriter
{
    static void Describe(TypeBuilder<AnimatorOverwriter>& type);

    /// Parallel: each clip replaces the one named at its place.
    std::vector<std::string> animationName;
    std::vector<Ref<Engine::AnimationClip>> animationClip;
};

/// A soldier's animation set, chosen by its morphology, its weapon family and how it holds the weapon: the clips that
/// it plays in place of the graph's, and how far its locomotion clips carry it.
class AnimatorOverwriterAsset final : public Asset
{
    DECLARE_TYPE(AnimatorOverwriterAsset, Asset);

public:
    static void Describe(TypeBuilder<AnimatorOverwriterAsset>& type);

    AnimatorOverwriter animatorOverwriter;
    GraphCheckerDistance graphCheckerDistance;
};

} // namespace Halberd
