#pragma once

#include "ai/runtime/trees/ActionBehaviourNode.h"

namespace Quillon {

class AgentSet;

/// Takes something from the set that is its first parameter, and fails when that is missing or empty.
class PickInAgentSetActionNode : public ActionBehaviourNode
{
    DECLARE_TYPE(PickInAgentSetActionNode, ActionBehaviourNode);

protected:
    void Step() override;
    virtual void Pick(AgentSet& set) = 0;

    /// Fails instead of writing an empty set.
    void WriteAgents(AgentList agents);

    /// Takes an agent out of the set's list, and writes a new set that shares the list.
    void WriteWithout(AgentSet& set, int index);
};

class SelectFirstAgentInAgentSetActionNode final : public PickInAgentSetActionNode
{
    DECLARE_TYPE(SelectFirstAgentInAgentSetActionNode, PickInAgentSetActionNode);

    void Step() override;
    void Pick(AgentSet& set) override;
};

class SelectLastAgentInAgentSetActionNode final : public PickInAgentSetActionNode
{
    DECLARE_TYPE(SelectLastAgentInAgentSetActionNode, PickInAgentSetActionNode);

    void Pick(AgentSet& set) override;
};

class SelectRandomAgentInAgentListActionNode final : public PickInAgentSetActionNode
{
    DECLARE_TYPE(SelectRandomAgentInAgentListActionNode, PickInAgentSetActionNode);

    void Pick(AgentSet& set) override;
};

/// Second parameter: how many agents to write at most.
class SelectFirstsAgentsInAgentSetActionNode final : public PickInAgentSetActionNode
{
    DECLARE_TYPE(SelectFirstsAgentsInAgentSetActionNode, PickInAgentSetActionNode);

    void Pick(AgentSet& set) override;
};

/// The same from the end, the last one first.
class SelectLastsAgentsInAgentSetActionNode final : public PickInAgentSetActionNode
{
    DECLARE_TYPE(SelectLastsAgentsInAgentSetActionNode, PickInAgentSetActionNode);

    void Pick(AgentSet& set) override;
};

class RemoveFirstAgentInAgentSetActionNode final : public PickInAgentSetActionNode
{
    DECLARE_TYPE(RemoveFirstAgentInAgentSetActionNode, PickInAgentSetActionNode);

    void Pick(AgentSet& set) override;
};

class RemoveLastAgentInAgentSetActionNode final : public PickInAgentSetActionNode
{
    DECLARE_TYPE(RemoveLastAgentInAgentSetActionNode, PickInAgentSetActionNode);

    void Pick(AgentSet& set) override;
};

} // namespace Quillon
