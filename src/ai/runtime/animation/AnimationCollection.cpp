/*
 * Describes an agent's animators and their settings field by field, and answers two questions
 * about them: which pose an animator is in, and whether one of them moves its object. The pose is
 * only read here; the animation module sets it when it switches poses.
 */
#include "ai/runtime/animation/AnimationCollection.h"

#include "engine/animation/animator/Animator.h"

namespace Quillon {

void AnimationPose::Describe(TypeBuilder<AnimationPose>& type)
{
    type.Field("name", &AnimationPose::name);
    type.Field("defaultPose", &AnimationPose::defaultPose);
    type.Field("relatedTrigger", &AnimationPose::relatedTrigger);
}

void ClipInformation::Describe(TypeBuilder<ClipInformation>& type)
{
    type.Field("name", &ClipInformation::name);
    type.Field("duration", &ClipInformation::duration);
    type.Field("animator", &ClipInformation::animator);
}

// Leaves out currentAnimation, animationPoses and currentPose, which the animation module fills
// while it runs.
void AnimatorWrapper::Describe(TypeBuilder<AnimatorWrapper>& type)
{
    type.Field("listenChangedStates", &AnimatorWrapper::listenChangedStates);
    type.Field("animator", &AnimatorWrapper::animator);
    type.Field("hasPose", &AnimatorWrapper::hasPose);
    type.Field("poses", &AnimatorWrapper::poses);
    type.Field("bindSpeed", &AnimatorWrapper::bindSpeed);
    type.Field("speedKey", &AnimatorWrapper::speedKey);
    type.Field("bindPace", &AnimatorWrapper::bindPace);
    type.Field("paceKey", &AnimatorWrapper::paceKey);
    type.Field("randomize", &AnimatorWrapper::randomize);
    type.Field("bindAngle", &AnimatorWrapper::bindAngle);
    type.Field("angleKey", &AnimatorWrapper::angleKey);
    type.Field("randomList", &AnimatorWrapper::randomList);
    type.Field("numStates", &AnimatorWrapper::numStates);
    type.Field("stateToClip", &AnimatorWrapper::stateToClip);
}

// The reference points into currentPose, so the next switch of pose changes the text behind it.
// Copy the name to keep it longer.
const std::string& AnimatorWrapper::GetCurrentPoseName() const
{
    if (!currentPose) {
        throw NullError("The animator has no pose yet.");
    }
    return currentPose->name;
}

AnimationCollection::AnimationCollection() = default;

void AnimationCollection::Describe(TypeBuilder<AnimationCollection>& type)
{
    type.Field("animatorWrappers", &AnimationCollection::animatorWrappers);
}

// Wrappers without an animator are passed over before the flag is read, and an empty collection
// gives false.
bool AnimationCollection::AppliesRootMotion() const
{
    return std::ranges::any_of(animatorWrappers, [](const AnimatorWrapper& wrapper) {
        return wrapper.animator && wrapper.animator->applyRootMotion;
    });
}

} // namespace Quillon
