#pragma once

#include "ai/runtime/locomotion/LocomotionModule.h"
#include "game/battle/nodes/AbstractGenericActionNode.h"
#include "game/battle/nodes/art/PresentationNodes.h"

namespace Halberd {

class CameraModel;

/// "Scenario/Action/Add Ignored Agent To Camera". Parameter 0: the agent or the set that the battle camera leaves out
/// of its framing.
class AddIgnoredAgentsToCameraActionNode : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(AddIgnoredAgentsToCameraActionNode, ActionBehaviourNode);

protected:
    bool Complete() override;

    virtual void ApplyAction(Quillon::Agent& agent);
};

/// "Scenario/Action/Remove Ignored Agent To Camera". Parameter 0: the agent or the set that the camera frames again.
class RemoveIgnoredAgentsToCameraActionNode final : public AddIgnoredAgentsToCameraActionNode
{
    DECLARE_TYPE(RemoveIgnoredAgentsToCameraActionNode, AddIgnoredAgentsToCameraActionNode);

protected:
    void ApplyAction(Quillon::Agent& agent) override;
};

/// "Scenario/Action/Move Camera". Parameter 0: the agent that the camera goes to and follows, or a position;
/// 1: the camera's offset from it; 2: the offset of the point it looks at; 3 and 4: the seconds and the curve of the
/// way there; 5: the seconds it stays; 6 and 7: the seconds and the curve of the way back. A move replaces the one
/// under way.
class MoveCameraActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(MoveCameraActionNode, ActionBehaviourNode);

protected:
    bool Complete() override;
    void OnDispose() override { _cameraModel = nullptr; }

private:
    Handle<CameraModel> _cameraModel;
};

/// "Scenario/Action/Shake Camera". Parameter 0: the intensity; 1: the seconds; 2: the number of loops. Shakes add up.
class ShakeCameraActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(ShakeCameraActionNode, ActionBehaviourNode);

protected:
    bool Complete() override;
    void OnDispose() override { _cameraModel = nullptr; }

private:
    Handle<CameraModel> _cameraModel;
};

/// "Locomotion/Agent/Start Blended Lookat": lets the soldier's aim turn it, until the tree is interrupted or ends, if
/// the tree file flags the node.
class StartBlendedLookAtActionNode final : public AbstractSetLookAtActionNode
{
    DECLARE_TYPE(StartBlendedLookAtActionNode, AbstractSetLookAtActionNode);

protected:
    bool Complete() override;
    void Interrupt() override { SetBlendedLookat(true); }
    void Terminate() override { SetBlendedLookat(true); }
};

/// Turns an agent towards an agent, a smart object or a position, and waits until it faces it. Parameter 0: the agent
/// that turns, the running agent when absent; 1: what it faces. No tree file names it.
class LookAtActionNode final : public AbstractGenericActionNode<Quillon::LocomotionModule>
{
    DECLARE_TYPE(LookAtActionNode, AbstractGenericActionNode);

protected:
    void Start() override;
    bool Complete() override;

private:
    void OnLookAtComplete(Quillon::LocomotionModule& locomotionModule);

    /// By the turning agent's id.
    Quillon::PerAgent<bool> _agentIdToLookAtComplete{this};
    Quillon::PerAgent<Quillon::AgentId> _currentAgentToTargetAgent{this};
};

} // namespace Halberd
