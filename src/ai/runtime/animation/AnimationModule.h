#pragma once

#include "ai/runtime/agents/AbstractModule.h"
#include "ai/runtime/animation/AnimationCollection.h"
#include "base/containers/OrderedSet.h"
#include "base/math/Rotation.h"
#include "base/object/FunctionRef.h"
#include "engine/animation/animator/AnimatorStateInfo.h"

namespace Engine {
class AnimationClip;
}

namespace Quillon {

class StateMachineWatcher;

/// Drives an agent's animators, and tells when their states begin and end. An animator's id is its place in the
/// collection. A state is named by its full path, "Base Layer.Reload", and is heard of only if it carries a
/// StateMachineWatcher and its wrapper has `listenChangedStates`.
class AnimationModule : public AbstractModule
{
    DECLARE_TYPE(AnimationModule, AbstractModule);

public:
    /// Carries a state's hash and its name.
    using StateSignal = Signal<AnimationModule&, int, const std::string&>;
    using StateListener = StateSignal::Listener;

    /// One animator, or without a value all of them. An id that does not exist is ignored.
    using AnimatorChoice = std::optional<int>;

    /// An empty one takes its place when the module is disposed.
    Ref<AnimationCollection> animationCollection;

    /// For every watched state. The name is empty unless somebody has bound to or unbound from that state.
    StateSignal animationChanged;
    StateSignal animationEnded;

    /// Carries the animator's id and the pose's name.
    Signal<AnimationModule&, int, const std::string&> poseChanged;

    /// Carry the hash of a non-in-place state.
    Signal<int> inPlaceAnimationStarted;
    Signal<int> inPlaceAnimationEnded;

    explicit AnimationModule(Ref<AnimationCollection> animations);

    // None of these writes a parameter that is locked.
    void Trigger(AnimationName parameter, AnimatorChoice animatorId = {});
    void ResetTrigger(AnimationName parameter, AnimatorChoice animatorId = {});
    void SetFloat(AnimationName parameter, float value, AnimatorChoice animatorId = {});
    void SetInteger(AnimationName parameter, int value, AnimatorChoice animatorId = {});
    void SetBool(AnimationName parameter, bool value, AnimatorChoice animatorId = {});

    void LockTrigger(AnimationName parameter);
    void UnlockTrigger(AnimationName parameter);
    bool IsLocked(AnimationName parameter) const { return _locked.Contains(parameter.hash); }

    void SetAnimationSpeed(float speed);
    void EnableAllAnimators() { SetAnimatorsEnabled(true); }
    void DisableAllAnimators() { SetAnimatorsEnabled(false); }

    /// -1 for an animator of somebody else.
    int GetAnimatorId(const Animator& animator) const;

    /// Null when there is no such animator.
    Animator* GetAnimator(int animatorId) const;
    void AddAnimator(AnimatorWrapper wrapper);

    /// Removes the wrapper of the same animator. Throws when there is none.
    void RemoveAnimator(const AnimatorWrapper& wrapper);

    const std::string& GetCurrentPoseName(int animatorId) const;

    /// Both throw KeyNotFoundError for an animator that lacks the pose.
    void SwitchPose(std::string poseName, int animatorId);
    void SwitchPose(const std::string& poseName);

    /// Each clip replaces the one of the graph that has the name at its index. Unknown names are ignored.
    void OverrideAnimations(int animatorId, const std::vector<std::string>& animationNames,
                            const std::vector<Ref<AnimationClip>>& newClips);

    // Unbinding a callback that is not bound throws.
    void BindAnimationChanged(std::string_view name, const StateListener& callback);
    bool HasAnimationChanged(AnimationName name, const StateListener& callback) const;
    void UnbindAnimationChanged(std::string_view name, const StateListener& callback);

    void BindAnimationStateEnded(std::string_view name, const StateListener& callback);
    bool HasAnimationStateEnded(AnimationName name, const StateListener& callback) const;
    void UnbindAnimationStateEnded(std::string_view name, const StateListener& callback);

    /// The callback runs on every update of the state from that normalised time on, until it is unbound. A state has
    /// one such time for all its callbacks: the one given last.
    void BindAnimationClipEnded(std::string_view name, float normalizedEnd, const StateListener& callback);
    bool HasAnimationClipEnded(AnimationName name, const StateListener& callback) const;
    void UnbindAnimationClipEnded(std::string_view name, const StateListener& callback);

    /// A non-in-place state moves and turns the actor in one step when it ends, and keeps the parameter `lockName`
    /// locked until then. That happens only if somebody has bound to the state's start and to its end.
    void RegisterNonInPlaceAnimation(AnimationName state, Vector3 positionOffset, Quaternion rotationOffset,
                                     AnimationName lockName);
    void SetNonInPlaceAnimation(AnimationName state, Vector3 positionOffset);
    void SetNonInPlaceAnimation(AnimationName state, Quaternion rotationOffset);

    void Initialize(Environment& environment) override;

    /// Hands the locomotion's speed, pace and angle to the animators that ask for them.
    void Update(Environment& environment) override;
    void Reset() override;

    /// The animators follow on the sixth tick after the last of these two calls.
    void Pause() override;
    void Resume() override;

protected:
    void OnDispose() override;

private:
    /// The listeners of one state.
    struct WatchedState final : Object
    {
        std::string name;
        int hash = EMPTY_ANIMATION_HASH;

        /// Each exists from the first bind or unbind on.
        std::optional<StateSignal> entered;
        std::optional<StateSignal> ended;

        StateSignal clipEnded;
        float normEndClipValue = 0.0f;
        /// The listeners of clipEnded, with the changes that the signal puts off until the end of its run.
        std::vector<StateListener> clipListeners;

        /// The state machine watchers that are told of the state, of those that the module listened to at
        /// `toldByRevision`: a weapon waits for its clip's end at every burst, and most watchers lie elsewhere.
        std::vector<Handle<StateMachineWatcher>> toldBy;
        uint64_t toldByRevision = 0;
    };

    struct NonInPlaceAnimation
    {
        /// In the actor's own frame. A state without one plays in place.
        std::optional<Vector3> positionOffset;
        Quaternion rotationOffset = Math::IDENTITY;
        int lockHash = EMPTY_ANIMATION_HASH;
    };

    std::vector<AnimatorWrapper>& Wrappers() const { return animationCollection->animatorWrappers; }
    void ForAnimators(AnimatorChoice animatorId, FunctionRef<void(Animator&)> visit) const;
    void WriteParameter(AnimationName parameter, AnimatorChoice animatorId, FunctionRef<void(Animator&)> write) const;
    void SetAnimatorsEnabled(bool isEnabled);
    void StartAnimator(int animatorId);
    void BindLocomotionSteps();
    void ScheduleSwitch(bool isEnabled);
    void SetFollowing(bool isFollowing);
    void Disconnect();

    void ForceNextFrameUpate(Environment& environment);
    void EnvironmentPaused(Environment& environment);
    void EnvironmentResumed(Environment& environment);

    WatchedState& Watch(std::string_view name);
    Ref<WatchedState> FindState(AnimationName state) const { return _states.GetOr(state.hash, nullptr); }
    void SetListening(StateMachineWatcher& watcher, bool isListening);
    void HearUpdates(WatchedState& state, bool isHearing);
    const std::vector<Handle<StateMachineWatcher>>& WatchersToldOf(WatchedState& state);

    /// Hears the updates of a state from the end that its clip's listeners wait for, for an update acts on nothing
    /// before it.
    void HearClipEnd(StateMachineWatcher& watcher, int stateHash, const WatchedState& state, bool isHearing);
    void RebindStateWatcher();
    void ReleaseStateWatchers();
    void StateEnterHandler(Animator& animator, const AnimatorStateInfo& info);
    void StateUpdateHandler(Animator& animator, const AnimatorStateInfo& info);
    void StateExitHandler(Animator& animator, const AnimatorStateInfo& info);
    /// Tells the listeners of the clip's end if the state has reached it.
    void TellClipEnd(WatchedState& state, const AnimatorStateInfo& info);

    bool IsNonInPlace(int stateHash) const;
    void NonInPlaceAnimationStarted(int stateHash);
    void NoneInPlaceAnimationEnded();

    Handle<Environment> _currentEnvironment;
    OrderedSet<int> _locked;
    bool _environmentPaused = false;

    /// The switch that Pause or Resume has asked for, and the ticks that are still to pass before it.
    bool _toResume = false;
    int _skippedFrame = 0;

    std::vector<Handle<StateMachineWatcher>> _stateMachines;
    /// Counts the changes of `_stateMachines`.
    uint64_t _stateMachinesRevision = 1;
    OrderedMap<int, Ref<WatchedState>> _states;
    /// The state that Watch found or made last.
    Handle<WatchedState> _lastWatched;
    OrderedMap<int, NonInPlaceAnimation> _nonInPlaceAnimations;
    /// The one that started last, even if it has ended.
    std::optional<int> _currentNonInPlaceAnimation;
};

} // namespace Quillon
