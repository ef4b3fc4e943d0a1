#pragma once

#include "ai/runtime/agents/Agent.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/watchers/AbstractOrderWatcher.h"

namespace Halberd {

class HealthModule;

/// Counts, for each soldier of the order owner's side, the debuffs and statuses that were cleared from it while the
/// order "OrderName" ran, and writes each count into the soldier's blackboard under "BlackboardKey" when the order
/// stops. A debuff that ran out counts like one that was cleansed.
class OrderCombatAidCleanseCountWatcher final : public AbstractOrderStateWatcher
{
    DECLARE_TYPE(OrderCombatAidCleanseCountWatcher, AbstractOrderStateWatcher);

public:
    void ReleaseAgent(Quillon::Agent& agent) override;

private:
    void SetParams() override;
    void OnDispose() override;
    void OnOrderStateChanged(OrderModule& orderModule, const OrderConfig& config, OrderState state) override;
    void RecoverAgents(const OrderModule& orderModule);
    void BindModules();
    void WriteData();
    void UnbindAgentsLeft();
    void UnbindModules();
    void OnAgentDying(HealthModule& healthModule);
    void OnBuffRemoved(StatModule& statModule, Buff& buff, bool endedNaturally);
    void OnStatusRemoved(StatusModule& statusModule, StatusKind status);
    void Count(const Quillon::AbstractModule& module);

    const Quillon::Symbol _bbKeySymbol = DeclareParameter("BlackboardKey");
    std::string _bbKey;
    Quillon::AgentList _agents;
    Quillon::AgentTable<int> _idToDebuffCount;
};

/// Tags "TENACITY_SUCCEED" on the main agent of the order "OrderName" when it passes a tenacity check.
class OrderAgainTenacityWatcher final : public AbstractOrderMainAgentWatcher<StatModule>
{
    DECLARE_TYPE(OrderAgainTenacityWatcher, AbstractOrderMainAgentWatcher<StatModule>);

public:
    static constexpr char TENACITY_SUCCEED_TAG[] = "TENACITY_SUCCEED";

private:
    void BindTargetModule(Quillon::Agent& supervisor, Quillon::AbstractModule& module) override;
    void UnbindTargetModule(Quillon::Agent& supervisor) override;
    void OnTenacitySuccess(StatModule& statModule);
};

} // namespace Halberd
