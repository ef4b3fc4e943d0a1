#pragma once

#include "framework/states/IStateMachine.h"

namespace Vantor {

/// A machine whose states derive from T: StateController for the application, SubStateController inside a state.
template <class T>
class StateMachine final : public IStateMachine
{
    DECLARE_TYPE(StateMachine, IStateMachine);

public:
    StateMachine() : IStateMachine(TypeOf<T>()) {}

    /// Empty before the first switch and after a reset.
    Handle<T> CurrentState() const { return static_cast<T*>(_currentState.Get()); }
    Handle<T> GetLaunchState() const { return static_cast<T*>(FindState(_launchStateType)); }

    /// In the order of their ids.
    std::vector<Handle<T>> GetStates() const
    {
        std::vector<Handle<T>> states;
        for (const TypeInfo* type : StateTypes()) {
            states.emplace_back(static_cast<T*>(FindState(type)));
        }
        return states;
    }

    /// After every switch, with the state that was left, if any, and the one that was entered.
    Event<T*, T&> onStateChanged;

    /// After going back, with the state that was entered.
    Event<T&> onStateRestored;

private:
    void NotifyStateChanged(BaseStateController* previous, BaseStateController& next) override
    {
        onStateChanged.Raise(static_cast<T*>(previous), static_cast<T&>(next));
    }

    void NotifyStateRestored(BaseStateController& state) override { onStateRestored.Raise(static_cast<T&>(state)); }
};

} // namespace Vantor
