/*
 * Swaps animation clips in the animators of a smart object's user and puts the earlier ones back
 * after use. Lend notes the clips that each entry is about to replace, and TakeBack plays these
 * notes back in reverse. The sound component only holds data, so it shares the readiness check but
 * lends nothing.
 */
#include "ai/runtime/smart-objects/OverrideComponents.h"

#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/animation/AnimatorOverrides.h"
#include "ai/runtime/perception/AuditionModule.h"
#include "base/containers/Lists.h"
#include "engine/animation/clips/AnimationClip.h"

#include <ranges>

namespace Quillon {

void AnimatorOverwritter::Describe(TypeBuilder<AnimatorOverwritter>& type)
{
    type.Field("animatorId", &AnimatorOverwritter::animatorId);
    type.Field("animationName", &AnimatorOverwritter::animationName);
    type.Field("animationClip", &AnimatorOverwritter::animationClip);
}

void AnimationOverwritter::Describe(TypeBuilder<AnimationOverwritter>& type)
{
    type.Field("animatorOverwritter", &AnimationOverwritter::animatorOverwritter);
}

bool AnimationSmartObjectComponent::HasModules(const Agent& agent) const
{
    // Lend and TakeBack use the module without a null check, so they depend on this condition.
    return agent.GetModule<AnimationModule>() != nullptr;
}

void AnimationSmartObjectComponent::Lend(Agent& agent)
{
    const Ref<AnimationModule> animation = agent.GetModule<AnimationModule>();
    std::vector<AnimatorOverwritter> originals;
    for (const AnimatorOverwritter& entry : _overrides.animatorOverwritter) {
        Animator* animator = animation->GetAnimator(entry.animatorId);
        if (!animator) {
            continue;
        }
        const Ref<AnimatorOverrideController> clips = OwnOverrides(*animator);
        // The record starts with the entry's id and names but no clips. The loop below fills those
        // in the order of the names, which keeps the two lists parallel.
        AnimatorOverwritter& original = originals.emplace_back(entry.animatorId, entry.animationName);
        // All clips are read before the first is set. If an entry names the same clip twice, both
        // reads still give the clip from before the entry.
        for (const std::string& name : entry.animationName) {
            original.animationClip.push_back(clips->GetClip(name));
        }
        for (int index = 0; index < Count(entry.animationName); ++index) {
            clips->SetClip(entry.animationName[index], At(entry.animationClip, index));
        }
    }
    _agentIdToOriginalClip.Set(agent.id, std::move(originals));
}

void AnimationSmartObjectComponent::TakeBack(Agent& agent)
{
    const Ref<AnimationModule> animation = agent.GetModule<AnimationModule>();
    // Backwards, because a later entry may have replaced the clip of an earlier one.
    for (const AnimatorOverwritter& original : std::views::reverse(_agentIdToOriginalClip.GetOrAdd(agent.id))) {
        // The animator may have gone since Lend, and then there is nothing to restore.
        if (animation->GetAnimator(original.animatorId)) {
            animation->OverrideAnimations(original.animatorId, original.animationName, original.animationClip);
        }
    }
    _agentIdToOriginalClip.Remove(agent.id);
}

void AnimationSmartObjectComponent::OnDispose()
{
    Super::OnDispose();
    // Lets go of the references to the replacement clips, so the component cannot lend them again.
    _overrides = {};
    _agentIdToOriginalClip.Clear();
}

void SoundOverwritter::Describe(TypeBuilder<SoundOverwritter>& type)
{
    type.Field("locomotionSFX", &SoundOverwritter::locomotionSFX);
    type.Field("animationSFX", &SoundOverwritter::animationSFX);
    type.Field("customSFX", &SoundOverwritter::customSFX);
}

bool SoundSmartObjectComponent::HasModules(const Agent& agent) const
{
    return agent.GetModule<AuditionModule>() != nullptr;
}

} // namespace Quillon
