/*
 * Keeps a state's context from Enter to Exit: it is in place before OnEnter and gone before
 * OnExit.
 */
#include "framework/states/BaseStateController.h"

namespace Vantor {

bool BaseStateController::ContextIsEqualTo(const StateContextData* other) const
{
    // Two missing contexts do not count as equal.
    return other && _stateContext && _stateContext->IsEqualTo(other);
}

void BaseStateController::Enter(Ref<StateContextData> context)
{
    _stateContext = std::move(context);
    OnEnter();
}

void BaseStateController::Exit()
{
    _stateContext.Reset();
    OnExit();
}

} // namespace Vantor
