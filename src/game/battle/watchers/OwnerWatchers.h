#pragma once

#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/ShieldModule.h"
#include "game/battle/watchers/HealthWatcher.h"
#include "game/battle/watchers/TargetModuleWatcherHelper.h"

#include <cstdint>

// The watchers of what happens to the agent that lists them: the damage and heals it takes, its health against a
// threshold (or its target's), and the shields it gets.

namespace Halberd {

/// Tags the owner with "TagName" when it takes damage of a type of "WatchedDamageMask" (a bit per DamageType, heals
/// never count), and keeps on its blackboard the latest attacker, as a set under "BlackboardKey", and the damage
/// taken since the tag was added under "DeltaDamage". What the shields absorb counts too.
class OwnerDamagedWatcher : public HealthWatcher
{
    DECLARE_TYPE(OwnerDamagedWatcher, HealthWatcher);

public:
    void Initialize(Quillon::Environment& environment, Quillon::Agent& agent) override;

protected:
    void OnDispose() override;
    void BindAgent(Quillon::Agent& agent) override;
    void BindModules(Quillon::Agent& agent, Quillon::AbstractModule& module) override;
    bool CheckAllModuleInitialiazed(const Quillon::Agent& agent) const override;
    void HealthChangedHandler(HealthModule& healthModule) override;

    virtual void ModifyDamageTypeMask();

    const Quillon::Symbol _blackboardKeySymbol = DeclareParameter("BlackboardKey");
    const Quillon::Symbol _watchedDamageMaskSymbol = DeclareParameter("WatchedDamageMask");
    const Quillon::Symbol _tagNameSymbol = DeclareParameter("TagName");

    std::string _tagName;
    std::string _blackboardKey = "SoldierAttackers";
    std::string _deltaDamageKey = "DeltaDamage";
    int32_t _damageTypeMask = 0x7FFFFFFF;

private:
    void BindShield(ShieldModule& shieldModule);
    void ShieldBrokenHandler(ShieldModule& shield, float value);
    void ShieldChangedHandler(ShieldModule& shield, float value);

    /// The type tested is the health module's latest, also for what a shield absorbed.
    void RegisterDamage(HealthModule& healthModule, float delta);

    Quillon::AgentTable<Handle<Quillon::ArchetypeModule>> _agentIdToArchetypeModel;
};

/// As OwnerDamagedWatcher, for the heals that the owner receives: the healer is the "attacker", and "DeltaDamage"
/// sums the heals.
class OwnerHealedWatcher final : public OwnerDamagedWatcher
{
    DECLARE_TYPE(OwnerHealedWatcher, OwnerDamagedWatcher);

protected:
    void ModifyDamageTypeMask() override;
};

/// Tags the owner with "TagName" while its health ratio lies strictly above "HealthRatioThreshold" (with
/// "TriggerAboveThreshold") or strictly below it (without), and removes the tag once it lies strictly on the other
/// side. A ratio equal to the threshold changes nothing.
class OwnerHealthWatcher : public HealthWatcher
{
    DECLARE_TYPE(OwnerHealthWatcher, HealthWatcher);

public:
    void Initialize(Quillon::Environment& environment, Quillon::Agent& agent) override;

protected:
    void OnDispose() override;

    /// Also judges the health at once.
    void BindHealth(HealthModule& healthModule) override;
    void HealthChangedHandler(HealthModule& healthModule) override;

    virtual void SetParams();

    /// The threshold rule, on that health, for the owner's tag.
    void ApplyThreshold(const HealthModule& healthModule, Quillon::Agent& owner);

    void AddTag(Quillon::Agent& agent);
    void RemoveTag(Quillon::Agent& agent);

    const Quillon::Symbol _tagNameSymbol = DeclareParameter("TagName");
    const Quillon::Symbol _triggerAboveThresholdSymbol = DeclareParameter("TriggerAboveThreshold");
    const Quillon::Symbol _healthRatioThresholdSymbol = DeclareParameter("HealthRatioThreshold");

    std::string _tagName;
    bool _triggerAboveThreshold = false;
    float _healthRatioThreshold = 0;

    /// Whether the tag is on, by owner.
    Quillon::AgentTable<bool> _agentIdToActive;
};

/// As OwnerHealthWatcher, on the health of the owner's current target. Losing the target leaves the tag as it is.
class TargetHealthWatcher final : public OwnerHealthWatcher
{
    DECLARE_TYPE(TargetHealthWatcher, OwnerHealthWatcher);

public:
    void ReleaseAgent(Quillon::Agent& agent) override;

protected:
    void BindAgent(Quillon::Agent& agent) override;
    void OnDispose() override;

private:
    void ModuleDataChangedHandler(Quillon::AbstractModule& module, Quillon::Agent& agent);

    Quillon::AgentTable<Ref<TargetModuleWatcherHelper<HealthModule>>> _agentIdToTargetModuleWatcherHelper;
};

/// Tags the owner with "TagName" whenever it gets a shield.
class OwnerShieldWatcher final : public Quillon::AbstractArchetypePropertyWatcher
{
    DECLARE_TYPE(OwnerShieldWatcher, Quillon::AbstractArchetypePropertyWatcher);

public:
    void Initialize(Quillon::Environment& environment, Quillon::Agent& agent) override;

    /// The shield listener stays bound.
    void ReleaseAgent(Quillon::Agent& agent) override;

private:
    void ModuleAddedHandler(Quillon::Agent& agent, Quillon::AbstractModule& module);
    void ShieldAddedHandler(ShieldModule& shieldModule, Shield& shield);

    const Quillon::Symbol _tagNameSymbol = DeclareParameter("TagName");
    std::string _tagName;
};

} // namespace Halberd
