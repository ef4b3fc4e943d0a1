#pragma once

#include "ai/runtime/trees/ActionBehaviourNode.h"

namespace Quillon {

class ArchetypeModule;

// Every change of a tag evaluates the agent's rules at once, which may stop the very tree that made it.

/// Parameters: the tag, and optionally the agent. A flagged node takes the tag back when its tree stops or ends.
class AddTagActionNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(AddTagActionNode, ActionBehaviourNode);

    void Start() override;
    void Step() override;
    void Interrupt() override { TakeBack(); }
    void Terminate() override { TakeBack(); }
    void TakeBack();

    PerAgent<Ref<Agent>> _agentIdToAgentTarget{this};
};

/// Parameters: the tag, and optionally the agent.
class RemoveTagActionNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(RemoveTagActionNode, ActionBehaviourNode);

    void Step() override;
};

/// Parameters: the agent, and then the tag.
class CheckAgentHasTagActionNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(CheckAgentHasTagActionNode, ActionBehaviourNode);

    void Step() override;
};

/// Parameters: the tag and the set. It tags nobody unless every agent has an archetype. A flagged node takes the tags
/// back when its tree stops or ends.
class AddTagAgentSetActionNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(AddTagAgentSetActionNode, ActionBehaviourNode);

    void Start() override;
    void Step() override;
    void Interrupt() override { TakeBack(); }
    void Terminate() override { TakeBack(); }
    void TakeBack();

    PerAgent<std::vector<Handle<ArchetypeModule>>> _agentIdToTagged{this};
};

/// Parameters: the tag and the set.
class RemoveTagAgentSetActionNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(RemoveTagAgentSetActionNode, ActionBehaviourNode);

    void Step() override;
};

} // namespace Quillon
