#include "ai/runtime/animation/StateMachineWatcher.h"

namespace Quillon {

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
}

} // namespace Quillon
