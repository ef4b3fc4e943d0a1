/*
 * Writes parameters, poses and clips to an agent's animators and freezes or wakes them with the
 * agent and its environment. Parameter writes pass the lock test first and then reach one animator
 * or all of them. Initialize must come first, for it stores the environment, binds the handlers
 * and fills the pose tables that SwitchPose reads. From then on Update copies the locomotion's
 * values at each tick, if a wrapper asks for them, while Pause and Resume switch the animators
 * through a countdown on the same tick signal. Disconnect undoes the bindings for both Reset and
 * disposal.
 */
#include "ai/runtime/animation/AnimationModule.h"

#include "ai/runtime/animation/AnimatorOverrides.h"
#include "ai/runtime/locomotion/LocomotionModule.h"
#include "ai/runtime/perception/ActivationModule.h"
#include "ai/runtime/world/Environment.h"
#include "base/containers/Lists.h"
#include "base/math/Random.h"
#include "base/object/Global.h"
#include "engine/animation/animator/Animator.h"

namespace Quillon {

namespace {

/// Lets the animators settle into their pose before a pause freezes them.
constexpr int TICKS_BEFORE_SWITCH = 5;

// One such wrapper is enough for the module to bind its Update.
bool FollowsLocomotion(const AnimatorWrapper& wrapper)
{
    return wrapper.bindSpeed || wrapper.bindPace || wrapper.bindAngle;
}

} // namespace

AnimationModule::AnimationModule(Ref<AnimationCollection> animations) : animationCollection(std::move(animations)) {}

void AnimationModule::Trigger(AnimationName parameter, AnimatorChoice animatorId)
{
    WriteParameter(parameter, animatorId, [&](Animator& animator) { animator.SetTrigger(parameter); });
}

void AnimationModule::ResetTrigger(AnimationName parameter, AnimatorChoice animatorId)
{
    WriteParameter(parameter, animatorId, [&](Animator& animator) { animator.ResetTrigger(parameter); });
}

void AnimationModule::SetFloat(AnimationName parameter, float value, AnimatorChoice animatorId)
{
    WriteParameter(parameter, animatorId, [&](Animator& animator) { animator.SetFloat(parameter, value); });
}

void AnimationModule::SetInteger(AnimationName parameter, int value, AnimatorChoice animatorId)
{
    WriteParameter(parameter, animatorId, [&](Animator& animator) { animator.SetInteger(parameter, value); });
}

void AnimationModule::SetBool(AnimationName parameter, bool value, AnimatorChoice animatorId)
{
    WriteParameter(parameter, animatorId, [&](Animator& animator) { animator.SetBool(parameter, value); });
}

// A write to a locked parameter is dropped, not kept for later: unlocking does not bring it back.
// The lock holds for all animators at once, whichever is chosen.
void AnimationModule::WriteParameter(AnimationName parameter, AnimatorChoice animatorId,
                                     FunctionRef<void(Animator&)> write) const
{
    if (!IsLocked(parameter)) {
        ForAnimators(animatorId, write);
    }
}

// Without a choice, value_or(id) yields the id itself, so every animator matches. With choice 1
// among three wrappers, only id 1 does, and a choice of 7 matches none. Wrappers whose animator is
// gone are skipped.
void AnimationModule::ForAnimators(AnimatorChoice animatorId, FunctionRef<void(Animator&)> visit) const
{
    for (int id = 0; id < Count(Wrappers()); ++id) {
        Animator* animator = GetAnimator(id);
        if (animator && animatorId.value_or(id) == id) {
            visit(*animator);
        }
    }
}

// Locks are a set of hashes, not a count, so one unlock ends the lock however often it was set.
void AnimationModule::LockTrigger(AnimationName parameter)
{
    _locked.Add(parameter.hash);
}

void AnimationModule::UnlockTrigger(AnimationName parameter)
{
    _locked.Remove(parameter.hash);
}

void AnimationModule::SetAnimationSpeed(float speed)
{
    ForAnimators({}, [speed](Animator& animator) { animator.speed = speed; });
}

void AnimationModule::SetAnimatorsEnabled(bool isEnabled)
{
    ForAnimators({}, [isEnabled](Animator& animator) { animator.SetEnabled(isEnabled); });
}

int AnimationModule::GetAnimatorId(const Animator& animator) const
{
    return FindIndex(Wrappers(), [&](const AnimatorWrapper& wrapper) { return wrapper.animator == &animator; });
}

Animator* AnimationModule::GetAnimator(int animatorId) const
{
    return HasIndex(Wrappers(), animatorId) ? At(Wrappers(), animatorId).animator.Get() : nullptr;
}

// Only appends. The wrapper's pose table is filled by StartAnimator, which Initialize runs for the
// wrappers present at that time.
void AnimationModule::AddAnimator(AnimatorWrapper wrapper)
{
    Wrappers().push_back(std::move(wrapper));
}

// Ids are places in the list, so an id fetched before the removal may afterwards name another
// animator or none.
void AnimationModule::RemoveAnimator(const AnimatorWrapper& wrapper)
{
    const int id = FindIndex(Wrappers(), [&](const AnimatorWrapper& own) { return own.animator == wrapper.animator; });
    if (id < 0) {
        throw InvalidOperationError("This animator is not registered.");
    }
    RemoveAt(Wrappers(), id);
}

const std::string& AnimationModule::GetCurrentPoseName(int animatorId) const
{
    return At(Wrappers(), animatorId).GetCurrentPoseName();
}

// The lookup comes first, so an unknown pose throws before anything has changed. Switching to the
// current pose writes nothing and sends no signal.
void AnimationModule::SwitchPose(std::string poseName, int animatorId)
{
    AnimatorWrapper& wrapper = At(Wrappers(), animatorId);
    const AnimationPose& chosen = wrapper.animationPoses.At(poseName);
    if (wrapper.currentPose && wrapper.currentPose->name == poseName) {
        return;
    }
    wrapper.currentPose = chosen;
    // Writes every pose's bool, so the old one goes false as the new one goes true. The triggers
    // are compared, not the names: poses that share a trigger agree on its value.
    for (const AnimationPose& pose : wrapper.poses) {
        SetBool(pose.relatedTrigger, pose.relatedTrigger == chosen.relatedTrigger, animatorId);
    }
    poseChanged.Execute(*this, animatorId, poseName);
}

// Goes in order of id and stops at the first animator that lacks the pose, by which time those
// before it have already switched.
void AnimationModule::SwitchPose(const std::string& poseName)
{
    for (int id = 0; id < Count(Wrappers()); ++id) {
        SwitchPose(poseName, id);
    }
}

// The number of clips sets the length of the loop, so animationNames must be at least as long;
// surplus names go unused. The wrapper must have a live animator, as it is dereferenced untested.
void AnimationModule::OverrideAnimations(int animatorId, const std::vector<std::string>& animationNames,
                                         const std::vector<Ref<AnimationClip>>& newClips)
{
    const Ref<AnimatorOverrideController> overrides = OwnOverrides(*At(Wrappers(), animatorId).animator);
    for (int index = 0; index < Count(newClips); ++index) {
        overrides->SetClip(At(animationNames, index), At(newClips, index));
    }
}

void AnimationModule::Initialize(Environment& environment)
{
    // Comes first because SetFollowing and BindLocomotionSteps do nothing with the environment
    // until it is stored.
    _currentEnvironment = &environment;
    SetFollowing(true);
    BindLocomotionSteps();
    RebindStateWatcher();
    for (int id = 0; id < Count(Wrappers()); ++id) {
        StartAnimator(id);
    }
}

void AnimationModule::StartAnimator(int animatorId)
{
    AnimatorWrapper& wrapper = At(Wrappers(), animatorId);
    std::optional<std::string> defaultPose;
    for (const AnimationPose& pose : wrapper.poses) {
        wrapper.animationPoses.Set(pose.name, pose);
        if (pose.defaultPose) {
            defaultPose = pose.name;
        }
    }

    // A pause before the last Reset may have left the animator disabled, and Disconnect does not
    // enable it again.
    wrapper.animator->SetEnabled(true);
    if (wrapper.randomize && !wrapper.randomList.empty()) {
        Random& random = Global<Random>();
        const std::string& state = At(wrapper.randomList, random.Range(0, Count(wrapper.randomList)));
        wrapper.animator->Play(state, Animator::ANY_LAYER, random.Value());
    }
    if (defaultPose) {
        SwitchPose(*defaultPose, animatorId);
    }
}

// Resume may come when no environment is stored, hence the test.
void AnimationModule::BindLocomotionSteps()
{
    if (_currentEnvironment && std::ranges::any_of(Wrappers(), FollowsLocomotion)) {
        BindUpdate(*_currentEnvironment);
    }
}

// Without an owner or a locomotion module the loop ends before its first round. The values go
// through SetFloat and SetInteger, so a locked parameter keeps its old value here too.
void AnimationModule::Update(Environment& environment)
{
    const Ref<LocomotionModule> locomotion = owner ? owner->GetModule<LocomotionModule>() : nullptr;
    for (int id = 0; locomotion && id < Count(Wrappers()); ++id) {
        const AnimatorWrapper& wrapper = At(Wrappers(), id);
        if (!wrapper.animator || !wrapper.animator->IsEnabled()) {
            continue;
        }
        if (wrapper.bindSpeed) {
            SetFloat(wrapper.speedKey, locomotion->engine->speed, id);
        }
        // With no current pace, the parameter keeps the last id written.
        if (wrapper.bindPace && locomotion->CurrentPace()) {
            SetInteger(wrapper.paceKey, static_cast<int>(locomotion->CurrentPace()->paceId), id);
        }
        if (wrapper.bindAngle) {
            SetFloat(wrapper.angleKey, locomotion->engine->angle, id);
        }
    }
}

// The locomotion values stop at once, while the animators run on until the countdown ends.
void AnimationModule::Pause()
{
    UnbindUpdate();
    ScheduleSwitch(false);
}

void AnimationModule::Resume()
{
    BindLocomotionSteps();
    ScheduleSwitch(true);
}

// A later call overwrites the wanted state and restarts the count, so a Resume soon after a Pause
// cancels the freeze.
void AnimationModule::ScheduleSwitch(bool isEnabled)
{
    _toResume = isEnabled;
    _skippedFrame = TICKS_BEFORE_SWITCH;
    if (_currentEnvironment) {
        _currentEnvironment->updated.SetBound({this, &AnimationModule::ForceNextFrameUpate}, true);
    }
}

void AnimationModule::ForceNextFrameUpate(Environment& environment)
{
    // The count is tested before it drops: five ticks see 5, 4, 3, 2 and 1 and return, and the
    // sixth sees 0 and switches. The handler then unbinds itself, so the switch happens once.
    if (_skippedFrame-- > 0) {
        return;
    }
    SetAnimatorsEnabled(_toResume);
    environment.updated.SetBound({this, &AnimationModule::ForceNextFrameUpate}, false);
}

// The exchange lets only the first of several pauses in a row through.
void AnimationModule::EnvironmentPaused(Environment& environment)
{
    if (!std::exchange(_environmentPaused, true)) {
        DisableAllAnimators();
    }
}

void AnimationModule::EnvironmentResumed(Environment& environment)
{
    // The flag is cleared even without an owner. A resume that no pause preceded changes nothing.
    if (!std::exchange(_environmentPaused, false) || !owner) {
        return;
    }
    // An agent that is itself inactive stays frozen when the environment resumes. One without an
    // activation module counts as active.
    const Ref<ActivationModule> activation = owner->GetModule<ActivationModule>();
    if (!activation || activation->Active()) {
        EnableAllAnimators();
    }
}

// Binds and unbinds the same four handlers, so the two directions cannot drift apart. Either half
// is skipped when the environment or the owner is absent.
void AnimationModule::SetFollowing(bool isFollowing)
{
    if (_currentEnvironment) {
        _currentEnvironment->paused.SetBound({this, &AnimationModule::EnvironmentPaused}, isFollowing);
        _currentEnvironment->resumed.SetBound({this, &AnimationModule::EnvironmentResumed}, isFollowing);
    }
    if (owner) {
        owner->actorSceneObjectEnabled.SetBound({this, &AnimationModule::RebindStateWatcher}, isFollowing);
        owner->actorSceneObjectDisabled.SetBound({this, &AnimationModule::ReleaseStateWatchers}, isFollowing);
    }
}

// The collection, the locks and the registered non-in-place animations survive a reset; only
// disposal drops them.
void AnimationModule::Reset()
{
    Disconnect();
}

void AnimationModule::OnDispose()
{
    Disconnect();
    // Replaced, not cleared, because the scene component and the actor share the old collection.
    // Wrappers() dereferences the pointer, so it must not become null.
    animationCollection = New<AnimationCollection>();
    _locked.Clear();
    _nonInPlaceAnimations.Clear();
}

// The unbinding has to precede the reset of _currentEnvironment, which it needs to reach the
// signals. A switch still counting down is dropped, so the animators stay as they are.
void AnimationModule::Disconnect()
{
    UnbindUpdate();
    SetFollowing(false);
    ReleaseStateWatchers();
    if (_currentEnvironment) {
        _currentEnvironment->updated.SetBound({this, &AnimationModule::ForceNextFrameUpate}, false);
    }
    _currentEnvironment.Reset();

    _states.Clear();
    // Goes together with _states, since it refers to one of the states held there.
    _lastWatched.Reset();
    animationChanged.Dispose();
    animationEnded.Dispose();
    poseChanged.Dispose();
    inPlaceAnimationStarted.Dispose();
    inPlaceAnimationEnded.Dispose();
}

} // namespace Quillon
