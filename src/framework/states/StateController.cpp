/*
 * Lets a state own a nested machine: its switches are relayed as subStateChanged, and a step back
 * is tried there before the outer machine turns to its own history.
 */
#include "framework/states/StateController.h"

namespace Vantor {

void StateController::SetSubStateMachine(Ref<NestedStateMachine> machine)
{
    if (machine == _subStateMachine) {
        return;
    }
    // Others may still hold the old machine, so it must stop calling this state.
    if (_subStateMachine) {
        _subStateMachine->onStateChanged.Remove({this, &StateController::RelaySubStateChange});
    }
    _subStateMachine = std::move(machine);
    if (_subStateMachine) {
        _subStateMachine->onStateChanged.Add({this, &StateController::RelaySubStateChange});
    }
}

void StateController::OnReset()
{
    subStateChanged.Clear();
}

bool StateController::TryToRestore()
{
    return _subStateMachine && _subStateMachine->TryRestoreState();
}

void StateController::Enter(Ref<StateContextData> context)
{
    // The hook runs before the event, so listeners find the work of OnEnter done.
    Super::Enter(std::move(context));
    onEntered.Raise();
}

void StateController::Exit()
{
    Super::Exit();
    onExited.Raise();
}

void StateController::RelaySubStateChange(SubStateController* previous, SubStateController& next)
{
    subStateChanged.Raise(previous, next);
}

} // namespace Vantor
