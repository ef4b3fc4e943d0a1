#pragma once

#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/nodes/AbstractGenericActionNode.h"

namespace Engine {
class SceneObject;
}

namespace Quillon {
class AgentController;
}

namespace Halberd {

class AbilityConfig;
class BattleSoldiersModel;
class SoldierConfig;

/// "Scenario/Manage Soldier/Create Standalone Soldier". Parameter 0: the path of the soldier's low-detail template; 1:
/// the team; 2: where it stands, as a position, an agent or a smart object. Output 0: the new soldier, once its agent
/// is in the world. The soldier is spawned as the sandbox spawns its own, and stays in the world after the node.
class CreateStandaloneSoldierAgentActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(CreateStandaloneSoldierAgentActionNode, ActionBehaviourNode);

protected:
    void Start() override;
    void Step() override;
    bool Complete() override { return _agentToComplete.Current(); }
    void OnDispose() override;

private:
    /// Empty when the agent or smart object that it names is gone, which has failed the node.
    std::optional<Vector3> SpawnPosition();

    /// Looked up once for each path, also when no soldier has it.
    Ref<SoldierConfig> SoldierConfigOf(const std::string& templatePath);

    Quillon::PerAgent<bool> _agentToComplete{this};
    Quillon::PerAgent<Handle<Quillon::AgentController>> _agentIdToAgentController{this};
    OrderedMap<std::string, Ref<SoldierConfig>> _resourcePathToSoldierConfig;
};

/// "Scenario/Manage Soldier/Attach Agent Transform To Agent". Parameter 0: the agent whose object is hung, where it
/// stands, under the object of parameter 1's agent.
class AttachTransformAgentToAgentActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(AttachTransformAgentToAgentActionNode, ActionBehaviourNode);

protected:
    bool Complete() override;
};

/// "Scenario/Action/Start Ability In Sandbox". Parameter 0: the caster, the running agent when absent; 1: the tree of
/// the ability that it may cast at once. Waits until an active ability of the caster has ended, or any has been
/// cancelled. The wait is one for the node, shared by all that run it.
class StartAbilityInSandboxActionNode final : public AbstractGenericActionNode<AbilityModule, Quillon::ArchetypeModule>
{
    DECLARE_TYPE(StartAbilityInSandboxActionNode, AbstractGenericActionNode);

protected:
    void Start() override;
    bool Complete() override { return _abilityStopped; }

private:
    void OnAbilityEnded(AbilityModule& abilityModule, const AbilityConfig& config);
    void OnAbilityCancelled(AbilityModule& abilityModule, const AbilityConfig& config);

    bool _abilityStopped = false;
};

/// "Scenario/Action/Hide Soldiers". Parameter 0: the agent or the set whose models and overhead canvases go out of
/// sight. Their actors' own objects stay active, so that the agents run on.
class HideSoldiersActionNode : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(HideSoldiersActionNode, ActionBehaviourNode);

protected:
    bool Complete() override;
    void OnDispose() override { battleSoldiersModel = nullptr; }

    virtual void ApplyAction(Quillon::Agent& agent) { ChangeVisibilityOfAgent(agent, false); }
    void ChangeVisibilityOfAgent(Quillon::Agent& agent, bool visible);

    Handle<BattleSoldiersModel> battleSoldiersModel;
};

/// "Scenario/Action/Show Soldiers": brings hidden soldiers back into sight.
class ShowSoldiersActionNode final : public HideSoldiersActionNode
{
    DECLARE_TYPE(ShowSoldiersActionNode, HideSoldiersActionNode);

protected:
    void ApplyAction(Quillon::Agent& agent) override { ChangeVisibilityOfAgent(agent, true); }
};

/// "Art/Arena/Create Object". Parameter 0: the template of the object; 1: the smart object under which it is placed;
/// 2: place it even when the anchor holds an object already. The object goes when the tree is interrupted or ends,
/// if the tree file flags the node.
class CreateArenaObjectActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(CreateArenaObjectActionNode, ActionBehaviourNode);

public:
    static constexpr char FALLBACK_TEMPLATE_PATH[] = "Templates/Scenery/FallBack/ArenaObjectFallback";

protected:
    void Start() override;
    bool Complete() override;
    void Interrupt() override { DestroyCreatedObject(); }
    void Terminate() override { DestroyCreatedObject(); }

private:
    void DestroyCreatedObject();

    Quillon::PerAgent<Handle<Engine::SceneObject>> _agentIdToSceneObject{this};
};

} // namespace Halberd
