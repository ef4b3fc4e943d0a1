/*
 * Counts the debuffs and statuses taken off soldiers during a named order, and marks an order's
 * main agent for a passed tenacity check. At INIT the counting watcher gathers the living members
 * of the owner's team and hooks their health, stat and status signals. The removal handlers feed
 * one table of counts by soldier id, which STOP writes out before it unhooks. The member list
 * drives hooking and unhooking, while the counts do not depend on it.
 */
#include "game/battle/watchers/OrderWatchers.h"

#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/Team.h"
#include "game/battle/modules/HealthModule.h"
#include "game/data/orders/OrderConfig.h"

namespace Halberd {

void OrderCombatAidCleanseCountWatcher::SetParams()
{
    AbstractOrderStateWatcher::SetParams();
    if (HasData<std::string>(_bbKeySymbol)) {
        _bbKey = AccessData<std::string>(_bbKeySymbol);
    }
}

void OrderCombatAidCleanseCountWatcher::OnDispose()
{
    AbstractOrderStateWatcher::OnDispose();
    _agents.clear();
    _idToDebuffCount.Clear();
}

void OrderCombatAidCleanseCountWatcher::OnOrderStateChanged(OrderModule& orderModule, const OrderConfig& config,
                                                            OrderState state)
{
    if (config.name != _orderName) {
        return;
    }
    if (state == OrderState::INIT) {
        RecoverAgents(orderModule);
        BindModules();
    } else if (state == OrderState::STOP) {
        WriteData();
        // The list is cleared last, because both unbind methods walk it to find the modules that
        // were hooked.
        UnbindAgentsLeft();
        UnbindModules();
        _agents.clear();
    }
}

void OrderCombatAidCleanseCountWatcher::RecoverAgents(const OrderModule& orderModule)
{
    const Ref<Quillon::Environment> world = _environment.Lock();
    const Ref<Quillon::Agent> owner = orderModule.owner.Lock();
    const Ref<Quillon::Team> team = world && owner ? world->GetTeamByName(owner->teamName) : nullptr;
    // Without a world, an owner or a team the list becomes empty, and nothing is hooked for this
    // run of the order.
    _agents = team ? team->Agents() : Quillon::AgentList();
    // Walks backwards so that erasing does not upset the walk: erase returns the position after
    // the removed one, and the next decrement lands on the element before it. With A, B, C and B
    // dead, the walk visits C, B, A and leaves A, C.
    for (auto member = _agents.end(); member != _agents.begin();) {
        --member;
        const Ref<HealthModule> health = (*member)->GetModule<HealthModule>();
        if (!health || !health->IsAlive()) {
            member = _agents.erase(member);
            continue;
        }
        const Signal<HealthModule&>::Listener listener = {this, &OrderCombatAidCleanseCountWatcher::OnAgentDying};
        // A soldier may still carry the listener from an earlier INIT; the test keeps it single.
        if (!health->dying.HasCallback(listener)) {
            health->dying.Bind(listener);
        }
    }
}

void OrderCombatAidCleanseCountWatcher::BindModules()
{
    const Signal<StatModule&, Buff&, bool>::Listener onBuff = {this, &OrderCombatAidCleanseCountWatcher::OnBuffRemoved};
    const Signal<StatusModule&, StatusKind>::Listener onStatus = {this,
                                                                  &OrderCombatAidCleanseCountWatcher::OnStatusRemoved};
    for (const Ref<Quillon::Agent>& member : _agents) {
        if (const Ref<StatModule> stats = member->GetModule<StatModule>();
            stats && !stats->buffRemoved.HasCallback(onBuff)) {
            stats->buffRemoved.Bind(onBuff);
        }
        if (const Ref<StatusModule> statuses = member->GetModule<StatusModule>();
            statuses && !statuses->statusEnded.HasCallback(onStatus)) {
            statuses->statusEnded.Bind(onStatus);
        }
    }
}

void OrderCombatAidCleanseCountWatcher::WriteData()
{
    const Ref<Quillon::Environment> world = _environment.Lock();
    // Walks the counts, not _agents, so a soldier that died during the order is still written if
    // the world finds it by id. A soldier from which nothing was removed has no entry, and its key
    // is left as it was, not set to 0.
    for (const auto& [soldierId, count] : _idToDebuffCount) {
        const Ref<Quillon::Agent> soldier = world ? world->GetAgentById(soldierId) : nullptr;
        const Ref<Quillon::BlackboardModule> blackboard =
            soldier ? soldier->GetModule<Quillon::BlackboardModule>() : nullptr;
        if (blackboard) {
            blackboard->data->Set<float>(_bbKey, static_cast<float>(count));
        }
    }
    // INIT does not reset the counts, so they are cleared here for the next run of the order.
    _idToDebuffCount.Clear();
}

void OrderCombatAidCleanseCountWatcher::UnbindAgentsLeft()
{
    // Covers only the members still listed: OnAgentDying has already unhooked the others from this
    // signal.
    for (const Ref<Quillon::Agent>& member : _agents) {
        if (const Ref<HealthModule> health = member->GetModule<HealthModule>()) {
            health->dying.Unbind({this, &OrderCombatAidCleanseCountWatcher::OnAgentDying});
        }
    }
}

void OrderCombatAidCleanseCountWatcher::UnbindModules()
{
    for (const Ref<Quillon::Agent>& member : _agents) {
        if (const Ref<StatModule> stats = member->GetModule<StatModule>()) {
            stats->buffRemoved.Unbind({this, &OrderCombatAidCleanseCountWatcher::OnBuffRemoved});
        }
        if (const Ref<StatusModule> statuses = member->GetModule<StatusModule>()) {
            statuses->statusEnded.Unbind({this, &OrderCombatAidCleanseCountWatcher::OnStatusRemoved});
        }
    }
}

void OrderCombatAidCleanseCountWatcher::ReleaseAgent(Quillon::Agent& agent)
{
    AbstractOrderStateWatcher::ReleaseAgent(agent);
    UnbindModules();
}

void OrderCombatAidCleanseCountWatcher::OnAgentDying(HealthModule& healthModule)
{
    healthModule.dying.Unbind({this, &OrderCombatAidCleanseCountWatcher::OnAgentDying});
    // Its buff and status listeners stay bound: what is cleared from it until the order stops still counts.
    std::erase_if(_agents, [&](const Ref<Quillon::Agent>& member) { return member == healthModule.owner; });
}

void OrderCombatAidCleanseCountWatcher::OnBuffRemoved(StatModule& statModule, Buff& buff, bool endedNaturally)
{
    if (buff.IsDebuff()) {
        Count(statModule);
    }
}

void OrderCombatAidCleanseCountWatcher::OnStatusRemoved(StatusModule& statusModule, StatusKind status)
{
    // Every status kind counts except these two, so a newly added kind counts too unless it is
    // excluded here.
    if (status != StatusKind::INVINCIBLE && status != StatusKind::STEALTH) {
        Count(statusModule);
    }
}

void OrderCombatAidCleanseCountWatcher::Count(const Quillon::AbstractModule& module)
{
    if (const Ref<Quillon::Agent> soldier = module.owner.Lock()) {
        // Buffs and statuses share one total per soldier: two debuffs and one status removed give
        // 3.
        ++_idToDebuffCount.GetOrAdd(soldier->id);
    }
}

void OrderAgainTenacityWatcher::BindTargetModule(Quillon::Agent& supervisor, Quillon::AbstractModule& module)
{
    AbstractOrderMainAgentWatcher::BindTargetModule(supervisor, module);
    static_cast<StatModule&>(module).tenacitySuccess.Bind({this, &OrderAgainTenacityWatcher::OnTenacitySuccess});
}

void OrderAgainTenacityWatcher::UnbindTargetModule(Quillon::Agent& supervisor)
{
    // Unhooked ahead of the base call, while the base can still name the module it watched.
    if (const Ref<Quillon::AbstractModule> module = TargetModuleOf(supervisor.id)) {
        static_cast<StatModule&>(*module).tenacitySuccess.Unbind({this, &OrderAgainTenacityWatcher::OnTenacitySuccess});
    }
    AbstractOrderMainAgentWatcher::UnbindTargetModule(supervisor);
}

void OrderAgainTenacityWatcher::OnTenacitySuccess(StatModule& statModule)
{
    const Ref<Quillon::Agent> mainAgent = statModule.owner.Lock();
    // The signal tells only whose check passed, so the owner is confirmed as the main agent first.
    // Without an archetype module no tag is attempted.
    if (mainAgent && IsMainAgent(mainAgent->id) && mainAgent->GetModule<Quillon::ArchetypeModule>()) {
        AddTag(*mainAgent, TENACITY_SUCCEED_TAG);
    }
}

} // namespace Halberd
