#pragma once

#include "ai/runtime/state-machines/AbstractFSMFlavour.h"

namespace Quillon {

class AnimationModule;
class LocomotionModule;

// Each of these ends at once, and without effect, for an agent that lacks the module it needs.

/// Parameter: a trigger.
class PlayAnimationFSMFlavour final : public AbstractFSMFlavour
{
    DECLARE_TYPE(PlayAnimationFSMFlavour, AbstractFSMFlavour);

    void Evaluate() override;
};

/// Parameters: a trigger, and the animator state that must have been left before the action starts.
class PlayAndWaitAnimationFSMFlavour final : public AbstractFSMFlavour
{
    DECLARE_TYPE(PlayAndWaitAnimationFSMFlavour, AbstractFSMFlavour);

    void Evaluate() override;
    void AnimationEndedHandler(AnimationModule& animation, int stateHash, const std::string& stateName);
    void StopWaiting(AnimationModule& animation);

    PerAgent<std::optional<std::string>> _awaitedState{this};
};

/// Parameter: a pose.
class SwitchPoseAnimationFSMFlavour final : public AbstractFSMFlavour
{
    DECLARE_TYPE(SwitchPoseAnimationFSMFlavour, AbstractFSMFlavour);

    void Evaluate() override;
};

/// Parameter: the name of one of the agent's own sounds.
class PlaySoundFSMFlavour final : public AbstractFSMFlavour
{
    DECLARE_TYPE(PlaySoundFSMFlavour, AbstractFSMFlavour);

    void Evaluate() override;
};

/// Parameter: an agent or a point. The action starts once the agent faces where that was.
class LookAtFSMFlavour final : public AbstractFSMFlavour
{
    DECLARE_TYPE(LookAtFSMFlavour, AbstractFSMFlavour);

    void Evaluate() override;
    void CompleteLookAtHandler(LocomotionModule& locomotion);
};

} // namespace Quillon
