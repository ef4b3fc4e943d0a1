/*
 * Waits for an agent's OrderModule and hands it to BindOrderModule, at once when the agent has one
 * and otherwise when moduleAdded brings it. The main-agent variant then listens to
 * mainAgentChanged and, for an order that concerns it, lets go of the old main agent before it
 * records the new one. Its tables are keyed by agent id and lead from supervisor to main agent,
 * back again, and from supervisor to the followed module. The module entry comes last, once the
 * main agent has such a module, so a supervisor can have a main agent and still no module.
 */
#include "game/battle/watchers/AbstractOrderWatcher.h"

#include "ai/runtime/world/Environment.h"
#include "engine/logging/LiveLogger.h"
#include "game/data/orders/OrderConfig.h"

#include <fmt/format.h>

namespace Halberd {

void AbstractOrderWatcher::SetParams()
{
    // Without the parameter _orderName keeps its value, and an empty one matches every order.
    if (HasData<std::string>(_orderNameSymbol)) {
        _orderName = AccessData<std::string>(_orderNameSymbol);
    }
}

void AbstractOrderWatcher::Initialize(Quillon::Environment& environment, Quillon::Agent& agent)
{
    // Read before any binding, so that a BindOrderModule override that acts at once already finds
    // the order name.
    SetParams();
    _environment = &environment;
    if (const Ref<OrderModule> orderModule = agent.GetModule<OrderModule>()) {
        BindOrderModule(*orderModule);
        return;
    }
    agent.moduleAdded.Bind({this, &AbstractOrderWatcher::OnOrderModuleAdded});
}

void AbstractOrderWatcher::OnOrderModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module)
{
    // A module of another type leaves the listener in place; the first OrderModule ends the wait.
    if (auto* orderModule = Cast<OrderModule>(&module)) {
        agent.moduleAdded.Unbind({this, &AbstractOrderWatcher::OnOrderModuleAdded});
        BindOrderModule(*orderModule);
    }
}

void AbstractOrderWatcher::ReleaseAgent(Quillon::Agent& agent)
{
    agent.moduleAdded.Unbind({this, &AbstractOrderWatcher::OnOrderModuleAdded});
}

bool AbstractOrderWatcher::IsConcernedByCurrentOrder(const OrderModule* orderModule) const
{
    if (_orderName.empty()) {
        return true;
    }
    // Once a name is set, a null module and a module without a current order config both count as
    // not concerned.
    const OrderConfig* config = orderModule ? orderModule->orderConfig() : nullptr;
    return config && config->name == _orderName;
}

void AbstractOrderWatcher::OnDispose()
{
    _environment.Reset();
}

void AbstractOrderStateWatcher::BindOrderModule(OrderModule& orderModule)
{
    orderModule.orderStateChanged.Bind({this, &AbstractOrderStateWatcher::OnOrderStateChanged});
}

void AbstractOrderMainAgentWatcherBase::BindOrderModule(OrderModule& orderModule)
{
    orderModule.mainAgentChanged.Bind({this, &AbstractOrderMainAgentWatcherBase::OnMainAgentChanged});
}

void AbstractOrderMainAgentWatcherBase::OnMainAgentChanged(OrderModule& orderModule, Quillon::Agent* mainAgent)
{
    const Ref<Quillon::Agent> supervisor = orderModule.owner.Lock();
    if (!supervisor || !IsConcernedByCurrentOrder(&orderModule)) {
        return;
    }
    // The order matters: UnbindTargetModule looks up the old main agent in _supervizorToTarget to
    // erase its way back, and UnbindTargetModuleAdded then removes that very entry. If supervisor
    // 7 moves from agent 12 to 15, the first call erases 12 to 7 and the second 7 to 12; swapped,
    // 12 to 7 would stay and IsMainAgent(12) would remain true.
    UnbindTargetModule(*supervisor);
    UnbindTargetModuleAdded(*supervisor);
    if (!mainAgent) {
        return;
    }
    // Both directions are stored before BindTargetModule runs, so an override can already use
    // MainAgentOf and SupervisorOf, and OnTargetModuleAdded finds its supervisor.
    _mainAgentToSupervisor.Set(mainAgent->id, supervisor->id);
    _supervizorToTarget.Set(supervisor->id, mainAgent);
    if (const Ref<Quillon::AbstractModule> module = FindTargetModule(*mainAgent)) {
        BindTargetModule(*supervisor, *module);
        return;
    }
    mainAgent->moduleAdded.Bind({this, &AbstractOrderMainAgentWatcherBase::OnTargetModuleAdded});
}

void AbstractOrderMainAgentWatcherBase::OnTargetModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module)
{
    if (!IsTargetModule(module)) {
        return;
    }
    const Quillon::AgentId* supervisorId = _mainAgentToSupervisor.Find(agent.id);
    if (!supervisorId) {
        LiveLogger::LogWarning(fmt::format("Did not found supervisor for the agent {0}", agent.id));
        return;
    }
    const Ref<Quillon::Environment> environment = _environment.Lock();
    const Ref<Quillon::Agent> supervisor = environment ? environment->GetAgentById(*supervisorId) : nullptr;
    // The wait ends here even when the supervisor can no longer be resolved; in that case nothing
    // is bound.
    agent.moduleAdded.Unbind({this, &AbstractOrderMainAgentWatcherBase::OnTargetModuleAdded});
    if (supervisor) {
        BindTargetModule(*supervisor, module);
    }
}

void AbstractOrderMainAgentWatcherBase::BindTargetModule(Quillon::Agent& supervisor, Quillon::AbstractModule& module)
{
    _supervizorToTargetModule.Set(supervisor.id, &module);
}

void AbstractOrderMainAgentWatcherBase::UnbindTargetModuleAdded(Quillon::Agent& supervisor)
{
    // A main agent that is gone has no signal left to unbind, but the supervisor's entry is still
    // removed below.
    if (const Ref<Quillon::Agent> mainAgent = MainAgentOf(supervisor.id)) {
        mainAgent->moduleAdded.Unbind({this, &AbstractOrderMainAgentWatcherBase::OnTargetModuleAdded});
    }
    _supervizorToTarget.Remove(supervisor.id);
}

void AbstractOrderMainAgentWatcherBase::UnbindTargetModule(Quillon::Agent& supervisor)
{
    if (const Handle<Quillon::Agent>* mainAgent = _supervizorToTarget.Find(supervisor.id)) {
        if (*mainAgent) {
            _mainAgentToSupervisor.Remove(mainAgent->Get()->id);
        }
    }
    _supervizorToTargetModule.Remove(supervisor.id);
}

void AbstractOrderMainAgentWatcherBase::ReleaseAgent(Quillon::Agent& agent)
{
    AbstractOrderWatcher::ReleaseAgent(agent);
    // Same order as in OnMainAgentChanged, for the same reason.
    UnbindTargetModule(agent);
    UnbindTargetModuleAdded(agent);
}

Ref<Quillon::Agent> AbstractOrderMainAgentWatcherBase::MainAgentOf(Quillon::AgentId supervisorId) const
{
    const Handle<Quillon::Agent>* mainAgent = _supervizorToTarget.Find(supervisorId);
    return mainAgent ? mainAgent->Lock() : nullptr;
}

Ref<Quillon::Agent> AbstractOrderMainAgentWatcherBase::SupervisorOf(Quillon::AgentId mainAgentId) const
{
    const Quillon::AgentId* supervisorId = _mainAgentToSupervisor.Find(mainAgentId);
    const Ref<Quillon::Environment> environment = _environment.Lock();
    return supervisorId && environment ? environment->GetAgentById(*supervisorId) : nullptr;
}

Ref<Quillon::AbstractModule> AbstractOrderMainAgentWatcherBase::TargetModuleOf(Quillon::AgentId supervisorId) const
{
    const Handle<Quillon::AbstractModule>* module = _supervizorToTargetModule.Find(supervisorId);
    return module ? module->Lock() : nullptr;
}

void AbstractOrderMainAgentWatcherBase::OnDispose()
{
    AbstractOrderWatcher::OnDispose();
    _supervizorToTarget.Clear();
    _mainAgentToSupervisor.Clear();
    _supervizorToTargetModule.Clear();
}

} // namespace Halberd
