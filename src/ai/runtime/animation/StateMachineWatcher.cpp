/*
 * Decides which state updates are worth raising. _hearings holds one record for each listener and
 * state, and _hearers sums these up by hash as a count and an earliest acting time, so that an
 * update need not walk the records. Every change of hearing goes through the private SetHearing,
 * which keeps both in step and reports the change. OnStateUpdate then drops idle updates, while
 * enter and exit notices pass unfiltered.
 */
#include "ai/runtime/animation/StateMachineWatcher.h"

#include "base/containers/Lists.h"

#include <algorithm>

namespace Quillon {

void StateMachineWatcher::SetHearing(Object& listener, int stateHash, bool isHearing)
{
    if (IsToldOf(stateHash)) {
        SetHearing({Handle<Object>(&listener), stateHash}, isHearing);
    }
}

void StateMachineWatcher::SetHearingEvery(Object& listener, bool isHearing)
{
    SetHearing({Handle<Object>(&listener), std::nullopt}, isHearing);
}

void StateMachineWatcher::SetHearingFrom(Object& listener, int stateHash, float normalizedTime)
{
    // Matches the very hash that was given to SetHearing. A listener of every state has no hash in
    // its record, so no time can be set for it.
    const int index = IndexOf(Handle<Object>(&listener), stateHash);
    if (index < 0) {
        return;
    }
    _hearings[index].actsFrom = normalizedTime;
    UpdateActsFrom(stateHash);
}

void StateMachineWatcher::SetHearing(const Hearing& hearing, bool isHearing)
{
    const int index = IndexOf(hearing.listener, hearing.stateHash);
    // Already as asked. This keeps one record at most for each listener and hash, on which the
    // counts below rely.
    if ((index >= 0) == isHearing) {
        return;
    }
    // Serves the listeners of every state as well, whose branch returns before UpdateActsFrom.
    ForgetActing();
    const int change = isHearing ? 1 : -1;
    if (isHearing) {
        _hearings.push_back(hearing);
    } else {
        RemoveAt(_hearings, index);
    }
    // What is heard changes only with the first listener of a state, or the last.
    if (!hearing.stateHash) {
        _everyStateHearers += change;
        // True for 0 to 1 on starting and 1 to 0 on stopping, but not for 1 to 2 or 2 to 1.
        if (_everyStateHearers == (isHearing ? 1 : 0)) {
            HearingChanged();
        }
        return;
    }
    Hearers& hearers = _hearers.GetOrAdd(*hearing.stateHash);
    hearers.count += change;
    if (hearers.count == (isHearing ? 1 : 0)) {
        HearingChanged();
    }
    if (hearers.count == 0) {
        // HearsUpdatesOf takes the mere presence of an entry as hearing, so an empty one must go.
        // The reference above is dead after this.
        _hearers.Remove(*hearing.stateHash);
    } else {
        // With listeners from 0.5 and 0.9 the state acts from 0.5, and once the first leaves, from
        // 0.9.
        UpdateActsFrom(*hearing.stateHash);
    }
}

int StateMachineWatcher::IndexOf(const Handle<Object>& listener, std::optional<int> stateHash) const
{
    return FindIndex(_hearings, [&](const Hearing& hearing) {
        return hearing.listener == listener && hearing.stateHash == stateHash;
    });
}

void StateMachineWatcher::UpdateActsFrom(int stateHash)
{
    Hearers* hearers = _hearers.Find(stateHash);
    if (!hearers) {
        return;
    }
    ForgetActing();
    // Starts from infinity so that the first record found replaces it.
    hearers->actsFrom = std::numeric_limits<float>::infinity();
    for (const Hearing& hearing : _hearings) {
        if (hearing.stateHash == stateHash) {
            hearers->actsFrom = std::min(hearers->actsFrom, hearing.actsFrom);
        }
    }
}

bool StateMachineWatcher::IsToldOf(int stateHash)
{
    if (const bool* known = _toldOf.Find(stateHash)) {
        return *known;
    }
    const bool isToldOf = LiesOn(stateHash);
    _toldOf.Set(stateHash, isToldOf);
    return isToldOf;
}

bool StateMachineWatcher::HearsUpdatesOf(const AnimatorStateInfo& state) const
{
    if (_everyStateHearers > 0) {
        return true;
    }
    if (_hearers.IsEmpty()) {
        return false;
    }
    // Listeners may have named the state by either hash, so both are tried.
    return _hearers.Contains(state.fullPathHash) || _hearers.Contains(state.shortNameHash);
}

float StateMachineWatcher::ActsOnUpdatesFrom(const AnimatorStateInfo& state) const
{
    return _everyStateHearers > 0 ? -std::numeric_limits<float>::infinity() : ActsFrom(state);
}

void StateMachineWatcher::ForgetActing()
{
    _lastAsked = {};
    ActingChanged();
}

bool StateMachineWatcher::IsIdleUpdate(const AnimatorStateInfo& state)
{
    if (_everyStateHearers > 0) {
        return false;
    }
    // Both hashes must match, since the time kept was worked out from both.
    const bool isLastAsked = _lastAsked.isKnown && _lastAsked.fullPathHash == state.fullPathHash &&
                             _lastAsked.shortNameHash == state.shortNameHash;
    if (!isLastAsked) {
        _lastAsked = {state.fullPathHash, state.shortNameHash, ActsFrom(state), true};
    }
    // If the earliest listener acts from 0.9, an update at 0.85 is idle and one at 0.9 is raised.
    // A state that nobody hears acts from infinity, so its updates are idle.
    return state.normalizedTime < _lastAsked.actsFrom;
}

float StateMachineWatcher::ActsFrom(const AnimatorStateInfo& state) const
{
    // A state with no listener by one of its hashes has none to act from it.
    const auto actsFrom = [this](int hash) {
        const Hearers* hearers = _hearers.Find(hash);
        return hearers ? hearers->actsFrom : std::numeric_limits<float>::infinity();
    };
    return std::min(actsFrom(state.fullPathHash), actsFrom(state.shortNameHash));
}

void StateMachineWatcher::OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer)
{
    stateEnter.Execute(animator, state);
}

void StateMachineWatcher::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer)
{
    // Asked as the update is told, so every notice before it has had its say in the times from which listeners act.
    if (IsIdleUpdate(state)) {
        return;
    }
    stateUpdate.Execute(animator, state);
}

void StateMachineWatcher::OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer)
{
    stateExit.Execute(animator, state);
}

void StateMachineWatcher::OnDestroy()
{
    // Raised before anything is disposed, so that listeners can still unbind from the other
    // signals and stop their hearing.
    destroyed.Execute();
    destroyed.Dispose();
    stateEnter.Dispose();
    stateExit.Dispose();
    stateUpdate.Dispose();
    _hearings.clear();
    _hearers.Clear();
    _everyStateHearers = 0;
    ForgetActing();
    HearingChanged();
}

} // namespace Quillon
