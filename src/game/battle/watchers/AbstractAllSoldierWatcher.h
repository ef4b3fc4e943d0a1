#pragma once

#include "ai/runtime/agents/AgentId.h"
#include "ai/runtime/archetypes/AbstractArchetypePropertyWatcher.h"
#include "base/containers/OrderedSet.h"
#include "base/tasks/Task.h"
#include "base/types/Enum.h"

namespace Quillon {
class AbstractModule;
class ArchetypeModule;
} // namespace Quillon

namespace Halberd {

/// Which teams' soldiers a watching agent follows, seen from its own team.
enum class TeamScopeEnum
{
    ALL = 0,
    ALLY = 1,
    ENEMY = 2
};
ENUM_NAMES(TeamScopeEnum, ALL, ALLY, ENEMY)

/// Whether a watching agent follows itself.
enum class OwnerScopeEnum
{
    INDIFFERENT = 0,
    ONLY_OWNER = 1,
    EXCLUDE_OWNER = 2
};
ENUM_NAMES(OwnerScopeEnum, INDIFFERENT, ONLY_OWNER, EXCLUDE_OWNER)

/// Follows one module of every soldier of the world, for the agents of an archetype: each of them watches the soldiers
/// that its team and owner scope let it see, and gets the watcher's tag when a concrete watcher says so. A watching
/// agent that dies stops watching, and stops being watched, one frame later. The module type lies with
/// AbstractAllSoldierWatcher<T>; this class keeps the tables.
class AbstractAllSoldierWatcherBase : public Quillon::AbstractArchetypePropertyWatcher
{
    DECLARE_TYPE(AbstractAllSoldierWatcherBase, Quillon::AbstractArchetypePropertyWatcher);

public:
    void Initialize(Quillon::Environment& environment, Quillon::Agent& agent) override;
    void ReleaseAgent(Quillon::Agent& agent) override;

    const std::string& TagName() const { return _tagName; }
    TeamScopeEnum AgentsTargeted() const { return _agentsTargeted; }
    OwnerScopeEnum OwnerTargeted() const { return _ownerTargeted; }

    /// The watching agents that watch the soldier; empty while it is not bound.
    std::vector<Quillon::AgentId> WatchingAgentsOf(Quillon::AgentId soldierId) const;
    bool IsBound(Quillon::AgentId soldierId) const { return _watchedAgentIdToWatchingAgentsId.Contains(soldierId); }

    /// Applies the team and owner scope.
    bool IsAgentValidToWatch(const Quillon::Agent& watchingAgent, const Quillon::Agent& watchedAgent) const;

protected:
    /// Reads the parameters again: they are the same for all agents of the archetype.
    virtual void SetParams();

    /// The concrete watcher binds each listener only once, as every registration binds every soldier again.
    virtual void BindSignals(Quillon::AbstractModule& module) = 0;
    virtual void UnbindSignals(Quillon::AbstractModule& module) = 0;

    virtual Ref<Quillon::AbstractModule> FindModule(const Quillon::Agent& agent) const = 0;
    virtual bool IsWatchedModule(const Quillon::AbstractModule& module) const = 0;

    void OnDispose() override;

    void BindAgent(Quillon::Agent& agent);
    void UnbindAgent(Quillon::Agent& agent);

    /// Stops watching the soldier: what a blackboard watcher does once it has reported it.
    void ForgetWatched(Quillon::AbstractModule& module);

    /// A watching agent, or null.
    Ref<Quillon::Agent> GetAgentById(Quillon::AgentId id) const;
    std::vector<Ref<Quillon::Agent>> WatchingAgents() const;

    const Quillon::Symbol _watchEnemySymbol = DeclareParameter("WatchEnemy");
    const Quillon::Symbol _watchOwnerSymbol = DeclareParameter("WatchOnlyOwner");
    const Quillon::Symbol _tagNameSymbol = DeclareParameter("TagName");

    std::string _tagName;
    TeamScopeEnum _agentsTargeted = TeamScopeEnum::ALL;
    OwnerScopeEnum _ownerTargeted = OwnerScopeEnum::EXCLUDE_OWNER;

private:
    void OnKilledTagAdded(Quillon::ArchetypeModule& archetypeModule);
    Task<> DelayedUnbind(Handle<Quillon::Agent> deadAgent);
    void BindAgents(Quillon::Environment& environment);
    void OnModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module);
    void BindModule(Quillon::AbstractModule& module);
    void UnbindModule(Quillon::AbstractModule& module);
    void OnAgentRemoved(Quillon::Agent& agent) { UnbindAgent(agent); }
    void OnAgentJoinedTeam(Quillon::Agent& agent) { BindAgent(agent); }

    Quillon::AgentTable<Handle<Quillon::AbstractModule>> _agentIdToModule;
    Quillon::AgentTable<OrderedSet<Quillon::AgentId>> _watchedAgentIdToWatchingAgentsId;
    Quillon::AgentTable<Handle<Quillon::Agent>> _watchingAgents;
};

/// The all-soldier watcher of one module type T.
template <class T>
class AbstractAllSoldierWatcher : public AbstractAllSoldierWatcherBase
{
    DECLARE_TYPE(AbstractAllSoldierWatcher, AbstractAllSoldierWatcherBase);

protected:
    virtual void BindSignals(T& module) = 0;
    virtual void UnbindSignals(T& module) = 0;

    void BindSignals(Quillon::AbstractModule& module) final { BindSignals(static_cast<T&>(module)); }
    void UnbindSignals(Quillon::AbstractModule& module) final { UnbindSignals(static_cast<T&>(module)); }

    Ref<Quillon::AbstractModule> FindModule(const Quillon::Agent& agent) const final
    {
        return agent.template GetModule<T>();
    }

    bool IsWatchedModule(const Quillon::AbstractModule& module) const final { return Cast<T>(&module) != nullptr; }
};

/// Writes a reported soldier into the agent set under `key` of the watching agent's blackboard. While the agent carries
/// `tagName` the set is being gathered and the soldier joins it; otherwise the soldier starts a new one.
void WriteReportedSoldier(Quillon::Agent& watchingAgent, const std::string& key, const std::string& tagName,
                          const Ref<Quillon::Agent>& soldier);

/// An all-soldier watcher that also lists the soldiers that it reports in an agent set of each watching agent's
/// blackboard. A soldier is reported once and then left, unless "KeepAgentsOnWatch".
template <class T>
class AbstractAllSoldierBlackboardWatcher : public AbstractAllSoldierWatcher<T>
{
    DECLARE_TYPE(AbstractAllSoldierBlackboardWatcher, AbstractAllSoldierWatcher<T>);

protected:
    void SetParams() override
    {
        AbstractAllSoldierWatcher<T>::SetParams();
        if (this->template HasData<std::string>(_blackboardKeySymbol)) {
            _blackboardKey = this->template AccessData<std::string>(_blackboardKeySymbol);
        }
        if (this->template HasData<bool>(_keepAgentsOnWatchSymbol)) {
            _keepAgentsOnWatch = this->template AccessData<bool>(_keepAgentsOnWatchSymbol);
        }
    }

    virtual void WriteAdditionalDataInBlackboard(Quillon::Agent& watchingAgent, T& targetModule)
    {
        WriteReportedSoldier(watchingAgent, _blackboardKey, this->_tagName, targetModule.owner.Lock());
    }

    virtual bool CheckAdditionalRelationship(T& module, Quillon::AgentId watchingAgentId) { return true; }

    /// Reports the module's owner to the agents that watch it.
    void Apply(T& module)
    {
        const Ref<T> keep(&module);
        const Ref<Quillon::Agent> soldier = module.owner.Lock();
        if (!soldier) {
            return;
        }
        for (const Quillon::AgentId watchingId : this->WatchingAgentsOf(soldier->id)) {
            const Ref<Quillon::Agent> watchingAgent = this->GetAgentById(watchingId);
            if (!watchingAgent || !CheckAdditionalRelationship(module, watchingId)) {
                continue;
            }
            WriteAdditionalDataInBlackboard(*watchingAgent, module);
            this->AddTag(*watchingAgent, this->_tagName);
        }
        if (!_keepAgentsOnWatch) {
            this->ForgetWatched(module);
        }
    }

    const Quillon::Symbol _blackboardKeySymbol = this->DeclareParameter("BlackboardKey");
    const Quillon::Symbol _keepAgentsOnWatchSymbol = this->DeclareParameter("KeepAgentsOnWatch");

    std::string _blackboardKey;
    bool _keepAgentsOnWatch = false;
};

} // namespace Halberd
