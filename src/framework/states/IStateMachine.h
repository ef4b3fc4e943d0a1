#pragma once

#include "framework/core/TypeList.h"
#include "framework/states/BaseStateController.h"
#include "framework/states/StateHistoryEntry.h"

namespace Vantor {

class StateSwitchInterceptor;

/// All of a state machine that does not depend on the kind of its states. States are named by their exact class.
///
/// A switch runs at once, also from inside a hook; the outer switch then still ends by making its own state current.
class IStateMachine : public Object
{
    DECLARE_TYPE(IStateMachine, Object);

public:
    void CreateStates(const TypeList& stateTypes);
    void CreateState(const TypeInfo& stateType);

    /// Both ignore a class that is not a StateSwitchInterceptor.
    void CreateInterceptors(const TypeList& types);
    void CreateInterceptor(const TypeInfo& type);

    void SetLaunchState();
    void SetRootState();

    /// Enters the state and records it in the history, unless it is current with an equal context or refused. Without a
    /// context the state gets a blank one of the class it declares; a context of any other class is dropped.
    void ChangeState(const TypeInfo& stateType, Ref<StateContextData> context = nullptr);

    template <class S>
    void ChangeState(Ref<StateContextData> context = nullptr)
    {
        ChangeState(TypeOf<S>(), std::move(context));
    }

    /// Enters the state without a context, unless it is current or refused. The history is either left alone, so that
    /// it does not tell of this switch, or replaced by this one state.
    void SetState(const TypeInfo& stateType, bool preserveHistory);

    template <class S>
    void SetState()
    {
        SetState(TypeOf<S>(), true);
    }

    /// Whether an interceptor keeps the machine from entering the state. The one that refuses tells the player.
    bool TryRefuse(const TypeInfo& stateType);

    /// Goes back a step, among the current state's sub-states if it can. False when there is nowhere to go.
    bool TryRestoreState();

    /// Takes over a saved history, and switches to the saved state unless that is current.
    void Restore(StateHistory history, StateHistoryEntry currentEntry);

    /// Resets every state, and leaves the machine without a current state or a history. No exit hook runs.
    void Reset();

    /// Oldest first.
    StateHistory& GetHistory() { return _history; }
    const StateHistory& GetHistory() const { return _history; }

    /// The newest state of the history, or null.
    const TypeInfo* PeekHistoryHead() const;

    /// The newest state of the history that is not this one, or null.
    const TypeInfo* PeekState(const TypeInfo& stateType) const;
    void PopHistoryHead();

    /// Null while there is no current state.
    const TypeInfo* CurrentStateType() const;

    /// In the order of their ids.
    TypeList StateTypes() const { return _statesByType.Keys(); }

    /// The class of context that the state accepts, or null.
    static const TypeInfo* ContextTypeOf(const TypeInfo& stateType);

    /// Null for a class that is not registered.
    BaseStateController* FindState(const TypeInfo* stateType) const;

    template <class S>
    Handle<S> GetState() const
    {
        return static_cast<S*>(FindState(&TypeOf<S>()));
    }

    template <class S>
    bool IsCurrentState() const
    {
        return _currentState && _currentState->Is<S>();
    }

    /// Empty unless there is a current state whose context is a C.
    template <class C>
    Ref<C> TryGetCurrentStateContext() const
    {
        return _currentState ? _currentState->TryGetContext<C>() : nullptr;
    }

protected:
    /// Every state of the machine derives from `stateBase`.
    explicit IStateMachine(const TypeInfo& stateBase) : _stateBase(stateBase) {}

    virtual void NotifyStateChanged(BaseStateController* previous, BaseStateController& next) = 0;
    virtual void NotifyStateRestored(BaseStateController& state) = 0;

    Handle<BaseStateController> _currentState;
    const TypeInfo* _launchStateType = nullptr;

private:
    void SwitchState(const TypeInfo& stateType, Ref<StateContextData> context);
    const TypeInfo& Intercept(const TypeInfo& toType);

    const TypeInfo& _stateBase;
    const TypeInfo* _rootStateType = nullptr;
    OrderedMap<const TypeInfo*, Ref<BaseStateController>> _statesByType;
    std::vector<Ref<StateSwitchInterceptor>> _interceptors;
    StateHistory _history;
};

} // namespace Vantor
