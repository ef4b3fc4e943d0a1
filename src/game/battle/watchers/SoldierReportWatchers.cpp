/*
 * Signals from a soldier's health, weapon and target modules are turned here into marks on the
 * agents that watch that soldier. Each watcher reads its settings in SetParams, hooks one handler
 * onto a module's signal in BindSignals and takes the same handler off in UnbindSignals.
 * OwnerDamageWatcher works backwards from the soldier that was hurt to the agent behind the hit,
 * then keeps a running tally on that agent's blackboard, with its tag as the sign that a tally is
 * open. The other watchers only choose a key and a filter, and hand the module to the inherited
 * Apply.
 */
#include "game/battle/watchers/SoldierReportWatchers.h"

#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/world/Environment.h"
#include "base/containers/Lists.h"
#include "game/battle/modules/FamilyModule.h"
#include "game/battle/modules/StatusModule.h"

#include <cmath>

namespace Halberd {

void OwnerDamageWatcher::SetParams()
{
    AbstractAllSoldierWatcher::SetParams();
    _watchCCStatus = HasData<bool>(_watchCCStatusSymbol) && AccessData<bool>(_watchCCStatusSymbol);
    // Set anew on each call, so that a missing "WatchAbilityDamage" means every type. Absent is
    // thus a third case, not the same as false, which narrows the watch to weapon hits.
    _damageType = DamageType::TRUE_DAMAGE;
    if (HasData<bool>(_watchAbilityDamageSymbol)) {
        _damageType = AccessData<bool>(_watchAbilityDamageSymbol) ? DamageType::ABILITY : DamageType::NORMAL;
    }
    if (HasData<std::string>(_targetsKeySymbol)) {
        _targetsKey = AccessData<std::string>(_targetsKeySymbol);
    }
    if (HasData<std::string>(_damageKeySymbol)) {
        _damageKey = AccessData<std::string>(_damageKeySymbol);
    }
}

void OwnerDamageWatcher::BindSignals(HealthModule& module)
{
    const Signal<HealthModule&>::Listener listener{this, &OwnerDamageWatcher::Apply};
    // A repeated call for the same module must leave a single listener, since RegisterDamage sums
    // on every call and a second listener would count one hit twice.
    if (!module.healthChanged.HasCallback(listener)) {
        module.healthChanged.Bind(listener);
    }
}

void OwnerDamageWatcher::UnbindSignals(HealthModule& module)
{
    module.healthChanged.Unbind({this, &OwnerDamageWatcher::Apply});
}

bool OwnerDamageWatcher::IsWatchedDamageType(DamageType type) const
{
    // A critical hit belongs with its plain type: a watch on ABILITY accepts ABILITY_CRITICAL but
    // not NORMAL_CRITICAL. TRUE_DAMAGE falls to the default branch, which accepts everything.
    switch (_damageType) {
    case DamageType::NORMAL:
        return type == DamageType::NORMAL || type == DamageType::NORMAL_CRITICAL;
    case DamageType::ABILITY:
        return type == DamageType::ABILITY || type == DamageType::ABILITY_CRITICAL;
    default:
        return true;
    }
}

void OwnerDamageWatcher::Apply(HealthModule& healthModule)
{
    const float delta = healthModule.LastDamageDelta();
    // Damage is a negative delta: -25 goes on, while a heal of 10 or a change of 0 stops here.
    if (delta >= 0 || !IsWatchedDamageType(healthModule.LastDamageType())) {
        return;
    }
    const Ref<Quillon::Agent> damaged = healthModule.owner.Lock();
    // The world is reached through the damaged agent, because the module knows the origin only by
    // its id. A damaged agent or world that is gone gives null, which carries through to the
    // origin check below.
    const Ref<Quillon::Environment> world = damaged ? damaged->GetEnvironment().Lock() : nullptr;
    Ref<Quillon::Agent> origin = world ? world->GetAgentById(healthModule.LastOriginAgentId()) : nullptr;
    if (!origin) {
        return;
    }
    // What a deployed agent does is its deployer's.
    if (const Ref<FamilyModule> family = origin->GetModule<FamilyModule>(); family && family->HasParent()) {
        origin = family->Parent().Lock();
    }
    // The deployer may itself be gone, so the origin is tested again after the step to the parent.
    // The watcher's own lookup then gets the deployer's id, not that of the agent it deployed.
    if (!origin || !GetAgentById(origin->id)) {
        return;
    }
    // The crowd control is looked for on the soldier that was hit, at the moment of the signal,
    // and a soldier without a StatusModule counts as free of it.
    if (_watchCCStatus) {
        const Ref<StatusModule> statuses = damaged->GetModule<StatusModule>();
        if (!statuses || !statuses->IsCrowdControlled()) {
            return;
        }
    }
    // The tally comes before AddTag: RegisterDamage takes a missing tag as the start of a new
    // tally, and with the tag already on it would add to the values of an earlier one.
    RegisterDamage(*origin, *damaged, delta);
    AddTag(*origin, _tagName);
}

void OwnerDamageWatcher::RegisterDamage(Quillon::Agent& originAgent, Quillon::Agent& targetAgent, float delta)
{
    if (delta > 0) {
        return;
    }
    const Ref<Quillon::BlackboardModule> blackboard = originAgent.GetModule<Quillon::BlackboardModule>();
    const Ref<Quillon::ArchetypeModule> archetype = originAgent.GetModule<Quillon::ArchetypeModule>();
    if (!archetype || !blackboard) {
        return;
    }
    Quillon::DataContainer& data = *blackboard->data;
    const float amount = std::abs(delta);
    const Ref<Quillon::Agent> target(&targetAgent);
    // Without the tag, old values are overwritten rather than added to. Hits of -30 on A, -20 on B
    // and -10 on A give 30 with {A}, then 50 with {A, B}, then 60 with the set unchanged.
    if (!archetype->HasTag(_tagName)) {
        archetype->AddTag(_tagName);
        data.Set<float>(_damageKey, amount);
        data.Set<Quillon::AgentSet>(_targetsKey, New<Quillon::AgentSet>(Quillon::AgentList{target}));
        return;
    }
    // The sum is written before the search for duplicates, because another hit on a known target
    // still adds damage even though the set stays as it is.
    data.Set<float>(_damageKey, amount + data.Get<float>(_damageKey, 0.0f));
    // A tag put on by someone else comes without a set: the set starts with this target.
    const Ref<Quillon::AgentSet> targets = data.Get<Quillon::AgentSet>(_targetsKey);
    Quillon::AgentList members = targets ? targets->Agents() : Quillon::AgentList();
    if (Contains(members, target)) {
        return;
    }
    members.push_back(target);
    data.Set<Quillon::AgentSet>(_targetsKey, New<Quillon::AgentSet>(std::move(members)));
}

void SoldierHealedWatcher::SetParams()
{
    // The key is in place before the base's SetParams runs, so it serves as the starting value for
    // whatever the base does with it.
    _blackboardKey = KEY;
    AbstractAllSoldierHealthBlackboardWatcher::SetParams();
}

void SoldierHealedWatcher::HealthChangedHandler(HealthModule& module)
{
    // The mirror of the damage test in OwnerDamageWatcher: only a positive delta is a heal, and a
    // change of 0 is neither.
    if (module.LastDamageDelta() > 0) {
        Apply(module);
    }
}

void ReloadWatcher::SetParams()
{
    _blackboardKey = KEY;
    AbstractAllSoldierBlackboardWatcher::SetParams();
}

void ReloadWatcher::BindSignals(WeaponModule& module)
{
    const Signal<WeaponModule&>::Listener listener{this, &ReloadWatcher::AmmoRefilled};
    if (!module.ammoRefilled.HasCallback(listener)) {
        module.ammoRefilled.Bind(listener);
    }
}

void ReloadWatcher::UnbindSignals(WeaponModule& module)
{
    module.ammoRefilled.Unbind({this, &ReloadWatcher::AmmoRefilled});
}

void ReloadWatcher::AmmoRefilled(WeaponModule& weaponModule)
{
    Apply(weaponModule);
}

void TargetedWatcher::SetParams()
{
    _blackboardKey = KEY;
    AbstractAllSoldierBlackboardWatcher::SetParams();
    // Both scopes are written after the base's SetParams, unlike the key, so that nothing the base
    // sets there can widen them.
    _agentsTargeted = TeamScopeEnum::ENEMY;
    _ownerTargeted = OwnerScopeEnum::EXCLUDE_OWNER;
}

void TargetedWatcher::BindSignals(TargetModule& module)
{
    const Signal<TargetModule&>::Listener listener{this, &TargetedWatcher::TargetAgentChangedHandler};
    if (!module.targetAgentChanged.HasCallback(listener)) {
        module.targetAgentChanged.Bind(listener);
    }
}

void TargetedWatcher::UnbindSignals(TargetModule& module)
{
    module.targetAgentChanged.Unbind({this, &TargetedWatcher::TargetAgentChangedHandler});
}

bool TargetedWatcher::CheckAdditionalRelationship(TargetModule& module, Quillon::AgentId watchingAgentId)
{
    // Of the watching agents, only the one aimed at matches: with a target of id 7, agent 7 gets
    // true and agent 9 false. A soldier that drops its target matches nobody.
    const Quillon::Agent* target = module.TargetAgent().Get();
    return target && target->id == watchingAgentId;
}

void TargetedWatcher::TargetAgentChangedHandler(TargetModule& targetModule)
{
    Apply(targetModule);
}

} // namespace Halberd
