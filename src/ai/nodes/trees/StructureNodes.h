#pragma once

#include "ai/runtime/trees/ActionBehaviourNode.h"
#include "ai/runtime/world/Timer.h"

namespace Quillon {

/// Fails together with all its ancestors, which ends the run.
class BreakActionNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(BreakActionNode, ActionBehaviourNode);

    bool Complete() override;
};

/// Parameter: the seconds of world time. Entered in one tick, it ends two ticks later at the earliest.
class WaitActionNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(WaitActionNode, ActionBehaviourNode);

    static constexpr const char* TIMER_NAME = "WaitActionNode";

    void Start() override;
    bool Complete() override;
    void InherentInterrupt() override;
    void OnDispose() override;

    PerAgent<Ref<Timer>> _agentToTimer{this};
};

/// Holds the agent until the tree is stopped or a decorator interrupts.
class PauseEvaluationActionNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(PauseEvaluationActionNode, ActionBehaviourNode);

    bool Complete() override { return false; }
};

class FailureActionNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(FailureActionNode, ActionBehaviourNode);

    void Step() override { Fail(); }
};

class SuccessActionNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(SuccessActionNode, ActionBehaviourNode);
};

/// Parameter: the text for the console.
class PrintActionNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(PrintActionNode, ActionBehaviourNode);

    void Start() override;
    void Step() override;
};

} // namespace Quillon
