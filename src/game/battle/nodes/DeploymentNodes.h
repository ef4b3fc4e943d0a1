#pragma once

#include "ai/runtime/modules/BodyModule.h"
#include "ai/runtime/smart-objects/SmartObjectController.h"
#include "game/battle/modules/FamilyModule.h"
#include "game/battle/modules/FeedbackModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/TargetModule.h"
#include "game/battle/nodes/AbstractGenericActionNode.h"
#include "game/data/pools/DeployedAgentPoolObject.h"

namespace Halberd {

class DeployedAgentModel;

/// "Combat/Action/Deploy agent". Parameter 0: the template's name; parameter 1, optional: true to join the deploying
/// soldier's team; parameter 2: where, as a point, an agent or a smart object, and the world's origin otherwise.
/// Output 0, optional: the deployed agent; output 1, optional: its smart object, which is then awaited too. The agent
/// stays until the soldier's tree is interrupted or terminated, if the tree file asks for that, or until something
/// else frees it.
class DeployAgentActionNode final : public AbstractGenericActionNode<FamilyModule, StatModule, TargetModule>
{
    DECLARE_TYPE(DeployAgentActionNode, AbstractGenericActionNode);

    void Start() override;
    bool Complete() override;
    void Interrupt() override { FreeAgent(); }
    void Terminate() override { FreeAgent(); }
    void OnDispose() override;

    void OnAgentAdded(DeployedAgentPoolObject& poolObject);
    void OnSmartObjectCreated(Quillon::SmartObject& smartObject);
    void FreeAgent();

    bool IsSmartObjectWanted();

    Quillon::PerAgent<Ref<DeployedAgentPoolObject>> _agentIdToDeployedAgent{this};
    Quillon::PerAgent<bool> _agentIdToDeployedAgentCompletion{this};
    Quillon::PerAgent<Handle<Quillon::SmartObjectController>> _agentIdToSmartObjectController{this};
    Quillon::PerAgent<bool> _agentIdToSmartObjectCreation{this};
};

/// "Combat/Action/Prepare agent". Parameter 0: the template's name; parameter 1, optional: how many, 1 when absent.
/// Creates the agents and parks them hidden in the pool, so that a later deployment of that template is at once.
/// Output 0, optional: the first agent prepared, or an agent set of all of them.
class PrepareAgentActionNode final : public AbstractGenericActionNode<FamilyModule, StatModule, TargetModule>
{
    DECLARE_TYPE(PrepareAgentActionNode, AbstractGenericActionNode);

    void Start() override;
    bool Complete() override;
    void Interrupt() override { FreeAgent(); }
    void Terminate() override { FreeAgent(); }
    void OnDispose() override;

    void OnAgentCreated(DeployedAgentPoolObject& poolObject);
    void FreeAgent();

    Quillon::PerAgent<std::vector<Ref<DeployedAgentPoolObject>>> currentAgentIdToDeployedAgent{this};
    /// By pool object: its agent has been created and parked.
    OrderedMap<const DeployedAgentPoolObject*, bool> deployedAgentIdToCompletion;
    Handle<DeployedAgentModel> deployedAgentModel;
};

/// "Agent/Manage/Free deployed agent". Parameter 0, optional: the deployed agent, the running agent itself when
/// absent. An agent that was not deployed is left alone.
class FreeDeployedAgentActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(FreeDeployedAgentActionNode, ActionBehaviourNode);

    bool Complete() override;
};

/// "Combat/Action/Destroy Cover". Parameter 0: the soldier or the set of soldiers whose cover goes. Marks each cover
/// for destruction and makes its soldier leave it; fails when no soldier had one.
class DestroyAgentCoverActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(DestroyAgentCoverActionNode, ActionBehaviourNode);

    void Start() override;
    bool Complete() override { return _agentIdToCoverToDestroyCount.Current() == 0; }

    void DestroyCover(Quillon::Agent& target);

    Quillon::PerAgent<int> _agentIdToCoverToDestroyCount{this};
};

/// "SmartObject/Get/Position". Parameter 0: the smart object; output 0: where its scene object is.
class GetSmartObjectPositionActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(GetSmartObjectPositionActionNode, ActionBehaviourNode);

    bool Complete() override;
};

/// "Agent/Get/Position". Parameter 0: the agent; output 0: where its body is.
class GetAgentPositionActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(GetAgentPositionActionNode, ActionBehaviourNode);

    bool Complete() override;
};

/// "Agent/Modify/Set Agent Origin". Parameter 0: the agent to move; parameter 1: where, as an agent or a point. The
/// body's origin moves with it.
class SetAgentOriginActionNode final : public AbstractGenericActionNode<Quillon::BodyModule>
{
    DECLARE_TYPE(SetAgentOriginActionNode, AbstractGenericActionNode);

    bool Complete() override;
};

/// "Agent/Get/Parent". Parameter 0, optional: the agent, the running agent when absent. Output 0: the soldier that
/// deployed it. Waits while it has none.
class GetParentAgentActionNode final : public AbstractGenericActionNode<FamilyModule>
{
    DECLARE_TYPE(GetParentAgentActionNode, AbstractGenericActionNode);

    bool Complete() override;
};

/// "Combat/Target/Is Alive". Parameter 0: the agent. Fails, without a word, for anything but a living agent.
class IsAliveActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(IsAliveActionNode, ActionBehaviourNode);

    bool Complete() override;
};

/// "Combat/Target/Is Dead". Parameter 0: the agent. Succeeds for an agent whose health is not alive.
class IsDeadActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(IsDeadActionNode, ActionBehaviourNode);

    bool Complete() override;
};

/// "Combat/Order/Register Efficiency". Parameter 0: the index of the order's efficiency, which the player's side
/// reports to its feedback; the enemy's side reports nothing.
class RegisterEfficiencyAchievedNode final : public AbstractGenericActionNode<FeedbackModule>
{
    DECLARE_TYPE(RegisterEfficiencyAchievedNode, AbstractGenericActionNode);

    bool Complete() override;
};

} // namespace Halberd
