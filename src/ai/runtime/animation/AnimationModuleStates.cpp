/*
 * Carries enter, update and exit notices from an animator's StateMachineWatchers to listeners
 * bound by state name. Binding a name makes a WatchedState, stored by hash in _states, where the
 * handlers look it up when a notice arrives. RebindStateWatcher collects the watchers and ties the
 * handlers to them, and nothing is heard before it has run. Updates need one step more: the module
 * tells each watcher which states it waits on and from what time. States registered with a
 * position offset also take a lock as they begin and move the agent's body as they end.
 */
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/animation/StateMachineWatcher.h"
#include "base/containers/Lists.h"
#include "engine/animation/animator/Animator.h"

namespace Quillon {

namespace {

using StateSignal = AnimationModule::StateSignal;
using StateListener = AnimationModule::StateListener;

// Makes the signal at first need. The handlers test the optional, so a state without one skips
// that notice's work.
StateSignal& Ensure(std::optional<StateSignal>& signal)
{
    return signal ? *signal : signal.emplace();
}

/// The name told of a state that nobody watches.
const std::string& NoName()
{
    static const std::string NONE;
    return NONE;
}

[[noreturn]] void ThrowUnknownCallback(std::string_view name)
{
    throw InvalidOperationError("This callback does not exist on animation: " + std::string(name));
}

// Unbinding a callback that is not bound is an error and not a no-op, so callers must pair each
// unbind with a bind.
void UnbindOrThrow(StateSignal& signal, const StateListener& callback, std::string_view name)
{
    if (!signal.HasCallback(callback)) {
        ThrowUnknownCallback(name);
    }
    signal.SetBound(callback, false);
}

} // namespace

// Finds or makes the entry of a state. The last entry is tried by name first, and a miss hashes
// the name and looks in _states. The name kept is the one that made the entry, and listeners are
// told that name.
AnimationModule::WatchedState& AnimationModule::Watch(std::string_view name)
{
    // A weapon binds and unbinds its clip's end at every burst, and hashing the state's full path costs more than
    // comparing it with the one watched last.
    if (WatchedState* last = _lastWatched.Get(); last && last->name == name) {
        return *last;
    }
    const int hash = AnimationHash(name);
    Ref<WatchedState>& state = _states.GetOrAdd(hash);
    if (!state) {
        state = New<WatchedState>();
        state->name = name;
        state->hash = hash;
    }
    _lastWatched = state;
    return *state;
}

void AnimationModule::BindAnimationChanged(std::string_view name, const StateListener& callback)
{
    Ensure(Watch(name).entered).SetBound(callback, true);
}

bool AnimationModule::HasAnimationChanged(AnimationName name, const StateListener& callback) const
{
    // A state without an entry, or with one whose signal was not made, answers false.
    const Ref<WatchedState> state = FindState(name);
    return state && state->entered && state->entered->HasCallback(callback);
}

void AnimationModule::UnbindAnimationChanged(std::string_view name, const StateListener& callback)
{
    UnbindOrThrow(Ensure(Watch(name).entered), callback, name);
}

void AnimationModule::BindAnimationStateEnded(std::string_view name, const StateListener& callback)
{
    Ensure(Watch(name).ended).SetBound(callback, true);
}

bool AnimationModule::HasAnimationStateEnded(AnimationName name, const StateListener& callback) const
{
    const Ref<WatchedState> state = FindState(name);
    return state && state->ended && state->ended->HasCallback(callback);
}

void AnimationModule::UnbindAnimationStateEnded(std::string_view name, const StateListener& callback)
{
    UnbindOrThrow(Ensure(Watch(name).ended), callback, name);
}

void AnimationModule::BindAnimationClipEnded(std::string_view name, float normalizedEnd, const StateListener& callback)
{
    const Ref<WatchedState> state = &Watch(name);
    // One end serves the whole state: a second listener that binds at 0.5 after a first at 0.9
    // makes both hear from 0.5. It must be set before HearUpdates, which passes it on to the
    // watchers.
    state->normEndClipValue = normalizedEnd;
    state->clipEnded.SetBound(callback, true);
    // The list, and not the signal, decides whether anybody still waits for the clip's end. Each
    // callback stands in it once however often it is bound, so one unbind takes it out.
    AddUnique(state->clipListeners, callback);
    // Needed on a repeated bind too: the watchers already hear the state then, but the new end
    // must reach them.
    HearUpdates(*state, true);
}

bool AnimationModule::HasAnimationClipEnded(AnimationName name, const StateListener& callback) const
{
    const Ref<WatchedState> state = FindState(name);
    return state && Contains(state->clipListeners, callback);
}

void AnimationModule::UnbindAnimationClipEnded(std::string_view name, const StateListener& callback)
{
    const Ref<WatchedState> state = &Watch(name);
    if (state->clipListeners.empty()) {
        throw InvalidOperationError("This signal does not exist on animation: " + state->name);
    }
    if (!Contains(state->clipListeners, callback)) {
        ThrowUnknownCallback(name);
    }
    state->clipEnded.SetBound(callback, false);
    RemoveFirst(state->clipListeners, callback);
    // To a watcher the module is a single listener of the state, however many callbacks wait here,
    // so hearing stops only with the last of them.
    if (state->clipListeners.empty()) {
        HearUpdates(*state, false);
    }
}

void AnimationModule::HearUpdates(WatchedState& state, bool isHearing)
{
    // A watcher that is never told of the state would hear nothing of it.
    for (const Handle<StateMachineWatcher>& watcher : WatchersToldOf(state)) {
        // The list may have been kept for a while, so a handle in it can have gone empty.
        if (watcher) {
            HearClipEnd(*watcher, state.hash, state, isHearing);
        }
    }
}

// Keeps the answer on the state until _stateMachinesRevision moves. Code that changes
// _stateMachines must raise the revision, or a state goes on using its old list of watchers.
const std::vector<Handle<StateMachineWatcher>>& AnimationModule::WatchersToldOf(WatchedState& state)
{
    if (state.toldByRevision == _stateMachinesRevision) {
        return state.toldBy;
    }
    state.toldBy.clear();
    for (const Handle<StateMachineWatcher>& watcher : _stateMachines) {
        if (watcher && watcher->IsToldOf(state.hash)) {
            state.toldBy.push_back(watcher);
        }
    }
    state.toldByRevision = _stateMachinesRevision;
    return state.toldBy;
}

void AnimationModule::HearClipEnd(StateMachineWatcher& watcher, int stateHash, const WatchedState& state,
                                  bool isHearing)
{
    // Hearing comes first, because SetHearingFrom ignores a listener that does not hear the state
    // yet. On stopping, the time goes with the hearing.
    watcher.SetHearing(*this, stateHash, isHearing);
    if (isHearing) {
        watcher.SetHearingFrom(*this, stateHash, state.normEndClipValue);
    }
}

void AnimationModule::SetListening(StateMachineWatcher& watcher, bool isListening)
{
    // Bound as the module starts, so that its handlers run ahead of every listener bound on the watcher later.
    watcher.stateEnter.SetBound({this, &AnimationModule::StateEnterHandler}, isListening);
    watcher.stateUpdate.SetBound({this, &AnimationModule::StateUpdateHandler}, isListening);
    watcher.stateExit.SetBound({this, &AnimationModule::StateExitHandler}, isListening);
    watcher.destroyed.SetBound({this, &AnimationModule::ReleaseStateWatchers}, isListening);

    // An update can only end a clip, so the states whose clip's end nobody waits for are not heard.
    for (const auto& [hash, state] : _states) {
        // Passes on the clip ends bound before this watcher was found. HearUpdates does it for
        // those bound later.
        if (!state->clipListeners.empty()) {
            HearClipEnd(watcher, hash, *state, isListening);
        }
    }
}

void AnimationModule::RebindStateWatcher()
{
    // Lets go of the old watchers first, so that one found again is not listed twice.
    ReleaseStateWatchers();
    for (const AnimatorWrapper& wrapper : Wrappers()) {
        if (!wrapper.listenChangedStates || !wrapper.animator) {
            continue;
        }
        for (StateMachineWatcher* watcher : wrapper.animator->GetBehaviours<StateMachineWatcher>()) {
            SetListening(*watcher, true);
            _stateMachines.emplace_back(watcher);
            ++_stateMachinesRevision;
        }
    }
}

// Also bound to each watcher's destroyed signal: the end of one lets go of them all, until
// RebindStateWatcher runs again.
void AnimationModule::ReleaseStateWatchers()
{
    ++_stateMachinesRevision;
    // The list is moved out before the loop, so _stateMachines is already empty while the handlers
    // are unbound, and a nested call finds nothing left to release.
    for (const Handle<StateMachineWatcher>& watcher : std::exchange(_stateMachines, {})) {
        if (watcher) {
            SetListening(*watcher, false);
        }
    }
}

// Tells the state's own listeners first, then those of animationChanged, and last checks the
// clip's end. The current animation and the non-in-place start are handled only for a state that
// has an entered signal.
void AnimationModule::StateEnterHandler(Animator& animator, const AnimatorStateInfo& info)
{
    const int hash = info.fullPathHash;
    Ref<WatchedState> state = FindState(hash);
    if (state && state->entered) {
        state->entered->Execute(*this, hash, state->name);
        if (const int id = GetAnimatorId(animator); id >= 0) {
            At(Wrappers(), id).currentAnimation = hash;
        }
        if (IsNonInPlace(hash)) {
            NonInPlaceAnimationStarted(hash);
        }
    }
    // Most states that begin are watched by nobody; one that was not can be watched by now only if somebody heard,
    // and a listener that heard may have left by the run's end.
    const bool isHeard = animationChanged.ListenerCount() > 0;
    animationChanged.Execute(*this, hash, state ? state->name : NoName());
    if (state || isHeard) {
        // Looked up afresh, so that a clip's end bound by a listener just now is already checked
        // on this notice.
        state = FindState(hash);
    }
    if (state) {
        TellClipEnd(*state, info);
    }
}

void AnimationModule::StateUpdateHandler(Animator& animator, const AnimatorStateInfo& info)
{
    if (const Ref<WatchedState> state = FindState(info.fullPathHash)) {
        // The watcher lets an update through from the earliest time that any listener of the state
        // asked for, so the module's own end is compared again.
        TellClipEnd(*state, info);
    }
}

// Tells at every notice from the end onwards, not once. With an end of 0.9, updates at 0.92 and
// 0.97 and an exit at 1.0 tell three times, so a listener that wants one call must unbind itself.
void AnimationModule::TellClipEnd(WatchedState& state, const AnimatorStateInfo& info)
{
    if (info.normalizedTime >= state.normEndClipValue) {
        state.clipEnded.Execute(*this, info.fullPathHash, state.name);
    }
}

void AnimationModule::StateExitHandler(Animator& animator, const AnimatorStateInfo& info)
{
    const int hash = info.fullPathHash;
    Ref<WatchedState> state = FindState(hash);
    // Most states that end are watched by nobody, and then no clip's end is told, whose listeners could change that.
    if (state) {
        // Catches an end that was passed between the last update and the exit. A state left at 0.5
        // with an end of 0.9 tells nothing.
        TellClipEnd(*state, info);
        // Clip listeners may have changed the watched states, so the entry is fetched again before
        // its ended signal is used.
        state = FindState(hash);
    }
    if (state && state->ended) {
        state->ended->Execute(*this, hash, state->name);
        if (IsNonInPlace(hash)) {
            NoneInPlaceAnimationEnded();
        }
    }
    animationEnded.Execute(*this, hash, state ? state->name : NoName());
}

void AnimationModule::RegisterNonInPlaceAnimation(AnimationName state, Vector3 positionOffset,
                                                  Quaternion rotationOffset, AnimationName lockName)
{
    // Replaces the whole entry, while the two setters below change one offset and keep the rest,
    // adding an entry where there is none.
    _nonInPlaceAnimations.Set(state.hash, {positionOffset, rotationOffset, lockName.hash});
}

void AnimationModule::SetNonInPlaceAnimation(AnimationName state, Vector3 positionOffset)
{
    _nonInPlaceAnimations.GetOrAdd(state.hash).positionOffset = positionOffset;
}

void AnimationModule::SetNonInPlaceAnimation(AnimationName state, Quaternion rotationOffset)
{
    _nonInPlaceAnimations.GetOrAdd(state.hash).rotationOffset = rotationOffset;
}

bool AnimationModule::IsNonInPlace(int stateHash) const
{
    const NonInPlaceAnimation* animation = _nonInPlaceAnimations.Find(stateHash);
    // An entry that holds only a rotation does not count, and the end handler relies on this when
    // it reads the position offset.
    return animation && animation->positionOffset;
}

void AnimationModule::NonInPlaceAnimationStarted(int stateHash)
{
    if (IsLocked(stateHash)) {
        return;
    }
    // The entry must exist: StateEnterHandler calls this only after IsNonInPlace has found it.
    LockTrigger(_nonInPlaceAnimations.At(stateHash).lockHash);
    _currentNonInPlaceAnimation = stateHash;
    inPlaceAnimationStarted.Execute(stateHash);
}

void AnimationModule::NoneInPlaceAnimationEnded()
{
    if (!_currentNonInPlaceAnimation) {
        return;
    }
    // Copied, so that listeners of the signal below may change the registrations without altering
    // the offsets and the lock used afterwards.
    const NonInPlaceAnimation animation = _nonInPlaceAnimations.At(*_currentNonInPlaceAnimation);
    inPlaceAnimationEnded.Execute(*_currentNonInPlaceAnimation);

    if (owner && owner->HasBody()) {
        Actor& actor = *owner->actor;
        Transform& transform = actor.sceneObject->transform;
        // The offset is in the body's own frame, so it must be applied before the turn below. For
        // a body turned by 180 degrees about y, an offset of (0, 0, 2) moves it by (0, 0, -2).
        transform.SetPosition(transform.Position() + transform.Rotation() * *animation.positionOffset);
        transform.SetRotation(transform.Rotation() * animation.rotationOffset);
        // The actor holds a position and orientation of its own, which must follow the transform.
        actor.position = transform.Position();
        actor.SetOrientation(transform.Rotation());
    }
    // Done without a body too, or the lock would outlast the animation.
    UnlockTrigger(animation.lockHash);
    SetBool(animation.lockHash, false);
}

} // namespace Quillon
