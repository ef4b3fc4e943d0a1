#pragma once

#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/observers/AbstractAgentObserver.h"
#include "game/data/battle/BattleStateType.h"

namespace Halberd {

class BattleModel;
class OrdersModel;

/// Locks or unlocks one order of a team from what its soldiers' modules tell. Runs only when every observer is
/// attached, and detaches itself once the battle is over. An attachment that comes before the models waits for them.
template <class T1, class T2>
class AbstractOrderPrerequisite : public AbstractAgentObserver2<T1, T2>
{
    DECLARE_TYPE(AbstractOrderPrerequisite, AbstractAgentObserver2<T1, T2>);

public:
    bool isMandatory() const final { return false; }
    void OnModelsReady() override;

    /// The teams whose order this prerequisite concerns.
    std::vector<std::string> teamWithConcernedOrder;

protected:
    void OnAttachedChange(bool attached) override;
    void OnDispose() override;

    /// Sets or clears the lock bit of the team's order, unless an order is playing for that team.
    void Lock(const std::string& team, uint32_t orderId, int lockBit, bool apply);
    virtual void OnBattleStateChanged(BattleStateType state);

    Handle<BattleModel> _battleModel;
    Handle<OrdersModel> _ordersModel;

private:
    void ListenToBattleStates(bool isListening);

    /// Attached before the models were known.
    bool _shouldAttachAfterInit = false;
};

/// The team's "again" order may be played only while a soldier has played its active ability and waits for its
/// cooldown. One candidate list holds the soldiers of both teams.
class AgainOrderPrerequisite final : public AbstractOrderPrerequisite<AbilityModule, HealthModule>
{
    DECLARE_TYPE(AgainOrderPrerequisite, AbstractOrderPrerequisite<AbilityModule, HealthModule>);

public:
    static constexpr int LOCK_BIT = 8;

    const std::vector<Quillon::AgentId>& candidateIds() const { return _candidateIds; }
    const std::vector<Quillon::AgentId>& dyingCandidateIds() const { return _dyingCanditateIds; }

protected:
    void OnBattleStateChanged(BattleStateType state) override;
    void BindT1Signals(AbilityModule& module) override;
    void UnbindT1Signals(AbilityModule& module) override;
    void BindT2Signals(HealthModule& module) override;
    void UnbindT2Signals(HealthModule& module) override;

private:
    void OnCooldownEnded(AbilityModule& module, const AbilityConfig& config);
    void OnAbilityEnded(AbilityModule& module, const AbilityConfig& config);
    void OnKilled(HealthModule& module);
    void OnDying(HealthModule& module);
    void OnRevived(HealthModule& module);
    void LockAgain(const Quillon::AbstractModule& module, bool apply);
    bool RemoveCandidate(Quillon::AgentId id);

    std::vector<Quillon::AgentId> _candidateIds;
    std::vector<Quillon::AgentId> _dyingCanditateIds;
};

} // namespace Halberd
