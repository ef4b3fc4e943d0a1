/*
 * Lets the base state finish its own transition before raising the event, so listeners find
 * entering or leaving already done.
 */
#include "framework/states/SubStateController.h"

namespace Vantor {

void SubStateController::Enter(Ref<StateContextData> context)
{
    Super::Enter(std::move(context));
    onEntered.Raise(*this);
}

void SubStateController::Exit()
{
    Super::Exit();
    onExited.Raise(*this);
}

} // namespace Vantor
