/*
 * Runs a set of states, one object per class, of which one is current, and a history to step back
 * through. Switches go through SwitchState, which lets interceptors redirect the target, exits the
 * current state, enters the next and then notifies. The callers differ in their bookkeeping:
 * ChangeState appends to the history, SetState replaces it or leaves it alone, and TryRestoreState
 * takes entries off. Of these, ChangeState and SetState first ask whether an interceptor refuses.
 * A state must have been created before it is switched to, or the switch throws.
 */
#include "framework/states/IStateMachine.h"

#include "framework/states/StateSwitchInterceptor.h"

#include <fmt/format.h>

namespace Vantor {
namespace {

// Fills in only a missing context. A given one passes through unchecked, and a state that declares
// no class of context gets null.
Ref<StateContextData> OrBlankContext(const TypeInfo& stateType, Ref<StateContextData> context)
{
    const TypeInfo* contextType = IStateMachine::ContextTypeOf(stateType);
    return context || !contextType ? context : contextType->Create<StateContextData>();
}

} // namespace

void IStateMachine::CreateStates(const TypeList& stateTypes)
{
    for (const TypeInfo* type : stateTypes) {
        if (type) {
            CreateState(*type);
        }
    }
}

void IStateMachine::CreateState(const TypeInfo& stateType)
{
    // StateMachine casts states to its own base without a check, and relies on this one.
    if (!stateType.IsA(_stateBase)) {
        throw ArgumentError(fmt::format("{} is not a {}", stateType.Name(), _stateBase.Name()));
    }
    const Ref<BaseStateController> state = stateType.Create<BaseStateController>();
    // The size before the insertion, so the first state gets 0 and the second 1.
    state->_id = _statesByType.Size();
    state->_parentStateMachine = this;
    _statesByType.Add(&stateType, state);

    if (state->IsLauncher()) {
        _launchStateType = &stateType;
    }
    if (stateType.FindMark<RootState>()) {
        _rootStateType = &stateType;
    }
}

void IStateMachine::CreateInterceptors(const TypeList& types)
{
    for (const TypeInfo* type : types) {
        if (type) {
            CreateInterceptor(*type);
        }
    }
}

void IStateMachine::CreateInterceptor(const TypeInfo& type)
{
    if (type.IsA(TypeOf<StateSwitchInterceptor>())) {
        _interceptors.push_back(type.Create<StateSwitchInterceptor>());
    }
}

void IStateMachine::SetLaunchState()
{
    if (!_launchStateType) {
        throw InvalidOperationError("No launch state defined!");
    }
    // Unlike ChangeState, passes no context at all, not even a blank one. The history is written
    // after the switch, so it stays as it was if the switch throws.
    SwitchState(*_launchStateType, nullptr);
    _history.push_back({_launchStateType});
}

void IStateMachine::SetRootState()
{
    if (!_rootStateType) {
        throw InvalidOperationError("No root state defined!");
    }
    SwitchState(*_rootStateType, nullptr);
    _history = {{_rootStateType}};
}

void IStateMachine::ChangeState(const TypeInfo& stateType, Ref<StateContextData> context)
{
    // Without a context this test fails even for the current state, which is then left and entered
    // again.
    if (CurrentStateType() == &stateType && _currentState->ContextIsEqualTo(context.Get())) {
        return;
    }
    if (TryRefuse(stateType)) {
        return;
    }
    context = OrBlankContext(stateType, std::move(context));
    // The class must match exactly: one derived from the declared class is dropped too. The state
    // is then entered with no context, since the blank one is made only in the step before. A
    // state that declares no class loses any context here.
    if (context && &context->GetType() != ContextTypeOf(stateType)) {
        context.Reset();
    }
    SwitchState(stateType, context);

    // The history names the state that was asked for, even when an interceptor chose another.
    if (PeekHistoryHead() != &stateType || !_history.back().IsStateDataEquals(context.Get())) {
        // If the history ends in Store and an interceptor sent the player to Hub, asking for Store
        // again with an equal context adds nothing, while a different context adds a second Store
        // entry. The head is read after the switch, since hooks may have changed the history.
        _history.push_back({&stateType, context});
    }
}

void IStateMachine::SetState(const TypeInfo& stateType, bool preserveHistory)
{
    if (CurrentStateType() == &stateType || TryRefuse(stateType)) {
        return;
    }
    // Replaced before the switch, so the hooks already see the new history and what they add to it
    // is kept.
    if (!preserveHistory) {
        _history = {{&stateType}};
    }
    SwitchState(stateType, nullptr);
}

bool IStateMachine::TryRefuse(const TypeInfo& stateType)
{
    // An index stays valid if an interceptor adds another one during the call; an iterator might
    // not.
    for (size_t index = 0; index < _interceptors.size(); ++index) {
        if (_interceptors[index]->TryRefuse(stateType)) {
            return true;
        }
    }
    return false;
}

bool IStateMachine::TryRestoreState()
{
    if (!_currentState) {
        return false;
    }
    if (_currentState->TryToRestore()) {
        return true;
    }
    // With Hub, Store, Store and Store current, both Store entries go and Hub is entered again,
    // keeping its entry. If the current state was never recorded, nothing is removed and the
    // newest entry is the target. If all entries are of the current state, the history ends up
    // empty and the result is false.
    while (!_history.empty() && _history.back().IsStateTypeEquals(_currentState->GetType())) {
        _history.pop_back();
    }
    if (_history.empty()) {
        return false;
    }

    SwitchState(*_history.back().stateType, _history.back().stateData);
    // A listener to the switch may have reset the machine.
    if (_currentState) {
        NotifyStateRestored(*_currentState);
    }
    return true;
}

void IStateMachine::Restore(StateHistory history, StateHistoryEntry currentEntry)
{
    // All blank contexts are made before the machine changes, so an error here leaves it as it
    // was. If the saved state is already current, it keeps the context it has and only the history
    // is replaced.
    for (StateHistoryEntry& entry : history) {
        entry.stateData = OrBlankContext(*entry.stateType, entry.stateData);
    }
    const Ref<StateContextData> context = OrBlankContext(*currentEntry.stateType, currentEntry.stateData);

    _history = std::move(history);
    if (CurrentStateType() != currentEntry.stateType) {
        SwitchState(*currentEntry.stateType, context);
    }
}

void IStateMachine::Reset()
{
    for (const Ref<BaseStateController>& state : _statesByType.Values()) {
        state->OnReset();
    }
    _history.clear();
    _currentState.Reset();
}

const TypeInfo* IStateMachine::PeekHistoryHead() const
{
    return _history.empty() ? nullptr : _history.back().stateType;
}

const TypeInfo* IStateMachine::PeekState(const TypeInfo& stateType) const
{
    // From newest to oldest: in Hub, Store, Battle, Battle, asking with Battle finds Store.
    for (auto entry = _history.rbegin(); entry != _history.rend(); ++entry) {
        if (!entry->IsStateTypeEquals(stateType)) {
            return entry->stateType;
        }
    }
    return nullptr;
}

void IStateMachine::PopHistoryHead()
{
    if (_history.empty()) {
        throw InvalidOperationError("History is empty, nothing to pop!");
    }
    _history.pop_back();
}

const TypeInfo* IStateMachine::CurrentStateType() const
{
    return _currentState ? &_currentState->GetType() : nullptr;
}

const TypeInfo* IStateMachine::ContextTypeOf(const TypeInfo& stateType)
{
    const auto* provider = stateType.FindMark<StateContextProvider>();
    return provider ? provider->contextType : nullptr;
}

BaseStateController* IStateMachine::FindState(const TypeInfo* stateType) const
{
    return _statesByType.GetOr(stateType, nullptr).Get();
}

void IStateMachine::SwitchState(const TypeInfo& stateType, Ref<StateContextData> context)
{
    // A hook or listener may drop the last outside reference to this machine, which has to live
    // until the switch ends.
    const Ref<IStateMachine> keep = this;
    const TypeInfo& nextType = Intercept(stateType);
    // Looked up before the current state exits, so that an unregistered target throws with that
    // state still entered.
    BaseStateController* next = FindState(&nextType);
    if (!next) {
        throw ArgumentError(nextType.Name() + " wasn't registered in state machine!");
    }

    BaseStateController* previous = _currentState.Get();
    if (previous) {
        previous->Exit();
    }
    next->Enter(std::move(context));
    _currentState = next;
    NotifyStateChanged(previous, *next);
}

const TypeInfo& IStateMachine::Intercept(const TypeInfo& toType)
{
    if (&toType == _launchStateType) {
        return toType;
    }
    const TypeInfo* fromType = CurrentStateType();
    // The first redirect wins and is not put to the interceptors again, so two that point at each
    // other cannot loop. `fromType` is null when there is no current state.
    for (size_t index = 0; index < _interceptors.size(); ++index) {
        if (const TypeInfo* redirected = _interceptors[index]->TryIntercept(fromType, toType)) {
            return *redirected;
        }
    }
    return toType;
}

} // namespace Vantor
