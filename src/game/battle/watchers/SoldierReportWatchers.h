#pragma once

#include "game/battle/modules/TargetModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/battle/watchers/HealthWatchers.h"

// All-soldier watchers that tell a watching agent what it did to others, or what others did: the damage it dealt,
// and the soldiers that were healed, reloaded or turned their aim on it.

namespace Halberd {

/// Tags a watching agent that damaged a soldier it watches (itself or through an agent it deployed), and sums on its
/// blackboard the damage under "DamageKey" and the soldiers it hit under "TargetsKey", since the tag was added.
/// "WatchAbilityDamage" narrows the damage to ability (true) or weapon (false) hits; "WatchCCStatus" to soldiers
/// under a crowd control.
class OwnerDamageWatcher final : public AbstractAllSoldierWatcher<HealthModule>
{
    DECLARE_TYPE(OwnerDamageWatcher, AbstractAllSoldierWatcher<HealthModule>);

private:
    void SetParams() override;
    void BindSignals(HealthModule& module) override;
    void UnbindSignals(HealthModule& module) override;

    void Apply(HealthModule& healthModule);
    bool IsWatchedDamageType(DamageType type) const;
    void RegisterDamage(Quillon::Agent& originAgent, Quillon::Agent& targetAgent, float delta);

    const Quillon::Symbol _targetsKeySymbol = DeclareParameter("TargetsKey");
    const Quillon::Symbol _damageKeySymbol = DeclareParameter("DamageKey");
    const Quillon::Symbol _watchCCStatusSymbol = DeclareParameter("WatchCCStatus");
    const Quillon::Symbol _watchAbilityDamageSymbol = DeclareParameter("WatchAbilityDamage");

    std::string _targetsKey = "Targets";
    std::string _damageKey = "Damage";
    bool _watchCCStatus = false;

    /// TRUE_DAMAGE stands for every type.
    DamageType _damageType = DamageType::TRUE_DAMAGE;
};

/// Reports a soldier that was healed.
class SoldierHealedWatcher final : public AbstractAllSoldierHealthBlackboardWatcher
{
    DECLARE_TYPE(SoldierHealedWatcher, AbstractAllSoldierHealthBlackboardWatcher);

public:
    static constexpr char KEY[] = "SoldiersHealed";

private:
    void SetParams() override;
    void HealthChangedHandler(HealthModule& module) override;
};

/// Reports a soldier whose magazine was refilled.
class ReloadWatcher final : public AbstractAllSoldierBlackboardWatcher<WeaponModule>
{
    DECLARE_TYPE(ReloadWatcher, AbstractAllSoldierBlackboardWatcher<WeaponModule>);

public:
    static constexpr char KEY[] = "AgentSetReload";

private:
    void SetParams() override;
    void BindSignals(WeaponModule& module) override;
    void UnbindSignals(WeaponModule& module) override;
    void AmmoRefilled(WeaponModule& weaponModule);
};

/// Reports to a watching agent the enemies that take it as their new target. The scope is always the enemies,
/// without the watching agent itself.
class TargetedWatcher final : public AbstractAllSoldierBlackboardWatcher<TargetModule>
{
    DECLARE_TYPE(TargetedWatcher, AbstractAllSoldierBlackboardWatcher<TargetModule>);

public:
    static constexpr char KEY[] = "TargetingSoldiers";

private:
    void SetParams() override;
    void BindSignals(TargetModule& module) override;
    void UnbindSignals(TargetModule& module) override;
    bool CheckAdditionalRelationship(TargetModule& module, Quillon::AgentId watchingAgentId) override;
    void TargetAgentChangedHandler(TargetModule& targetModule);
};

} // namespace Halberd
