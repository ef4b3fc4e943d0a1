#pragma once

#include "base/containers/OrderedMap.h"
#include "base/signals/Signal.h"
#include "base/types/Type.h"

namespace Quillon {

class Agent;
class ReactiveModule;

/// A hand-written behaviour without a tree: a set of named actions, of which the current one runs at every tick.
class AbstractReactiveBehaviour : public Object
{
    DECLARE_TYPE(AbstractReactiveBehaviour, Object);

public:
    std::string name;

    /// Looks up the modules that the behaviour needs, and binds its actions.
    virtual void Initialize(Agent& owner) = 0;
    virtual void Destroy(Agent& owner) {}

    /// The first action that is bound is the first to run.
    void BindAction(Delegate<void(Agent&)> action, const std::string& actionName);
    void SetNextAction(std::string_view nextAction) { _currentAction = nextAction; }
    const std::string& CurrentAction() const { return _currentAction; }

    /// Does nothing when no action has the current name.
    void Update(Agent& owner);

    /// Has the module's ticks run this behaviour from now on.
    void ExecutionSignal(ReactiveModule& module);

    /// Sleeps until SignalReceived.
    void WaitForSignal() { SetTicking(false); }
    void SignalReceived() { SetTicking(true); }
    void Dispose() { SetTicking(false); }

private:
    void SetTicking(bool isTicking);

    OrderedMap<std::string, Delegate<void(Agent&)>> _nameToAction;
    std::string _currentAction;
    Handle<ReactiveModule> _module;
};

} // namespace Quillon
