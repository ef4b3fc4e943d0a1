#pragma once

#include "ai/runtime/perception/Audition.h"
#include "ai/runtime/smart-objects/StockSmartObjectComponent.h"

namespace Engine {
class AnimationClip;
}

namespace Quillon {

/// The clips to replace in one of the user's animators. The two lists are parallel.
struct AnimatorOverwritter
{
    int animatorId = 0;
    std::vector<std::string> animationName;
    std::vector<Ref<AnimationClip>> animationClip;

    static void Describe(TypeBuilder<AnimatorOverwritter>& type);
};

struct AnimationOverwritter
{
    std::vector<AnimatorOverwritter> animatorOverwritter;

    static void Describe(TypeBuilder<AnimationOverwritter>& type);
};

/// Replaces clips in its user's animators. An entry for an animator that the user lacks is skipped.
class AnimationSmartObjectComponent final : public StockSmartObjectComponent
{
    DECLARE_TYPE(AnimationSmartObjectComponent, StockSmartObjectComponent);

public:
    explicit AnimationSmartObjectComponent(AnimationOverwritter overrides) : _overrides(std::move(overrides)) {}

private:
    bool HasModules(const Agent& agent) const override;
    void Lend(Agent& agent) override;
    void TakeBack(Agent& agent) override;
    void OnDispose() override;

    AnimationOverwritter _overrides;
    /// For each entry that was applied, the clips that played before it.
    AgentTable<std::vector<AnimatorOverwritter>> _agentIdToOriginalClip;
};

struct SoundOverwritter
{
    std::vector<LocomotionSFX> locomotionSFX;
    std::vector<AnimationSFX> animationSFX;
    std::vector<CustomSFX> customSFX;

    static void Describe(TypeBuilder<SoundOverwritter>& type);
};

/// Holds the sounds of an object for whoever wants to play them. It changes nothing in its user.
class SoundSmartObjectComponent final : public StockSmartObjectComponent
{
    DECLARE_TYPE(SoundSmartObjectComponent, StockSmartObjectComponent);

public:
    const SoundOverwritter overrides;

    explicit SoundSmartObjectComponent(SoundOverwritter sounds) : overrides(std::move(sounds)) {}

private:
    bool HasModules(const Agent& agent) const override;
    void Lend(Agent& agent) override {}
    void TakeBack(Agent& agent) override {}
};

} // namespace Quillon
