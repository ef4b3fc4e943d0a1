#pragma once

#include "ai/runtime/trees/ActionBehaviourNode.h"

namespace Quillon {

/// Writes a new set to its output.
class FillAgentSetActionNode : public ActionBehaviourNode
{
    DECLARE_TYPE(FillAgentSetActionNode, ActionBehaviourNode);

protected:
    /// Leaves out the agents that have no body.
    void Fill(AgentList agents);

    /// Also leaves out the current agent, unless the bool parameter of that index is true.
    void Fill(AgentList agents, int includeSelfIndex);
};

/// The agents of every team that is not an ally of the current agent's.
class FillAgentSetWithEnemyActionNode final : public FillAgentSetActionNode
{
    DECLARE_TYPE(FillAgentSetWithEnemyActionNode, FillAgentSetActionNode);

    void Step() override;
};

/// Parameter: whether to include the current agent.
class FillAgentSetWithAlliesActionNode final : public FillAgentSetActionNode
{
    DECLARE_TYPE(FillAgentSetWithAlliesActionNode, FillAgentSetActionNode);

    void Step() override;
};

/// Parameter: whether to include the current agent.
class FillAgentSetWithAllActionNode final : public FillAgentSetActionNode
{
    DECLARE_TYPE(FillAgentSetWithAllActionNode, FillAgentSetActionNode);

    void Step() override;
};

/// Parameters: the team's name, and whether to include the current agent. An unknown name fails.
class FillAgentSetWithTeamActionNode final : public FillAgentSetActionNode
{
    DECLARE_TYPE(FillAgentSetWithTeamActionNode, FillAgentSetActionNode);

    void Step() override;
};

/// Parameters: the job's name, and whether to include the current agent. An unknown name fails.
class FillAgentSetWithJobActionNode final : public FillAgentSetActionNode
{
    DECLARE_TYPE(FillAgentSetWithJobActionNode, FillAgentSetActionNode);

    void Step() override;
};

/// The latest answer of the current agent's eyes, with its distances. It asks for no new one.
class FillAgentSetWithVisibleActionNode final : public FillAgentSetActionNode
{
    DECLARE_TYPE(FillAgentSetWithVisibleActionNode, FillAgentSetActionNode);

    void Step() override;
};

/// Parameter: the one agent.
class FillAgentSetWithAgentActionNode final : public FillAgentSetActionNode
{
    DECLARE_TYPE(FillAgentSetWithAgentActionNode, FillAgentSetActionNode);

    void Step() override;
};

/// Parameters: two sets, whose whole lists are joined. Duplicates stay.
class FillAgentSetWithTwoAgentSetNode final : public FillAgentSetActionNode
{
    DECLARE_TYPE(FillAgentSetWithTwoAgentSetNode, FillAgentSetActionNode);

    void Step() override;
};

} // namespace Quillon
