/*
 * A listener is kept on the health of the served agent's current target and moved along as that
 * target changes. Two modules may be late, the agent's TargetModule and the target's followed
 * module, and for each the helper listens to moduleAdded until it arrives.
 * TargetAgentChangedHandler joins the two stages: it releases the old target, saves the new one
 * and binds to its module or waits for it. Every health change then leaves through
 * moduleDataChanged.
 */
#include "game/battle/watchers/TargetModuleWatcherHelper.h"

#include "ai/runtime/agents/Agent.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/TargetModule.h"

namespace Halberd {

template <class T>
ModuleWatcherHelper<T>::ModuleWatcherHelper(Quillon::Agent& agent) : _agent(&agent)
{
}

template <class T>
void ModuleWatcherHelper<T>::ModuleAddedHandler(Quillon::Agent& agent, Quillon::AbstractModule& module)
{
    if (!Cast<T>(&module)) {
        return;
    }
    // The wait ends with the first matching module. TargetAgentChangedHandler also calls this
    // method directly for a module that is already there, and then there is no wait to end.
    agent.moduleAdded.Unbind({this, &ModuleWatcherHelper::ModuleAddedHandler});
    BindModule(module);
}

template <class T>
void ModuleWatcherHelper<T>::BindModule(Quillon::AbstractModule& module)
{
    if (auto* health = Cast<HealthModule>(&module)) {
        health->healthChanged.Bind({this, &ModuleWatcherHelper::HealthChangedHandler});
        HealthChangedHandler(*health);
    }
}

template <class T>
void ModuleWatcherHelper<T>::UnbindModule(Quillon::AbstractModule& module)
{
    if (auto* health = Cast<HealthModule>(&module)) {
        health->healthChanged.Unbind({this, &ModuleWatcherHelper::HealthChangedHandler});
    }
}

template <class T>
void ModuleWatcherHelper<T>::HealthChangedHandler(HealthModule& healthModule)
{
    // The agent sent along is the served one, not the owner of the health module. Once it is gone,
    // changes are dropped without a signal.
    if (const Ref<Quillon::Agent> agent = _agent.Lock()) {
        moduleDataChanged.Execute(healthModule, *agent);
    }
}

template <class T>
TargetModuleWatcherHelper<T>::TargetModuleWatcherHelper(Quillon::Agent& agent) : ModuleWatcherHelper<T>(agent)
{
    // A TargetModule that already exists goes through the same handler as one that is added later,
    // so the binding is done in one place.
    if (const Ref<TargetModule> targetModule = agent.GetModule<TargetModule>()) {
        TargetModuleAddedHandler(agent, *targetModule);
        return;
    }
    agent.moduleAdded.Bind({this, &TargetModuleWatcherHelper::TargetModuleAddedHandler});
}

template <class T>
void TargetModuleWatcherHelper<T>::TargetModuleAddedHandler(Quillon::Agent& agent, Quillon::AbstractModule& module)
{
    auto* targetModule = Cast<TargetModule>(&module);
    if (!targetModule) {
        return;
    }
    agent.moduleAdded.Unbind({this, &TargetModuleWatcherHelper::TargetModuleAddedHandler});
    targetModule->targetAgentChanged.Bind({this, &TargetModuleWatcherHelper::TargetAgentChangedHandler});
}

template <class T>
void TargetModuleWatcherHelper<T>::TargetAgentChangedHandler(TargetModule& targetModule)
{
    // The old target must be released before _target is overwritten, since the module already
    // names the new one. Otherwise the old target's health would still be relayed. A saved target
    // that no longer exists yields null, which UnbindSavedTarget accepts.
    UnbindSavedTarget(_target.Get());
    _target = targetModule.TargetAgent();
    const Ref<Quillon::Agent> target = _target.Lock();
    if (!target) {
        return;
    }
    if (const Ref<T> module = target->GetModule<T>()) {
        // The base class depends on T, so its members are found only through this->.
        this->ModuleAddedHandler(*target, *module);
        return;
    }
    target->moduleAdded.Bind({this, &TargetModuleWatcherHelper::ModuleAddedHandler});
}

template <class T>
void TargetModuleWatcherHelper<T>::UnbindSavedTarget(Quillon::Agent* agent)
{
    if (!agent) {
        return;
    }
    // The target may still be waiting for its module or be bound to it already, so both listeners
    // are taken off.
    agent->moduleAdded.Unbind({this, &TargetModuleWatcherHelper::ModuleAddedHandler});
    if (const Ref<T> module = agent->GetModule<T>()) {
        this->UnbindModule(*module);
    }
}

template <class T>
void TargetModuleWatcherHelper<T>::Dispose()
{
    const Ref<Quillon::Agent> agent = this->_agent.Lock();
    if (!agent) {
        return;
    }
    if (const Ref<TargetModule> targetModule = agent->GetModule<TargetModule>()) {
        UnbindSavedTarget(targetModule->TargetAgent().Get());
    }
    // This matters when Dispose comes before the agent has received a TargetModule: the
    // constructor's wait would otherwise still be pending.
    agent->moduleAdded.Unbind({this, &TargetModuleWatcherHelper::TargetModuleAddedHandler});
}

// The template bodies are visible only in this source file, so the instances that others link
// against are created here. They match the extern declarations in the header, and a further T
// would need a line in both places.
template class ModuleWatcherHelper<HealthModule>;
template class TargetModuleWatcherHelper<HealthModule>;

} // namespace Halberd
