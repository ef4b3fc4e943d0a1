#pragma once

#include "ai/runtime/trees/ActionBehaviourNode.h"

namespace Quillon {

class AgentController;

/// Parameter: the key under which the world knows an agent, which is no archetype tag. Output: that agent.
class FindAgentByTagActionNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(FindAgentByTagActionNode, ActionBehaviourNode);

    void Step() override;
};

/// Parameters: the path of a template, whether its agent joins the current agent's team, and its place (a point, an
/// agent or a smart object). Optional output: the new agent. The node lasts until that is in a world.
class CreateAgentActionNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(CreateAgentActionNode, ActionBehaviourNode);

    void Start() override;
    bool Complete() override;

    PerAgent<Handle<AgentController>> _agentIdToAgentController{this};
};

/// Parameter: the agent. It leaves its world at the end of the tick, and its scene object is destroyed.
class DestroyAgentActionNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(DestroyAgentActionNode, ActionBehaviourNode);

    void Start() override;
    void AgentRemovedHandler(Agent& agent);
};

} // namespace Quillon
