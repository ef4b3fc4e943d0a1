#pragma once

#include "game/battle/modules/HealthModule.h"
#include "game/battle/watchers/AbstractOrderWatcher.h"

// The watchers of the soldier that carries out a team's order, registered on the team's order supervisor.

namespace Halberd {

/// Tags the supervisor "MAIN_AGENT_KILLED" when the main agent of the order is dying, and takes the tag off as soon as
/// a main agent is named again, for any order.
class OrderMainAgentWatcher final : public AbstractOrderMainAgentWatcher<HealthModule>
{
    DECLARE_TYPE(OrderMainAgentWatcher, AbstractOrderMainAgentWatcher<HealthModule>);

private:
    void OnMainAgentChanged(OrderModule& orderModule, Quillon::Agent* mainAgent) override;
    void BindTargetModule(Quillon::Agent& supervisor, Quillon::AbstractModule& module) override;
    void UnbindTargetModule(Quillon::Agent& supervisor) override;
    void OnMainAgentDying(HealthModule& healthModule);
};

/// Sums the raw damage that the main agent of the order takes while it carries the order out, and keeps the sum on the
/// supervisor's blackboard under "BlackboardKey". The sum is written a last time, and started again, when the main
/// agent is cleared or the order stops. Each supervisor has its own sum.
class OrderHoldDamageAbsorbtionWatcher final : public AbstractOrderMainAgentWatcher<HealthModule>
{
    DECLARE_TYPE(OrderHoldDamageAbsorbtionWatcher, AbstractOrderMainAgentWatcher<HealthModule>);

private:
    void OnDispose() override;
    void SetParams() override;
    void BindOrderModule(OrderModule& orderModule) override;
    void OnMainAgentChanged(OrderModule& orderModule, Quillon::Agent* mainAgent) override;
    void BindTargetModule(Quillon::Agent& supervisor, Quillon::AbstractModule& module) override;
    void UnbindTargetModule(Quillon::Agent& supervisor) override;

    void OnOrderStateChanged(OrderModule& orderModule, const OrderConfig& orderConfig, OrderState orderState);
    void OnHealthChanged(HealthModule& healthModule);
    void WriteData(Quillon::Agent& supervisor);

    const Quillon::Symbol _blackboardKeySymbol = DeclareParameter("BlackboardKey");
    std::string _bbKey;

    /// By supervisor: a team's sum is its own.
    Quillon::AgentTable<float> _damagedAbsorbed;
};

} // namespace Halberd
