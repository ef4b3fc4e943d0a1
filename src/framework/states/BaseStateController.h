#pragma once

#include "framework/core/GameAccessor.h"
#include "framework/states/StateContextData.h"

namespace Vantor {

class IStateMachine;

/// Marks the state that is entered first. No interceptor can redirect a switch to it.
struct LaunchState
{
};

/// Marks the state that begins a fresh history.
struct RootState
{
};

/// Marks a state with the one class of context that it accepts: `type.Mark(StateContextProvider::Of<StoreContext>())`.
struct StateContextProvider
{
    template <std::derived_from<StateContextData> Context>
    static StateContextProvider Of()
    {
        return {&TypeOf<Context>()};
    }

    const TypeInfo* contextType;
};

/// What application states and sub-states have in common. Each is one object, created when its machine is set up.
class BaseStateController : public Object, public GameAccessor
{
    DECLARE_TYPE(BaseStateController, Object);

public:
    /// Counts the machine's states from 0, in the order in which they were created.
    int Id() const { return _id; }
    Handle<IStateMachine> ParentStateMachine() const { return _parentStateMachine; }

    bool HasContext() const { return _stateContext != nullptr; }
    bool ContextIsEqualTo(const StateContextData* other) const;

    /// Empty unless the state holds a context and that is a C.
    template <class C>
    Ref<C> TryGetContext() const
    {
        return Cast<C>(_stateContext);
    }

    template <class S>
    bool Is() const
    {
        return GetType().IsA(TypeOf<S>());
    }

    template <class S>
    bool IsNot() const
    {
        return !Is<S>();
    }

    bool IsLauncher() const { return GetType().FindMark<LaunchState>() != nullptr; }

protected:
    /// While OnEnter and OnExit run, the machine's current state is still the one that is being left.
    virtual void OnEnter() {}

    /// The context is gone by now.
    virtual void OnExit() {}

    /// On a soft restart, in place of OnExit, and whether or not the state is current.
    virtual void OnReset() {}

    /// True when the state has gone back a step by itself.
    virtual bool TryToRestore() { return false; }

    virtual void Enter(Ref<StateContextData> context);
    virtual void Exit();

private:
    friend class IStateMachine;

    Handle<IStateMachine> _parentStateMachine;
    Ref<StateContextData> _stateContext;
    int _id = 0;
};

} // namespace Vantor
