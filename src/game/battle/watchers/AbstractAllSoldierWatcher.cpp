/*
 * Records which agents watch which soldiers, and has the concrete watcher bind its signals on the
 * modules concerned. Initialize registers the watching agent and walks the environment; BindAgent
 * finds a soldier's module or waits for it, and BindModule pairs the soldier with the watching
 * agents whose scopes allow it. Three tables hold this state: the watching agents, the module of
 * each soldier and the ids that watch each soldier. Release, death and disposal undo it by
 * different paths, so a change to one table must be followed through all of them.
 */
#include "game/battle/watchers/AbstractAllSoldierWatcher.h"

#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/Job.h"
#include "ai/runtime/world/Team.h"
#include "base/tasks/Routine.h"
#include "base/tasks/Waits.h"
#include "engine/logging/LiveLogger.h"
#include "game/helpers/battle/JobHelper.h"
#include "game/helpers/battle/TagHelper.h"

namespace Halberd {
namespace {

bool IsSoldier(const Quillon::Agent& agent)
{
    return agent.job && agent.job->name == JobHelper::SOLDIER;
}

} // namespace

void AbstractAllSoldierWatcherBase::SetParams()
{
    _tagName = AccessData<std::string>(_tagNameSymbol);
    // Without data the team scope goes back to ALL, while the owner scope keeps the value it had.
    // A false enemy flag means allies alone, not everybody; a false owner flag lifts the
    // restriction to the owner.
    _agentsTargeted = TeamScopeEnum::ALL;
    if (HasData<bool>(_watchEnemySymbol)) {
        _agentsTargeted = AccessData<bool>(_watchEnemySymbol) ? TeamScopeEnum::ENEMY : TeamScopeEnum::ALLY;
    }
    if (HasData<bool>(_watchOwnerSymbol)) {
        _ownerTargeted = AccessData<bool>(_watchOwnerSymbol) ? OwnerScopeEnum::ONLY_OWNER : OwnerScopeEnum::INDIFFERENT;
    }
}

void AbstractAllSoldierWatcherBase::Initialize(Quillon::Environment& environment, Quillon::Agent& agent)
{
    SetParams();
    // The agent has to be in the table before BindAgents runs, because BindModule pairs soldiers
    // with the agents found there. The check keeps a repeated initialization from binding the
    // KILLED listener again.
    if (!_watchingAgents.Contains(agent.id)) {
        _watchingAgents.Set(agent.id, &agent);
        if (const Ref<Quillon::ArchetypeModule> archetype = agent.GetModule<Quillon::ArchetypeModule>()) {
            archetype->BindTagAdded(TagHelper::KILLED, {this, &AbstractAllSoldierWatcherBase::OnKilledTagAdded});
        }
    }
    BindAgents(environment);
}

void AbstractAllSoldierWatcherBase::BindAgents(Quillon::Environment& environment)
{
    for (const Ref<Quillon::Agent>& agent : environment.Agents()) {
        BindAgent(*agent);
    }
    environment.agentRemoved.Bind({this, &AbstractAllSoldierWatcherBase::OnAgentRemoved});
    for (const Ref<Quillon::Team>& team : environment.Teams()) {
        team->agentAdded.Bind({this, &AbstractAllSoldierWatcherBase::OnAgentJoinedTeam});
    }
}

void AbstractAllSoldierWatcherBase::BindAgent(Quillon::Agent& agent)
{
    if (!IsSoldier(agent)) {
        return;
    }
    if (const Ref<Quillon::AbstractModule> module = FindModule(agent)) {
        _agentIdToModule.Set(agent.id, module);
        BindModule(*module);
        return;
    }
    agent.moduleAdded.Bind({this, &AbstractAllSoldierWatcherBase::OnModuleAdded});
}

void AbstractAllSoldierWatcherBase::OnModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module)
{
    if (!IsWatchedModule(module)) {
        return;
    }
    agent.moduleAdded.Unbind({this, &AbstractAllSoldierWatcherBase::OnModuleAdded});
    _agentIdToModule.Set(agent.id, &module);
    BindModule(module);
}

void AbstractAllSoldierWatcherBase::BindModule(Quillon::AbstractModule& module)
{
    const Ref<Quillon::Agent> soldier = module.owner.Lock();
    if (!soldier) {
        return;
    }
    // GetOrAdd creates the entry at the first valid pair, so the Contains below means at least one
    // watching agent, and a module that nobody watches is left unbound.
    for (const Ref<Quillon::Agent>& watchingAgent : WatchingAgents()) {
        if (IsAgentValidToWatch(*watchingAgent, *soldier)) {
            _watchedAgentIdToWatchingAgentsId.GetOrAdd(soldier->id).Add(watchingAgent->id);
        }
    }
    if (_watchedAgentIdToWatchingAgentsId.Contains(soldier->id)) {
        BindSignals(module);
    }
}

// Both scopes must agree. With ALLY and INDIFFERENT an agent also watches itself, being on its own
// team; with ENEMY and ONLY_OWNER nothing passes, since the owner is not its own enemy.
bool AbstractAllSoldierWatcherBase::IsAgentValidToWatch(const Quillon::Agent& watchingAgent,
                                                        const Quillon::Agent& watchedAgent) const
{
    const bool isSameAgent = watchingAgent.id == watchedAgent.id;
    if (isSameAgent && _ownerTargeted == OwnerScopeEnum::EXCLUDE_OWNER) {
        return false;
    }
    if (!isSameAgent && _ownerTargeted == OwnerScopeEnum::ONLY_OWNER) {
        return false;
    }
    const bool isSameTeam = watchingAgent.team == watchedAgent.team;
    if (!isSameTeam && _agentsTargeted == TeamScopeEnum::ALLY) {
        return false;
    }
    return !(isSameTeam && _agentsTargeted == TeamScopeEnum::ENEMY);
}

void AbstractAllSoldierWatcherBase::UnbindAgent(Quillon::Agent& agent)
{
    if (!IsSoldier(agent)) {
        return;
    }
    agent.moduleAdded.Unbind({this, &AbstractAllSoldierWatcherBase::OnModuleAdded});
    if (const Ref<Quillon::AbstractModule> module = FindModule(agent)) {
        UnbindModule(*module);
    }
}

void AbstractAllSoldierWatcherBase::UnbindModule(Quillon::AbstractModule& module)
{
    UnbindSignals(module);
    if (const Ref<Quillon::Agent> soldier = module.owner.Lock()) {
        _watchedAgentIdToWatchingAgentsId.Remove(soldier->id);
    }
}

// Unlike UnbindModule, this touches the signals only if the soldier was still in the table, so a
// second call changes nothing.
void AbstractAllSoldierWatcherBase::ForgetWatched(Quillon::AbstractModule& module)
{
    const Ref<Quillon::Agent> soldier = module.owner.Lock();
    if (soldier && _watchedAgentIdToWatchingAgentsId.Remove(soldier->id)) {
        UnbindSignals(module);
    }
}

void AbstractAllSoldierWatcherBase::ReleaseAgent(Quillon::Agent& agent)
{
    for (const Quillon::AgentId soldierId : _watchedAgentIdToWatchingAgentsId.Keys()) {
        OrderedSet<Quillon::AgentId>* watchingIds = _watchedAgentIdToWatchingAgentsId.Find(soldierId);
        // The signals go only with the last watching agent. If soldier 7 is watched by 3 and 5,
        // releasing 3 leaves 5 and the binding stays; releasing 5 then empties the set, so the
        // signals are unbound and the entry is removed.
        if (!watchingIds || !watchingIds->Remove(agent.id) || !watchingIds->IsEmpty()) {
            continue;
        }
        const Handle<Quillon::AbstractModule> module = _agentIdToModule.GetOr(soldierId, nullptr);
        if (const Ref<Quillon::AbstractModule> bound = module.Lock()) {
            UnbindSignals(*bound);
        }
        _watchedAgentIdToWatchingAgentsId.Remove(soldierId);
    }
    _watchingAgents.Remove(agent.id);
}

void AbstractAllSoldierWatcherBase::OnKilledTagAdded(Quillon::ArchetypeModule& archetypeModule)
{
    if (const Ref<Quillon::Agent> agent = archetypeModule.owner.Lock()) {
        StartRoutine(*this, DelayedUnbind(agent));
    }
}

Task<> AbstractAllSoldierWatcherBase::DelayedUnbind(Handle<Quillon::Agent> deadAgent)
{
    // The rules and listeners of the frame of the death still see the agent as it was.
    co_await NextFrame();
    // The routine holds a handle rather than a reference, so the agent may be gone after the wait.
    const Ref<Quillon::Agent> agent = deadAgent.Lock();
    if (!agent) {
        co_return;
    }
    UnbindAgent(*agent);
    // The dead agent's id may remain in the sets of soldiers it was watching. GetAgentById returns
    // null for it from here on, so its callers have to check.
    _watchingAgents.Remove(agent->id);
    if (const Ref<Quillon::ArchetypeModule> archetype = agent->GetModule<Quillon::ArchetypeModule>()) {
        archetype->UnbindTagAdded(TagHelper::KILLED, {this, &AbstractAllSoldierWatcherBase::OnKilledTagAdded});
    }
}

std::vector<Quillon::AgentId> AbstractAllSoldierWatcherBase::WatchingAgentsOf(Quillon::AgentId soldierId) const
{
    const OrderedSet<Quillon::AgentId>* watchingIds = _watchedAgentIdToWatchingAgentsId.Find(soldierId);
    return watchingIds ? watchingIds->Values() : std::vector<Quillon::AgentId>();
}

Ref<Quillon::Agent> AbstractAllSoldierWatcherBase::GetAgentById(Quillon::AgentId id) const
{
    return _watchingAgents.GetOr(id, nullptr).Lock();
}

std::vector<Ref<Quillon::Agent>> AbstractAllSoldierWatcherBase::WatchingAgents() const
{
    std::vector<Ref<Quillon::Agent>> agents;
    for (const auto& [id, agent] : _watchingAgents) {
        if (const Ref<Quillon::Agent> living = agent.Lock()) {
            agents.push_back(living);
        }
    }
    return agents;
}

void AbstractAllSoldierWatcherBase::OnDispose()
{
    // Goes through the recorded modules, not the watched soldiers, so it also reaches modules that
    // had no valid watching agent; UnbindSignals has to accept those. The tables are cleared last
    // because the loop reads from them.
    for (const auto& [id, module] : _agentIdToModule) {
        if (const Ref<Quillon::AbstractModule> bound = module.Lock()) {
            UnbindSignals(*bound);
        }
    }
    _agentIdToModule.Clear();
    _watchedAgentIdToWatchingAgentsId.Clear();
    _watchingAgents.Clear();
}

// The tag tells whether a report is already open. Without it, the set at the key is replaced by
// one that holds just this soldier; with it, the soldier joins the existing set. So a first report
// A gives {A}, then B under the tag gives {A, B}, and B again changes nothing. The first write
// must come before the tag is added, or there may be no set to extend and an error is logged.
void WriteReportedSoldier(Quillon::Agent& watchingAgent, const std::string& key, const std::string& tagName,
                          const Ref<Quillon::Agent>& soldier)
{
    const Ref<Quillon::BlackboardModule> blackboard = watchingAgent.GetModule<Quillon::BlackboardModule>();
    const Ref<Quillon::ArchetypeModule> archetype = watchingAgent.GetModule<Quillon::ArchetypeModule>();
    if (!blackboard || !soldier) {
        return;
    }
    Quillon::DataContainer& data = *blackboard->data;
    if (!archetype || !archetype->HasTag(tagName)) {
        data.Set<Quillon::AgentSet>(key, New<Quillon::AgentSet>(Quillon::AgentList{soldier}));
        return;
    }
    if (!data.ContainKey<Quillon::AgentSet>(key)) {
        LiveLogger::LogError(watchingAgent.Name() + " has no agentSet at key " + key);
        return;
    }
    Quillon::AgentList agents = data.Get<Quillon::AgentSet>(key)->Agents();
    if (std::ranges::find(agents, soldier) != agents.end()) {
        return;
    }
    agents.push_back(soldier);
    // A new set is stored in place of the old one, so whoever still holds the earlier set does not
    // see it grow.
    data.Set<Quillon::AgentSet>(key, New<Quillon::AgentSet>(std::move(agents)));
}

} // namespace Halberd
