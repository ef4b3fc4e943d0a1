#pragma once

#include "ai/runtime/trees/ActionBehaviourNode.h"

namespace Quillon {

/// Parameters: the object, whether to carry it, the anchor's name, and optionally the user. The use outlasts the node,
/// but a flagged node ends it when its tree stops or ends.
class UseSmartObjectBehaviourNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(UseSmartObjectBehaviourNode, ActionBehaviourNode);

    void Start() override;
    void Step() override;
    void Interrupt() override { Release(); }
    void Terminate() override { Release(); }
    void Release();
    void FailInvalidUse(const Ref<Agent>& user);

    PerAgent<Ref<Agent>> _agentIdToTargetAgent{this};
};

/// Parameters: a layer's name or an object, and optionally the agent or the set that is to stop using it.
class CeaseSmartObjectBehaviourNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(CeaseSmartObjectBehaviourNode, ActionBehaviourNode);

    void Step() override;
    AgentList ReadTargets();
};

/// Parameters: an object or a layer's name, and optionally the agent. Succeeds when that is in use.
class HasSmartObjectBehaviourNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(HasSmartObjectBehaviourNode, ActionBehaviourNode);

    void Step() override;
    bool IsInUse(const Ref<Agent>& user);
};

} // namespace Quillon
