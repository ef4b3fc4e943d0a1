/*
 * Runs the current action at each tick through the module's signal; binding, sleeping and waking
 * all go through SetTicking, which does nothing until ExecutionSignal has given the module.
 */
#include "ai/runtime/brains/AbstractReactiveBehaviour.h"

#include "ai/runtime/brains/ReactiveModule.h"

namespace Quillon {

void AbstractReactiveBehaviour::BindAction(Delegate<void(Agent&)> action, const std::string& actionName)
{
    _nameToAction.Set(actionName, std::move(action));
    if (_currentAction.empty()) {
        _currentAction = actionName;
    }
}

void AbstractReactiveBehaviour::Update(Agent& owner)
{
    if (const auto* action = _nameToAction.Find(_currentAction)) {
        (*action)(owner);
    }
}

void AbstractReactiveBehaviour::ExecutionSignal(ReactiveModule& module)
{
    // Leaves the module held before, so that a behaviour handed to another one is not ticked by
    // both.
    SetTicking(false);
    _module = &module;
    SetTicking(true);
}

void AbstractReactiveBehaviour::SetTicking(bool isTicking)
{
    if (_module) {
        _module->updated.SetBound({this, &AbstractReactiveBehaviour::Update}, isTicking);
    }
}

} // namespace Quillon
