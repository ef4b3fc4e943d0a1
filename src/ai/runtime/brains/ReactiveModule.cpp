/*
 * Ties an agent's reactive behaviours to its ticks: Update raises one signal, and each behaviour
 * binds itself to it while awake. Behaviours added before Initialize are set up there, later ones
 * as they are added.
 */
#include "ai/runtime/brains/ReactiveModule.h"

#include "ai/runtime/world/Environment.h"
#include "base/containers/Lists.h"

namespace Quillon {

void ReactiveModule::AddBehavior(const Ref<AbstractReactiveBehaviour>& behavior)
{
    if (!AddUnique(_behaviors, behavior)) {
        throw InvalidOperationError("A behavior can not be added twice.");
    }
    // Comes before the behaviour's Initialize, in which it may wait for a signal; without a module
    // that would do nothing.
    behavior->ExecutionSignal(*this);
    behaviourAdded.Execute(*behavior);
    if (_running) {
        behavior->Initialize(*owner);
    }
}

void ReactiveModule::RemoveBehaviour(int index)
{
    if (!HasIndex(_behaviors, index)) {
        return;
    }
    // Keeps the behaviour alive past its removal from the list, for the signal at the end.
    const Ref<AbstractReactiveBehaviour> behaviour = _behaviors[index];
    behaviour->Dispose();
    if (owner) {
        behaviour->Destroy(*owner);
    }
    // Looks for the behaviour again instead of using the index, which Destroy may have made stale
    // by changing the list.
    RemoveFirst(_behaviors, behaviour);
    behaviourRemoved.Execute(*behaviour);
}

void ReactiveModule::RemoveBehaviour(const AbstractReactiveBehaviour& behaviour)
{
    RemoveBehaviour(IndexOf(_behaviors, &behaviour));
}

void ReactiveModule::Initialize(Environment& environment)
{
    BindUpdate(environment);
    _running = true;
    for (const Ref<AbstractReactiveBehaviour>& behaviour : std::vector(_behaviors)) {
        behaviour->Initialize(*owner);
    }
}

void ReactiveModule::Update(Environment& environment)
{
    if (owner) {
        updated.Execute(*owner);
    }
}

void ReactiveModule::Reset()
{
    UnbindUpdate();
    updated.Dispose();
    _running = false;
    if (const Ref<Agent> agent = owner.Lock()) {
        for (const Ref<AbstractReactiveBehaviour>& behaviour : std::vector(_behaviors)) {
            behaviour->Destroy(*agent);
        }
    }
    owner.Reset();
}

void ReactiveModule::Resume()
{
    BindUpdate(*owner->GetEnvironment());
}

void ReactiveModule::OnDispose()
{
    updated.Dispose();
    behaviourAdded.Dispose();
    behaviourRemoved.Dispose();
    // Behaviours may hold other agents, whose behaviours may hold this one.
    _behaviors.clear();
}

} // namespace Quillon
