#include "ai/runtime/animation/StateMachineWatcher.h"

#include "base/containers/Lists.h"

namespace Quillon {

void StateMachineWatcher::SetHearing(Object& listener, int stateHash, bool isHearing)
{
    SetHearing({Handle<Object>(&listener), stateHash}, isHearing);
}

void StateMachineWatcher::SetHearingEvery(Object& listener, bool isHearing)
{
    SetHearing({Handle<Object>(&listener), std::nullopt}, isHearing);
}

void StateMachineWatcher::SetHearing(const Hearing& hearing, bool isHearing)
{
    const int index = IndexOf(_hearings, hearing);
    if ((index >= 0) == isHearing) {
        return;
    }
    const int change = isHearing ? 1 : -1;
    if (isHearing) {
        _hearings.push_back(hearing);
    } else {
        RemoveAt(_hearings, index);
    }

    // What is heard changes only with the first listener of a state, or the last.
    int& count = hearing.stateHash ? _hearers.GetOrAdd(*hearing.stateHash) : _everyStateHearers;
    count += change;
    if (count == (isHearing ? 1 : 0)) {
        HearingChanged();
    }
    if (hearing.stateHash && count == 0) {
        _hearers.Remove(*hearing.stateHash);
    }
}

bool StateMachineWatcher::HearsUpdatesOf(const AnimatorStateInfo& state) const
{
    if (_everyStateHearers > 0) {
        return true;
    }
    if (_hearers.IsEmpty()) {
        return false;
    }
    return _hearers.Contains(state.fullPathHash) || _hearers.Contains(state.shortNameHash);
}

void StateMachineWatcher::OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer)
{
    stateEnter.Execute(animator, state);
}

void StateMachineWatcher::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer)
{
    stateUpdate.Execute(animator, state);
}

void StateMachineWatcher::OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer)
{
    stateExit.Execute(animator, state);
}

void StateMachineWatcher::OnDestroy()
{
    destroyed.Execute();
    destroyed.Dispose();
    stateEnter.Dispose();
    stateExit.Dispose();
    stateUpdate.Dispose();
    _hearings.clear();
    _hearers.Clear();
    _everyStateHearers = 0;
    HearingChanged();
}

} // namespace Quillon
