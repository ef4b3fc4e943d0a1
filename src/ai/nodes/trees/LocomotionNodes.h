#pragma once

#include "ai/runtime/trees/ActionBehaviourNode.h"

namespace Quillon {

class LocomotionModule;

/// Parameter: an agent, a point or a smart object. Walks to where that is on entry, along a path if the agent has a
/// navigation support, and waits for ever if there is no way. Only Interrupt halts an agent that has not arrived.
class MoveStaticActionNode : public ActionBehaviourNode
{
    DECLARE_TYPE(MoveStaticActionNode, ActionBehaviourNode);

public:
    std::string SpecialLog(Agent& agent) override;

protected:
    void Start() override;
    bool Complete() override;
    void Interrupt() override;
    void InherentInterrupt() override { Unbind(); }
    void InherentTerminate() override { Unbind(); }

    /// The agent's own position when the parameter holds nothing.
    Vector3 GetDestination();
    void SendMove(Vector3 destination);

    /// Stops listening for the current agent's arrival.
    void Unbind();

private:
    Ref<LocomotionModule> FindDrivenLocomotion(const Agent& agent) const;
    void DestinationReachedHandler(LocomotionModule& locomotion);

    /// Whether it has arrived, for every agent that the node has started for.
    PerAgent<bool> _agentToDestination{this};
};

/// Follows its destination. Second parameter: how far that must move before the agent is sent anew.
class MoveDynamicActionNode final : public MoveStaticActionNode
{
    DECLARE_TYPE(MoveDynamicActionNode, MoveStaticActionNode);

    void Start() override;
    void Step() override;

    PerAgent<float> _agentIdToSqrDelta{this};
    PerAgent<Vector3> _lastPosition{this};
};

class StopActionNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(StopActionNode, ActionBehaviourNode);

    void Step() override;
};

/// Parameters: the agent to put somewhere else at once, and an agent or a point.
class SetAgentOriginActionNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(SetAgentOriginActionNode, ActionBehaviourNode);

    void Step() override;
};

/// Parameters: the agent that turns, if not the current one, and an agent, a smart object or a point. Without a target
/// it waits for the end of whichever look-at comes next.
class LookAtActionNode final : public ActionBehaviourNode
{
    DECLARE_TYPE(LookAtActionNode, ActionBehaviourNode);

    void Start() override;
    bool Complete() override;
    void Turn(LocomotionModule& locomotion);
    void OnLookAtComplete(LocomotionModule& locomotion);

    /// By the agent that turns.
    PerAgent<bool> _agentIdToLookAtComplete{this};
    PerAgent<AgentId> _currentAgentToTargetAgent{this};
};

} // namespace Quillon
