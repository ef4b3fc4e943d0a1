/*
 * Turns health and shield signals into tags on the watched agent, with details on its blackboard
 * in the damage and heal watchers. There, three signals lead to RegisterDamage, which filters by
 * type, records the origin, then starts or extends a sum. The threshold watchers pass health
 * changes to ApplyThreshold, which acts only when the recorded state has to flip; the target
 * variant feeds it the target's health but tags the owner. A shield module that is not there yet
 * is awaited through moduleAdded.
 */
#include "game/battle/watchers/OwnerWatchers.h"

#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "ai/runtime/world/Environment.h"

#include <cmath>

namespace Halberd {

namespace {

/// Only heals.
constexpr int32_t HEAL_MASK = 1 << static_cast<int>(DamageType::HEAL);

} // namespace

void OwnerDamagedWatcher::Initialize(Quillon::Environment& environment, Quillon::Agent& agent)
{
    BindAgent(agent);
    if (!_agentIdToArchetypeModel.Contains(agent.id)) {
        _agentIdToArchetypeModel.Set(agent.id, agent.GetModule<Quillon::ArchetypeModule>().Get());
    }
    _tagName = AccessData<std::string>(_tagNameSymbol);
    if (HasData<int>(_watchedDamageMaskSymbol)) {
        _damageTypeMask = AccessData<int>(_watchedDamageMaskSymbol);
    }
    // Must follow the reading of the mask, since it edits the value just read or, in
    // OwnerHealedWatcher, replaces it.
    ModifyDamageTypeMask();
    if (HasData<std::string>(_blackboardKeySymbol)) {
        _blackboardKey = AccessData<std::string>(_blackboardKeySymbol);
    }
}

void OwnerDamagedWatcher::OnDispose()
{
    HealthWatcher::OnDispose();
    _agentIdToArchetypeModel.Clear();
}

void OwnerDamagedWatcher::BindAgent(Quillon::Agent& agent)
{
    HealthWatcher::BindAgent(agent);
    if (const Ref<ShieldModule> shield = agent.GetModule<ShieldModule>()) {
        BindShield(*shield);
    } else {
        agent.moduleAdded.Bind({this, &OwnerDamagedWatcher::BindModules});
    }
}

void OwnerDamagedWatcher::BindModules(Quillon::Agent& agent, Quillon::AbstractModule& module)
{
    if (auto* health = Cast<HealthModule>(&module)) {
        BindHealth(*health);
    }
    if (auto* shield = Cast<ShieldModule>(&module)) {
        BindShield(*shield);
    }
    // The wait ends only once both modules are present, in whichever order they are added.
    if (CheckAllModuleInitialiazed(agent)) {
        agent.moduleAdded.Unbind({this, &OwnerDamagedWatcher::BindModules});
    }
}

bool OwnerDamagedWatcher::CheckAllModuleInitialiazed(const Quillon::Agent& agent) const
{
    return agent.GetModule<HealthModule>() && agent.GetModule<ShieldModule>();
}

void OwnerDamagedWatcher::ModifyDamageTypeMask()
{
    _damageTypeMask &= ~HEAL_MASK;
}

void OwnerDamagedWatcher::BindShield(ShieldModule& shieldModule)
{
    shieldModule.broken.Bind({this, &OwnerDamagedWatcher::ShieldBrokenHandler});
    shieldModule.shieldChanged.Bind({this, &OwnerDamagedWatcher::ShieldChangedHandler});
}

void OwnerDamagedWatcher::ShieldBrokenHandler(ShieldModule& shield, float value)
{
    const Ref<Quillon::Agent> owner = shield.owner.Lock();
    if (const Ref<HealthModule> health = owner ? owner->GetModule<HealthModule>() : nullptr) {
        // The shield gives only the amount. Type and origin are read from the health module in
        // RegisterDamage, so an owner without one registers nothing.
        RegisterDamage(*health, value);
    }
}

void OwnerDamagedWatcher::ShieldChangedHandler(ShieldModule& shield, float value)
{
    ShieldBrokenHandler(shield, value);
}

void OwnerDamagedWatcher::HealthChangedHandler(HealthModule& healthModule)
{
    RegisterDamage(healthModule, healthModule.LastDamageDelta());
}

void OwnerDamagedWatcher::RegisterDamage(HealthModule& healthModule, float delta)
{
    // The remainder keeps the shift within 32 bits. A type of value 3 is tested against 1 << 3 =
    // 8; a value of 33 would share bit 1 with value 1.
    const int typeBit = static_cast<int>(healthModule.LastDamageType()) % 32;
    if ((_damageTypeMask & (1 << typeBit)) == 0) {
        return;
    }
    const Ref<Quillon::Agent> owner = healthModule.owner.Lock();
    if (!owner) {
        return;
    }
    const Ref<Quillon::BlackboardModule> blackboard = owner->GetModule<Quillon::BlackboardModule>();
    const Ref<Quillon::Environment> world = owner->GetEnvironment().Lock();
    const Ref<Quillon::Agent> origin = world ? world->GetAgentById(healthModule.LastOriginAgentId()) : nullptr;
    // Done before the tag is looked at, so each matching hit with a known origin replaces the set,
    // which holds one agent. When the origin is not found, the former set stays.
    if (origin && blackboard) {
        blackboard->data->Set<Quillon::AgentSet>(_blackboardKey, New<Quillon::AgentSet>(Quillon::AgentList{origin}));
    }
    const Handle<Quillon::ArchetypeModule>* archetypeHandle = _agentIdToArchetypeModel.Find(owner->id);
    const Ref<Quillon::ArchetypeModule> archetype = archetypeHandle ? archetypeHandle->Lock() : nullptr;
    if (!archetype) {
        return;
    }
    // The total taken since the tag was last added.
    const float amount = std::abs(delta);
    // The tag marks a running sum, and nothing in this class takes it off. Deltas of -30 and -12
    // give 30 and then 42; once the tag has been removed, a delta of -5 adds it again and starts
    // over at 5.
    if (archetype->HasTag(_tagName)) {
        if (blackboard) {
            blackboard->data->Set<float>(_deltaDamageKey, amount + blackboard->data->Get<float>(_deltaDamageKey, 0.0f));
        }
        return;
    }
    archetype->AddTag(_tagName);
    if (blackboard) {
        blackboard->data->Set<float>(_deltaDamageKey, amount);
    }
}

void OwnerHealedWatcher::ModifyDamageTypeMask()
{
    // Replaces the mask outright, so a configured "WatchedDamageMask" has no effect on this
    // watcher.
    _damageTypeMask = HEAL_MASK;
}

void OwnerHealthWatcher::Initialize(Quillon::Environment& environment, Quillon::Agent& agent)
{
    // The parameters and the table entry must be in place before the base initializes: BindHealth
    // judges the health at once with these values, and ApplyThreshold ignores an agent without an
    // entry.
    SetParams();
    if (!_agentIdToActive.Contains(agent.id)) {
        _agentIdToActive.Set(agent.id, false);
    }
    HealthWatcher::Initialize(environment, agent);
}

void OwnerHealthWatcher::SetParams()
{
    _tagName = AccessData<std::string>(_tagNameSymbol);
    _triggerAboveThreshold = AccessData<bool>(_triggerAboveThresholdSymbol);
    _healthRatioThreshold = AccessData<float>(_healthRatioThresholdSymbol);
}

void OwnerHealthWatcher::OnDispose()
{
    HealthWatcher::OnDispose();
    _agentIdToActive.Clear();
}

void OwnerHealthWatcher::BindHealth(HealthModule& healthModule)
{
    HealthWatcher::BindHealth(healthModule);
    // A threshold already passed when the module is bound would otherwise go unnoticed until the
    // next health change.
    HealthChangedHandler(healthModule);
}

void OwnerHealthWatcher::HealthChangedHandler(HealthModule& healthModule)
{
    if (const Ref<Quillon::Agent> owner = healthModule.owner.Lock()) {
        ApplyThreshold(healthModule, *owner);
    }
}

void OwnerHealthWatcher::ApplyThreshold(const HealthModule& healthModule, Quillon::Agent& owner)
{
    const bool* isActive = _agentIdToActive.Find(owner.id);
    if (!isActive) {
        return;
    }
    // With a threshold of 0.5 and _triggerAboveThreshold false, a ratio of 0.4 adds the tag, 0.5
    // leaves it and 0.6 removes it. The recorded flag keeps a further drop to 0.3 from adding it a
    // second time.
    const float ratio = healthModule.HealthRatio();
    if (ratio > _healthRatioThreshold) {
        if (_triggerAboveThreshold && !*isActive) {
            AddTag(owner);
        } else if (!_triggerAboveThreshold && *isActive) {
            RemoveTag(owner);
        }
    } else if (ratio < _healthRatioThreshold) {
        if (!_triggerAboveThreshold && !*isActive) {
            AddTag(owner);
        } else if (_triggerAboveThreshold && *isActive) {
            RemoveTag(owner);
        }
    }
}

void OwnerHealthWatcher::AddTag(Quillon::Agent& agent)
{
    // The flag is set before the tag, so a health change raised while the tag is being added
    // already finds it on. ApplyThreshold consults this flag, not the tag itself.
    _agentIdToActive.Set(agent.id, true);
    HealthWatcher::AddTag(agent, _tagName);
}

void OwnerHealthWatcher::RemoveTag(Quillon::Agent& agent)
{
    _agentIdToActive.Set(agent.id, false);
    HealthWatcher::RemoveTag(agent, _tagName);
}

void TargetHealthWatcher::BindAgent(Quillon::Agent& agent)
{
    // The base version is not called, so this method does not hook the owner's own health; the
    // helper signals for the target instead.
    const auto helper = New<TargetModuleWatcherHelper<HealthModule>>(agent);
    _agentIdToTargetModuleWatcherHelper.Set(agent.id, helper);
    helper->moduleDataChanged.Bind({this, &TargetHealthWatcher::ModuleDataChangedHandler});
}

void TargetHealthWatcher::ModuleDataChangedHandler(Quillon::AbstractModule& module, Quillon::Agent& agent)
{
    if (const auto* health = Cast<HealthModule>(&module)) {
        ApplyThreshold(*health, agent);
    }
}

void TargetHealthWatcher::ReleaseAgent(Quillon::Agent& agent)
{
    OwnerHealthWatcher::ReleaseAgent(agent);
    if (const Ref<TargetModuleWatcherHelper<HealthModule>>* helper =
            _agentIdToTargetModuleWatcherHelper.Find(agent.id)) {
        (*helper)->Dispose();
    }
}

void TargetHealthWatcher::OnDispose()
{
    OwnerHealthWatcher::OnDispose();
    for (const auto& [agentId, helper] : _agentIdToTargetModuleWatcherHelper) {
        // Clearing the table would only drop the references, so each helper is disposed explicitly
        // first.
        helper->Dispose();
    }
    _agentIdToTargetModuleWatcherHelper.Clear();
}

void OwnerShieldWatcher::Initialize(Quillon::Environment& environment, Quillon::Agent& agent)
{
    _tagName = AccessData<std::string>(_tagNameSymbol);
    if (const Ref<ShieldModule> shield = agent.GetModule<ShieldModule>()) {
        shield->shieldAdded.Bind({this, &OwnerShieldWatcher::ShieldAddedHandler});
    } else {
        agent.moduleAdded.Bind({this, &OwnerShieldWatcher::ModuleAddedHandler});
    }
}

void OwnerShieldWatcher::ReleaseAgent(Quillon::Agent& agent)
{
    agent.moduleAdded.Unbind({this, &OwnerShieldWatcher::ModuleAddedHandler});
}

void OwnerShieldWatcher::ModuleAddedHandler(Quillon::Agent& agent, Quillon::AbstractModule& module)
{
    auto* shield = Cast<ShieldModule>(&module);
    if (!shield) {
        return;
    }
    // One shield module is enough: the wait ends here and the module's own signal takes over.
    agent.moduleAdded.Unbind({this, &OwnerShieldWatcher::ModuleAddedHandler});
    shield->shieldAdded.Bind({this, &OwnerShieldWatcher::ShieldAddedHandler});
}

void OwnerShieldWatcher::ShieldAddedHandler(ShieldModule& shieldModule, Shield& shield)
{
    if (const Ref<Quillon::Agent> owner = shieldModule.owner.Lock()) {
        // Nothing in this class takes the tag off again when the shield is gone.
        AddTag(*owner, _tagName);
    }
}

} // namespace Halberd
