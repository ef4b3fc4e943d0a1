/*
 * Ties the length of an effect to one animator state. Initialize stores the effect and the hash of
 * the state's name, Reset starts listening to the state machine watcher and plays the state, and
 * OnStateUpdate stops the effect when the state has run through. Initialize has to come before
 * Reset, since the hash is -1 until then.
 */
#include "game/ui/battle/effects/AnimatorFxComponent.h"

#include "ai/runtime/animation/StateMachineWatcher.h"
#include "engine/animation/AnimationName.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorStateInfo.h"
#include "engine/logging/LiveLogger.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/fx/AbstractInGameFxBehaviour.h"

namespace Halberd {

void AnimatorFxComponent::Describe(TypeBuilder<AnimatorFxComponent>& type)
{
    type.Field("animator", &Self::_animator).Required();
    type.Field("stateFullName", &Self::_stateFullName);
}

std::string AnimatorFxComponent::Where() const
{
    return Owner().Name() + " / " + _stateFullName;
}

void AnimatorFxComponent::Initialize(AbstractInGameFxBehaviour* fxBehaviour)
{
    if (!fxBehaviour) {
        LiveLogger::LogError("Cannot Initialize animator Fx component with a null in game FX behaviour.");
    }
    if (_stateFullName.empty()) {
        LiveLogger::LogError("Cannot Initialize animator Fx component with no state full name " + _stateFullName);
    }
    if (!_animator) {
        LiveLogger::LogError("Cannot Initialize animator Fx component with a null animator. " + Where());
    } else if (!_animator->GetBehaviour<Quillon::StateMachineWatcher>()) {
        LiveLogger::LogError("Cannot Initialize animator Fx component with no state machine watcher. " + Where());
    }
    // Stored whatever the checks found: with a null effect the state still plays, but
    // OnStateUpdate has nothing to stop.
    _fxBehaviour = fxBehaviour;
    _animationHash = AnimationName(_stateFullName).hash;
}

void AnimatorFxComponent::Reset()
{
    Owner().SetActive(true);
    if (!_animator) {
        return;
    }
    _stateMachineWatcher = _animator->GetBehaviour<Quillon::StateMachineWatcher>();
    if (!_stateMachineWatcher) {
        LiveLogger::LogError("Cannot Reset animator Fx component with no state machine watcher. " + Where());
    } else {
        // Listening starts before Play, so that no update of the newly started state is missed.
        _stateMachineWatcher->stateUpdate.SetBound({this, &Self::OnStateUpdate}, true);
        _stateMachineWatcher->SetHearing(*this, _animationHash, true);
    }
    // An effect given back to its pool while paused must not come back frozen, never to end.
    _animator->SetEnabled(true);
    _animator->Play(AnimationName(_animationHash), 0, 0.0f);
}

// Takes back both registrations made by Reset, using the same hash; the animator itself is left as
// it is.
void AnimatorFxComponent::Stop()
{
    if (_stateMachineWatcher) {
        _stateMachineWatcher->stateUpdate.SetBound({this, &Self::OnStateUpdate}, false);
        _stateMachineWatcher->SetHearing(*this, _animationHash, false);
    }
}

void AnimatorFxComponent::Pause()
{
    if (_animator) {
        _animator->SetEnabled(false);
    }
}

void AnimatorFxComponent::Resume()
{
    if (_animator) {
        _animator->SetEnabled(true);
    }
}

void AnimatorFxComponent::OnStateUpdate(Engine::Animator&, const Engine::AnimatorStateInfo& state)
{
    // Normalized time is 0 at the start of the state and 1 after one full pass. An update may step
    // from 0.98 to 1.03, so the test is "at least 1" and not "equal to 1". Updates of other states
    // fail the hash test and cannot end the effect.
    if (state.fullPathHash == _animationHash && state.normalizedTime >= 1 && _fxBehaviour) {
        _fxBehaviour->Stop();
    }
}

} // namespace Halberd
