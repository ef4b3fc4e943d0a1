#pragma once

#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/nodes/AbstractGenericActionNode.h"
#include "game/battle/nodes/AbstractLogActionNode.h"
#include "game/data/battle-logs/BattleLogs.h"
#include "game/data/battle-logs/LoggerClassifierMask.h"

namespace Halberd {

/// "Agent/Get/Current Health". Parameter 0: the agent, the running agent when absent; 1: in hit points rather than as a
/// fraction of the maximum. Output 0: the health.
class GetAgentHealthActionNode final : public AbstractGenericActionNode<HealthModule>
{
    DECLARE_TYPE(GetAgentHealthActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

/// "Agent/Get/Stat". Parameter 0: the stat; 1: the agent, the running agent when absent. Output 0: the current value,
/// buffs included.
class GetAgentStatActionNode final : public AbstractGenericActionNode<StatModule>
{
    DECLARE_TYPE(GetAgentStatActionNode, AbstractGenericActionNode);

protected:
    bool Complete() override;
};

/// "Combat/Get Recount/Damage". Parameter 0: the agent or the set (its whole list); 1: a window in seconds of battle
/// time; 2: what the agents received rather than what they caused. Output 0: the damage summed from the battle's log,
/// as a positive number.
class GetDamageRecountActionNode : public AbstractTimedLogActionNode
{
    DECLARE_TYPE(GetDamageRecountActionNode, AbstractTimedLogActionNode);

protected:
    int Classifier() const override { return LoggerClassifierMask::HEALTH_CHANGE; }
    void SetParams() override;
    bool Complete() override;
    virtual bool IsValidHealthChange(const HealthChangeLog& log) const { return log.healthChange < 0; }

private:
    float _historicDuration = 0;
    std::vector<Quillon::AgentId> _targetedAgents;
    bool _isDelt = false;
};

/// "Combat/Get Recount/Heal", as the damage recount for the healing.
class GetHealRecountActionNode final : public GetDamageRecountActionNode
{
    DECLARE_TYPE(GetHealRecountActionNode, GetDamageRecountActionNode);

protected:
    bool IsValidHealthChange(const HealthChangeLog& log) const override { return log.healthChange > 0; }
};

} // namespace Halberd
