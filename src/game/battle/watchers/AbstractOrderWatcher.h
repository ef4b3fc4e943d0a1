#pragma once

#include "ai/runtime/agents/AgentId.h"
#include "ai/runtime/archetypes/AbstractArchetypePropertyWatcher.h"
#include "game/battle/modules/OrderModule.h"

namespace Quillon {
class AbstractModule;
} // namespace Quillon

namespace Halberd {

/// The base of the watchers of an agent's order module, usually a team's order supervisor. "OrderName" narrows it to
/// one order of the team.
class AbstractOrderWatcher : public Quillon::AbstractArchetypePropertyWatcher
{
    DECLARE_TYPE(AbstractOrderWatcher, Quillon::AbstractArchetypePropertyWatcher);

public:
    void Initialize(Quillon::Environment& environment, Quillon::Agent& agent) override;

    /// Stops waiting for the order module; what the concrete watcher bound is its own to unbind.
    void ReleaseAgent(Quillon::Agent& agent) override;

    /// True without "OrderName"; otherwise only while the team plays that order.
    bool IsConcernedByCurrentOrder(const OrderModule* orderModule) const;

protected:
    void OnDispose() override;
    virtual void SetParams();
    virtual void BindOrderModule(OrderModule& orderModule) = 0;

    const Quillon::Symbol _orderNameSymbol = DeclareParameter("OrderName");
    std::string _orderName;
    Handle<Quillon::Environment> _environment;

private:
    void OnOrderModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module);
};

/// Follows the states of the team's orders.
class AbstractOrderStateWatcher : public AbstractOrderWatcher
{
    DECLARE_TYPE(AbstractOrderStateWatcher, AbstractOrderWatcher);

protected:
    void BindOrderModule(OrderModule& orderModule) override;
    virtual void OnOrderStateChanged(OrderModule& orderModule, const OrderConfig& config, OrderState state) = 0;
};

/// Follows a module of the main agent of the supervisor's current order: each change of main agent first lets go of
/// the previous one. The module type lies with AbstractOrderMainAgentWatcher<T>.
class AbstractOrderMainAgentWatcherBase : public AbstractOrderWatcher
{
    DECLARE_TYPE(AbstractOrderMainAgentWatcherBase, AbstractOrderWatcher);

public:
    void ReleaseAgent(Quillon::Agent& agent) override;

    /// The main agent that the supervisor follows, or null.
    Ref<Quillon::Agent> MainAgentOf(Quillon::AgentId supervisorId) const;

protected:
    void OnDispose() override;
    void BindOrderModule(OrderModule& orderModule) override;

    virtual void OnMainAgentChanged(OrderModule& orderModule, Quillon::Agent* mainAgent);

    /// The concrete watcher binds its listener after calling this.
    virtual void BindTargetModule(Quillon::Agent& supervisor, Quillon::AbstractModule& module);

    /// The concrete watcher unbinds its listener, then calls this.
    virtual void UnbindTargetModule(Quillon::Agent& supervisor);

    virtual Ref<Quillon::AbstractModule> FindTargetModule(const Quillon::Agent& agent) const = 0;
    virtual bool IsTargetModule(const Quillon::AbstractModule& module) const = 0;

    /// The main agent's module that the supervisor follows, or null.
    Ref<Quillon::AbstractModule> TargetModuleOf(Quillon::AgentId supervisorId) const;

    /// True while the agent is the main agent that some supervisor follows.
    bool IsMainAgent(Quillon::AgentId agentId) const { return _mainAgentToSupervisor.Contains(agentId); }

    /// The supervisor that follows the main agent, or null.
    Ref<Quillon::Agent> SupervisorOf(Quillon::AgentId mainAgentId) const;

private:
    void OnTargetModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module);
    void UnbindTargetModuleAdded(Quillon::Agent& supervisor);

    Quillon::AgentTable<Handle<Quillon::Agent>> _supervizorToTarget;
    Quillon::AgentTable<Quillon::AgentId> _mainAgentToSupervisor;
    Quillon::AgentTable<Handle<Quillon::AbstractModule>> _supervizorToTargetModule;
};

/// The main-agent watcher of one module type T.
template <class T>
class AbstractOrderMainAgentWatcher : public AbstractOrderMainAgentWatcherBase
{
    DECLARE_TYPE(AbstractOrderMainAgentWatcher, AbstractOrderMainAgentWatcherBase);

protected:
    Ref<Quillon::AbstractModule> FindTargetModule(const Quillon::Agent& agent) const final
    {
        return agent.template GetModule<T>();
    }

    bool IsTargetModule(const Quillon::AbstractModule& module) const final { return Cast<T>(&module) != nullptr; }
};

} // namespace Halberd
