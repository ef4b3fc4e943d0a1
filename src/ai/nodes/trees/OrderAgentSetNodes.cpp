/*
 * Orders an agent set in place by distance from an origin. Step finds the origin, drops the agents
 * that are no longer in the scene, lets the virtual Sort arrange the rest and then resets the set.
 * The grid variant replaces only Sort.
 */
#include "ai/nodes/trees/OrderAgentSetNodes.h"

#include "ai/nodes/trees/BattleGridHelper.h"
#include "ai/nodes/trees/TreeOperands.h"

namespace Quillon {

void OrderAgentSetByDistanceActionNode::Step()
{
    const Ref<AgentSet> set = SetParameter(*this, 0);
    // The current agent is needed only as the fallback origin, so it is not checked when parameter
    // 1 exists.
    if (!ParametersExist(1) && !RequireValidAgent()) {
        return;
    }
    const Vector3 origin = ParametersExist(1) ? AgentOrPointParameter(*this, 1) : CurrentAgent().actor->position;
    if (RequireValidParameter(0)) {
        // Must come before Sort, which reads each actor's position without a check.
        set->RemoveAll([](const Ref<Agent>& agent) { return !IsInScene(agent); });
        Sort(*set, origin);
        set->Reset();
    }
}

void OrderAgentSetByDistanceActionNode::Sort(AgentSet& set, Vector3 origin) const
{
    std::ranges::stable_sort(set.Agents(), [origin](const Ref<Agent>& a, const Ref<Agent>& b) {
        // Squared distances rank the same as real ones and save the square roots.
        return BattleGridHelper::CompareFloats(Math::DistanceSquared(origin, a->actor->position),
                                               Math::DistanceSquared(origin, b->actor->position)) < 0;
    });
}

void GridOrderAgentSetByDistanceActionNode::Sort(AgentSet& set, Vector3 origin) const
{
    set.SetAgents(BattleGridHelper::GetTargetAgentsForPosition(set.Agents(), origin));
}

} // namespace Quillon
