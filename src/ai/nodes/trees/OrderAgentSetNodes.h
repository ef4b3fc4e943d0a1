#pragma once

#include "ai/runtime/trees/ActionBehaviourNode.h"

namespace Quillon {

class AgentSet;

/// Parameters: a set, which is sorted in place with the nearest first, and optionally the agent or the point to measure
/// from instead of the current agent.
class OrderAgentSetByDistanceActionNode : public ActionBehaviourNode
{
    DECLARE_TYPE(OrderAgentSetByDistanceActionNode, ActionBehaviourNode);

    void Step() final;
    virtual void Sort(AgentSet& set, Vector3 origin) const;
};

/// The same, row by row: see BattleGridHelper.
class GridOrderAgentSetByDistanceActionNode final : public OrderAgentSetByDistanceActionNode
{
    DECLARE_TYPE(GridOrderAgentSetByDistanceActionNode, OrderAgentSetByDistanceActionNode);

    void Sort(AgentSet& set, Vector3 origin) const override;
};

} // namespace Quillon
