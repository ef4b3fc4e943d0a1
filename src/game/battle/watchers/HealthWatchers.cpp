/*
 * Turns health, death and shield signals of watched soldiers into tags on the watching agents or
 * into blackboard reports. The classes share one pattern: SetParams reads the parameters,
 * BindSignals attaches a handler to a soldier's module, and UnbindSignals must detach the same
 * listeners. Tagging watchers look up who watches the soldier and call AddTag, while reporting
 * ones pass the module to Apply. AllHealthWatcher and HealthToStatWatcher also keep a set of
 * soldier ids per watching agent, which OnDispose clears.
 */
#include "game/battle/watchers/HealthWatchers.h"

#include "ai/runtime/world/Environment.h"
#include "base/containers/Lists.h"
#include "base/log/Console.h"
#include "game/battle/modules/StatModule.h"

#include <algorithm>

namespace Halberd {

void AbstractAllSoldierHealthBlackboardWatcher::BindSignals(HealthModule& module)
{
    // The pointer names a pure virtual method, so a call through it reaches the subclass's own
    // HealthChangedHandler.
    module.healthChanged.Bind({this, &AbstractAllSoldierHealthBlackboardWatcher::HealthChangedHandler});
}

void AbstractAllSoldierHealthBlackboardWatcher::UnbindSignals(HealthModule& module)
{
    module.healthChanged.Unbind({this, &AbstractAllSoldierHealthBlackboardWatcher::HealthChangedHandler});
}

void AllHealthWatcher::Initialize(Quillon::Environment& environment, Quillon::Agent& agent)
{
    // The set must exist before the base class starts binding: BindSignals evaluates a soldier at
    // once, and OnHealthChanged skips a watching agent that has no set. An agent initialised again
    // keeps its set and flag, so they still match the tag it was given.
    if (!_agentIdToAgentList.Contains(agent.id)) {
        _agentIdToAgentList.Set(agent.id, {});
        _agentIdToActive.Set(agent.id, false);
    }
    AbstractAllSoldierWatcher::Initialize(environment, agent);
}

void AllHealthWatcher::OnDispose()
{
    AbstractAllSoldierWatcher::OnDispose();
    _agentIdToAgentList.Clear();
    _agentIdToActive.Clear();
}

void AllHealthWatcher::SetParams()
{
    AbstractAllSoldierWatcher::SetParams();
    _agentCountThreshold = AccessData<int>(_agentCountTresholdSymbol);
    _triggerAboveThreshold = AccessData<bool>(_triggerAboveThresholdSymbol);
    _healthRatioThreshold = AccessData<float>(_healthRatioThresholdSymbol);
}

void AllHealthWatcher::BindSignals(HealthModule& module)
{
    const Signal<HealthModule&>::Listener listener{this, &AllHealthWatcher::OnHealthChanged};
    // A soldier already bound is left alone, as a second binding would run the handler twice for
    // each signal.
    if (module.healthChanged.HasCallback(listener)) {
        return;
    }
    module.healthChanged.Bind(listener);
    // The change that brings a soldier to 0 hit points comes before its death: the death takes it out of the count.
    module.dying.Bind(listener);
    module.killed.Bind(listener);
    // Evaluates the soldier right away, because it may already be past the threshold and might not
    // change for a long time.
    OnHealthChanged(module);
}

void AllHealthWatcher::UnbindSignals(HealthModule& module)
{
    const Signal<HealthModule&>::Listener listener{this, &AllHealthWatcher::OnHealthChanged};
    module.healthChanged.Unbind(listener);
    module.dying.Unbind(listener);
    module.killed.Unbind(listener);
}

void AllHealthWatcher::OnHealthChanged(HealthModule& module)
{
    const Ref<Quillon::Agent> soldier = module.owner.Lock();
    if (!soldier) {
        return;
    }
    const float ratio = module.HealthRatio();
    // A soldier that is not alive is never counted, even one killed from the other side of the threshold.
    const bool isPast =
        module.IsAlive() && (_triggerAboveThreshold ? ratio > _healthRatioThreshold : ratio < _healthRatioThreshold);
    // A living soldier exactly at the threshold is on neither side, so its membership stays as it
    // was. With a threshold of 0.5 and the trigger below it, 0.4 adds the soldier, 0.5 then keeps
    // it and 0.6 removes it.
    const bool isOnOtherSide =
        !module.IsAlive() || (_triggerAboveThreshold ? ratio < _healthRatioThreshold : ratio > _healthRatioThreshold);
    for (const Ref<Quillon::Agent>& watchingAgent : WatchingAgents()) {
        OrderedSet<Quillon::AgentId>* counted = _agentIdToAgentList.Find(watchingAgent->id);
        if (!counted) {
            continue;
        }
        // Add and Remove tell whether the set really changed, so repeated hits on a counted
        // soldier do not lead to another threshold check.
        const bool changed = isPast ? counted->Add(soldier->id) : isOnOtherSide && counted->Remove(soldier->id);
        if (changed) {
            CheckAgentCountThreshold(*watchingAgent, *counted);
        }
    }
}

// The flag remembers whether the tag was given, so AddTag and RemoveTag run only on a crossing.
// With a threshold of 2, going from 1 to 2 soldiers adds the tag, 3 changes nothing, and falling
// back to 1 removes it.
void AllHealthWatcher::CheckAgentCountThreshold(Quillon::Agent& watchingAgent,
                                                const OrderedSet<Quillon::AgentId>& counted)
{
    bool& isActive = _agentIdToActive.GetOrAdd(watchingAgent.id);
    if (counted.Size() >= _agentCountThreshold && !isActive) {
        isActive = true;
        AddTag(watchingAgent, _tagName);
    } else if (counted.Size() < _agentCountThreshold && isActive) {
        isActive = false;
        RemoveTag(watchingAgent, _tagName);
    }
}

void HealthToStatWatcher::OnDispose()
{
    AbstractAllSoldierWatcher::OnDispose();
    _watchingAgentIdToOccurrence.Clear();
}

void HealthToStatWatcher::SetParams()
{
    AbstractAllSoldierWatcher::SetParams();
    _isInferior = AccessData<bool>(_isInferiorSymbol);
    _statId = AccessData<int>(_statIdSymbol);
    // A missing share means the whole stat, and a given one is held between 0 and 1, so 1.5 counts
    // as 1. A missing occurrence means that one soldier is enough.
    _percentage = HasData<float>(_percentageSymbol) ? std::clamp(AccessData<float>(_percentageSymbol), 0.0f, 1.0f) : 1;
    _occurrence = HasData<int>(_occurrenceSymbol) ? AccessData<int>(_occurrenceSymbol) : 1;
}

void HealthToStatWatcher::BindSignals(HealthModule& module)
{
    // Nothing is evaluated here: a soldier first counts when its health next changes.
    module.healthChanged.Bind({this, &HealthToStatWatcher::OnHealthChanged});
    const Ref<Quillon::Agent> soldier = module.owner.Lock();
    if (!soldier) {
        return;
    }
    for (const Quillon::AgentId watchingId : WatchingAgentsOf(soldier->id)) {
        _watchingAgentIdToOccurrence.Set(watchingId, {});
    }
}

void HealthToStatWatcher::UnbindSignals(HealthModule& module)
{
    module.healthChanged.Unbind({this, &HealthToStatWatcher::OnHealthChanged});
    const Ref<Quillon::Agent> soldier = module.owner.Lock();
    if (!soldier) {
        return;
    }
    for (const Quillon::AgentId watchingId : WatchingAgentsOf(soldier->id)) {
        // A soldier no longer followed must not count towards the occurrence; a tag already given
        // is not touched.
        if (OrderedSet<Quillon::AgentId>* occurrences = _watchingAgentIdToOccurrence.Find(watchingId)) {
            occurrences->Remove(soldier->id);
        }
    }
}

void HealthToStatWatcher::OnHealthChanged(HealthModule& module)
{
    const Ref<Quillon::Agent> soldier = module.owner.Lock();
    if (!soldier) {
        return;
    }
    for (const Quillon::AgentId watchingId : WatchingAgentsOf(soldier->id)) {
        const Ref<Quillon::Agent> watchingAgent = GetAgentById(watchingId);
        const Ref<StatModule> stats = watchingAgent ? watchingAgent->GetModule<StatModule>() : nullptr;
        if (!stats) {
            continue;
        }
        // The stat is read afresh on each health change, so a changed stat takes effect at the
        // next one. A stat of 200 with a share of 0.25 gives 50: with _isInferior a soldier at 49
        // counts and one at 50 does not, otherwise 50 counts.
        const float value = stats->Stat()[_statId] * _percentage;
        const bool holds = _isInferior ? module.Health() < value : module.Health() >= value;
        OrderedSet<Quillon::AgentId>& occurrences = _watchingAgentIdToOccurrence.GetOrAdd(watchingId);
        if (!holds) {
            occurrences.Remove(soldier->id);
            continue;
        }
        occurrences.Add(soldier->id);
        // Tested on each change that holds, not just when the set grows, so a tag that the trees
        // removed can come back with the next hit.
        if (occurrences.Size() >= _occurrence) {
            AddTag(*watchingAgent, _tagName);
        }
    }
}

void AgentSetHealthOnceWatcher::SetParams()
{
    _blackboardKey = KEY;
    AbstractAllSoldierHealthBlackboardWatcher::SetParams();
    _healthRatioThreshold = AccessData<float>(_healthRatioThresholdSymbol);
}

void AgentSetHealthOnceWatcher::HealthChangedHandler(HealthModule& module)
{
    const float delta = module.LastDamageDelta();
    if (delta >= 0) {
        return;
    }
    // The delta is negative for damage, so subtracting it restores the health before the hit. At
    // 40 of 100 after a delta of -20, the ratio went from 0.6 to 0.4, which crosses a threshold of
    // 0.5. Further hits below it report nothing, but a soldier healed above it can be reported
    // again.
    const float ratioBefore = (module.Health() - delta) / module.MaxHealth();
    if (module.HealthRatio() <= _healthRatioThreshold && ratioBefore > _healthRatioThreshold) {
        Apply(module);
    }
}

void CriticalDamageWatcher::BindSignals(HealthModule& module)
{
    module.healthChanged.Bind({this, &CriticalDamageWatcher::OnHealthChanged});
}

void CriticalDamageWatcher::UnbindSignals(HealthModule& module)
{
    module.healthChanged.Unbind({this, &CriticalDamageWatcher::OnHealthChanged});
}

void CriticalDamageWatcher::OnHealthChanged(HealthModule& module)
{
    const Ref<Quillon::Agent> soldier = module.owner.Lock();
    if (!soldier || module.LastDamageType() != DamageType::NORMAL_CRITICAL) {
        return;
    }
    const Quillon::AgentId attackerId = module.LastOriginAgentId();
    // Only the attacker can earn the tag, and only if it is among this soldier's watching agents;
    // the other watchers get nothing.
    if (!Contains(WatchingAgentsOf(soldier->id), attackerId)) {
        return;
    }
    const Ref<Quillon::Agent> attacker = GetAgentById(attackerId);
    if (!attacker) {
        Console::Warning("Last Origin Agent shoudn't be null");
        return;
    }
    AddTag(*attacker, _tagName);
}

void KillWatcher::BindSignals(HealthModule& module)
{
    module.killed.Bind({this, &KillWatcher::OnAgentKilled});
}

void KillWatcher::UnbindSignals(HealthModule& module)
{
    module.killed.Unbind({this, &KillWatcher::OnAgentKilled});
}

void KillWatcher::OnAgentKilled(HealthModule& module)
{
    const Ref<Quillon::Agent> soldier = module.owner.Lock();
    // A kill by an agent that does not watch this soldier ends here without a tag.
    if (!soldier || !Contains(WatchingAgentsOf(soldier->id), module.LastOriginAgentId())) {
        return;
    }
    // The killer may be gone by now.
    if (const Ref<Quillon::Agent> killer = GetAgentById(module.LastOriginAgentId())) {
        AddTag(*killer, _tagName);
    }
}

void AllShieldWatcher::SetParams()
{
    _blackboardKey = KEY;
    AbstractAllSoldierBlackboardWatcher::SetParams();
}

void AllShieldWatcher::BindSignals(ShieldModule& module)
{
    module.shieldAdded.Bind({this, &AllShieldWatcher::OnShieldAdded});
}

void AllShieldWatcher::UnbindSignals(ShieldModule& module)
{
    module.shieldAdded.Unbind({this, &AllShieldWatcher::OnShieldAdded});
}

void AllShieldWatcher::OnShieldAdded(ShieldModule& module, Shield& shield)
{
    // Apply gets only the module, so each added shield makes the same report, whatever shield it
    // is.
    Apply(module);
}

} // namespace Halberd
