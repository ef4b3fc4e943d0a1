#pragma once

#include "ai/runtime/trees/ActionBehaviourNode.h"

namespace Quillon {

// Each of these three succeeds when its parameter holds something that is still there. An empty set counts.

class CheckAgentSymbolExistActionNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(CheckAgentSymbolExistActionNode, ActionBehaviourNode);

    void Step() override;
};

class CheckAgentSetSymbolExistActionNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(CheckAgentSetSymbolExistActionNode, ActionBehaviourNode);

    void Step() override;
};

class CheckSmartObjectSymbolExistActionNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(CheckSmartObjectSymbolExistActionNode, ActionBehaviourNode);

    void Step() override;
};

/// Succeeds when its two parameters hold the same agent.
class CompareAgentActionNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(CompareAgentActionNode, ActionBehaviourNode);

    void Step() override;
};

/// Copies its parameter to its output. Objects, agent sets among them, are shared.
template <class T>
class WriteSymbolBehaviourNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(WriteSymbolBehaviourNode, ActionBehaviourNode);

    void Start() override
    {
        Data<T> value = Parameter<T>(0);
        if (RequireValidParameter(0)) {
            SetOutput<T>(0, std::move(value));
        }
    }
};

} // namespace Quillon
