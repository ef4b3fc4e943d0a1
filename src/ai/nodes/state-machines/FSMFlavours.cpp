/*
 * Runs flavours that play animations, poses and sounds or turn the agent's look. The simple ones
 * terminate within Evaluate, with or without the module they need. The two that wait bind a
 * handler to the module, and that handler later terminates the flavour for the module's owner.
 */
#include "ai/nodes/state-machines/FSMFlavours.h"

#include "ai/nodes/state-machines/FSMOperands.h"
#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/perception/AuditionModule.h"

namespace Quillon {

void PlayAnimationFSMFlavour::Evaluate()
{
    if (const auto animation = CurrentAgent().GetModule<AnimationModule>()) {
        animation->Trigger(Parameter<std::string>(0));
    }
    Terminate();
}

void PlayAndWaitAnimationFSMFlavour::Evaluate()
{
    const auto animation = CurrentAgent().GetModule<AnimationModule>();
    if (!animation) {
        Terminate();
        return;
    }
    // A visit that was cut short may have left the handler bound.
    StopWaiting(*animation);
    const std::string state = Parameter<std::string>(1);
    // Kept because unbinding needs the name used for binding, and the parameter may have changed
    // by then.
    _awaitedState.Current() = state;
    // Bound before the trigger, so that an end reported at once is not missed.
    animation->BindAnimationStateEnded(state, {this, &Self::AnimationEndedHandler});
    animation->Trigger(Parameter<std::string>(0));
}

void PlayAndWaitAnimationFSMFlavour::AnimationEndedHandler(AnimationModule& animation, int stateHash,
                                                           const std::string& stateName)
{
    TerminateFor(*animation.owner);
    StopWaiting(animation);
}

void PlayAndWaitAnimationFSMFlavour::StopWaiting(AnimationModule& animation)
{
    // The exchange takes the name and clears it in one step, so a second call finds nothing to
    // unbind.
    if (const std::optional<std::string> state = std::exchange(_awaitedState.For(*animation.owner), std::nullopt)) {
        animation.UnbindAnimationStateEnded(*state, {this, &Self::AnimationEndedHandler});
    }
}

void SwitchPoseAnimationFSMFlavour::Evaluate()
{
    if (const auto animation = CurrentAgent().GetModule<AnimationModule>()) {
        animation->SwitchPose(Parameter<std::string>(0));
    }
    Terminate();
}

void PlaySoundFSMFlavour::Evaluate()
{
    if (const auto audition = CurrentAgent().GetModule<AuditionModule>()) {
        audition->Play(audition->GetSFXFromName(Parameter<std::string>(0)));
    }
    Terminate();
}

void LookAtFSMFlavour::Evaluate()
{
    const auto locomotion = CurrentAgent().GetModule<LocomotionModule>();
    const std::optional<Vector3> target = PositionParameter(*this, 0);
    if (!locomotion || !target) {
        // No handler gets bound on this path, so nothing else here would end the flavour.
        Terminate();
        return;
    }
    locomotion->lookedAt.SetBound({this, &Self::CompleteLookAtHandler}, true);
    locomotion->LookAt(*target);
}

void LookAtFSMFlavour::CompleteLookAtHandler(LocomotionModule& locomotion)
{
    locomotion.lookedAt.SetBound({this, &Self::CompleteLookAtHandler}, false);
    // The agent comes from the module, as this runs as a callback and not from Evaluate.
    TerminateFor(*locomotion.owner);
}

} // namespace Quillon
