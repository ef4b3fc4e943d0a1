#pragma once

#include "framework/states/SubStateController.h"

namespace Vantor {

/// The base of the application's states: the hub, the store, the battle.
///
/// A state with sub-states makes their machine in its constructor, switches it from OnEnter and resets it from OnExit.
class StateController : public BaseStateController
{
    DECLARE_TYPE(StateController, BaseStateController);

public:
    bool HasSubStates() const { return _subStateMachine != nullptr; }
    Handle<NestedStateMachine> SubStateMachine() const { return _subStateMachine; }
    void SetSubStateMachine(Ref<NestedStateMachine> machine);

    Event<> onEntered;
    Event<> onExited;

    /// Relays the nested machine's switches. A soft restart drops its listeners.
    Event<SubStateController*, SubStateController&> subStateChanged;

protected:
    void OnReset() override;
    bool TryToRestore() override;
    void Enter(Ref<StateContextData> context) override;
    void Exit() override;

private:
    void RelaySubStateChange(SubStateController* previous, SubStateController& next);

    Ref<NestedStateMachine> _subStateMachine;
};

} // namespace Vantor
