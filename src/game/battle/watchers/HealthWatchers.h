#pragma once

#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/ShieldModule.h"
#include "game/battle/watchers/AbstractAllSoldierWatcher.h"

#include <limits>

namespace Halberd {

/// An all-soldier blackboard watcher that follows the soldiers' health changes.
class AbstractAllSoldierHealthBlackboardWatcher : public AbstractAllSoldierBlackboardWatcher<HealthModule>
{
    DECLARE_TYPE(AbstractAllSoldierHealthBlackboardWatcher, AbstractAllSoldierBlackboardWatcher<HealthModule>);

protected:
    virtual void HealthChangedHandler(HealthModule& module) = 0;

    void BindSignals(HealthModule& module) override;
    void UnbindSignals(HealthModule& module) override;
};

/// Tags each watching agent while at least "AgentCountThreshold" living soldiers are past "HealthRatioThreshold":
/// strictly above it with "TriggerAboveThreshold", strictly below it otherwise.
class AllHealthWatcher final : public AbstractAllSoldierWatcher<HealthModule>
{
    DECLARE_TYPE(AllHealthWatcher, AbstractAllSoldierWatcher<HealthModule>);

public:
    void Initialize(Quillon::Environment& environment, Quillon::Agent& agent) override;

private:
    void OnDispose() override;
    void SetParams() override;
    void BindSignals(HealthModule& module) override;
    void UnbindSignals(HealthModule& module) override;
    void OnHealthChanged(HealthModule& module);
    void CheckAgentCountThreshold(Quillon::Agent& watchingAgent, const OrderedSet<Quillon::AgentId>& counted);

    int _agentCountThreshold = 0;
    bool _triggerAboveThreshold = false;
    float _healthRatioThreshold = 0;
    Quillon::AgentTable<OrderedSet<Quillon::AgentId>> _agentIdToAgentList;
    Quillon::AgentTable<bool> _agentIdToActive;
    const Quillon::Symbol _agentCountTresholdSymbol = DeclareParameter("AgentCountThreshold");
    const Quillon::Symbol _triggerAboveThresholdSymbol = DeclareParameter("TriggerAboveThreshold");
    const Quillon::Symbol _healthRatioThresholdSymbol = DeclareParameter("HealthRatioThreshold");
};

/// Tags a watching agent once "Occurrence" soldiers have health below ("IsInferior") or at least a "Percent" share of
/// the agent's own stat "StatId". The tag is left for the trees to remove.
class HealthToStatWatcher final : public AbstractAllSoldierWatcher<HealthModule>
{
    DECLARE_TYPE(HealthToStatWatcher, AbstractAllSoldierWatcher<HealthModule>);

private:
    void OnDispose() override;
    void SetParams() override;
    void BindSignals(HealthModule& module) override;
    void UnbindSignals(HealthModule& module) override;
    void OnHealthChanged(HealthModule& module);

    const Quillon::Symbol _isInferiorSymbol = DeclareParameter("IsInferior");
    const Quillon::Symbol _statIdSymbol = DeclareParameter("StatId");
    const Quillon::Symbol _percentageSymbol = DeclareParameter("Percent");
    const Quillon::Symbol _occurrenceSymbol = DeclareParameter("Occurrence");
    bool _isInferior = false;
    int _statId = std::numeric_limits<int>::min();
    float _percentage = 1;
    int _occurrence = std::numeric_limits<int>::min();
    Quillon::AgentTable<OrderedSet<Quillon::AgentId>> _watchingAgentIdToOccurrence;
};

/// Reports a soldier whose damage took its health ratio from above "HealthRatioThreshold" to at most that.
class AgentSetHealthOnceWatcher final : public AbstractAllSoldierHealthBlackboardWatcher
{
    DECLARE_TYPE(AgentSetHealthOnceWatcher, AbstractAllSoldierHealthBlackboardWatcher);

public:
    static constexpr char KEY[] = "AgentSetHealthOnce";

private:
    void SetParams() override;
    void HealthChangedHandler(HealthModule& module) override;

    const Quillon::Symbol _healthRatioThresholdSymbol = DeclareParameter("HealthRatioThreshold");
    float _healthRatioThreshold = std::numeric_limits<float>::lowest();
};

/// Tags the watching agent that landed a weapon's critical hit on a soldier that it watches.
class CriticalDamageWatcher final : public AbstractAllSoldierWatcher<HealthModule>
{
    DECLARE_TYPE(CriticalDamageWatcher, AbstractAllSoldierWatcher<HealthModule>);

private:
    void BindSignals(HealthModule& module) override;
    void UnbindSignals(HealthModule& module) override;
    void OnHealthChanged(HealthModule& module);
};

/// Tags the watching agent that landed the killing blow on a soldier that it watches.
class KillWatcher final : public AbstractAllSoldierWatcher<HealthModule>
{
    DECLARE_TYPE(KillWatcher, AbstractAllSoldierWatcher<HealthModule>);

private:
    void BindSignals(HealthModule& module) override;
    void UnbindSignals(HealthModule& module) override;
    void OnAgentKilled(HealthModule& module);
};

/// Reports a soldier that received a shield.
class AllShieldWatcher final : public AbstractAllSoldierBlackboardWatcher<ShieldModule>
{
    DECLARE_TYPE(AllShieldWatcher, AbstractAllSoldierBlackboardWatcher<ShieldModule>);

public:
    static constexpr char KEY[] = "ShieldSoldiers";

private:
    void SetParams() override;
    void BindSignals(ShieldModule& module) override;
    void UnbindSignals(ShieldModule& module) override;
    void OnShieldAdded(ShieldModule& module, Shield& shield);
};

} // namespace Halberd
