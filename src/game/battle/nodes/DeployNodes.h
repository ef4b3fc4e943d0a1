#pragma once

#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/modules/BlackboardModule.h"
#include "base/containers/OrderedSet.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/TargetModule.h"
#include "game/battle/nodes/AbstractGenericActionNode.h"

#include <array>

// The nodes that send a whole team to its places at the start of a wave, and those that pick one grid point. The team
// nodes read the soldiers from their parameters: the agent that runs them only lends its world.

namespace Halberd {

class ArenaConfigModel;
class BattleModel;
class TacticalDeployModel;

/// What the three team nodes share: parameter 0 is the set of the team's soldiers, parameter 1 the team's name. The
/// player's team ("Blue") is deployed on the first wave only, the enemy on every wave.
class AbstractDeployTeamActionNode : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(AbstractDeployTeamActionNode, ActionBehaviourNode);

protected:
    bool Complete() final;
    void OnDispose() override;

    /// Runs at every run, before the team is deployed or skipped.
    virtual void PrepareRun() {}
    virtual void DeployTeam(const Quillon::AgentList& soldiers, const std::string& teamName) = 0;

    Handle<BattleModel> _battleModel;

private:
    virtual void FetchModels() {}
};

/// "Locomotion/Cover/Deploy To Grid Points": each soldier to the grid point that the deployment screen gave it, or to
/// a free one of its team drawn at random when it has none.
class DeployToGridPointsActionNode final : public AbstractDeployTeamActionNode
{
    DECLARE_TYPE(DeployToGridPointsActionNode, AbstractDeployTeamActionNode);

protected:
    void PrepareRun() override;
    void DeployTeam(const Quillon::AgentList& soldiers, const std::string& teamName) override;
    void OnDispose() override;

private:
    void FetchModels() override;
    int FindGridIndex(const Quillon::Agent& soldier, const std::string& teamName,
                      const OrderedMap<int, uint32_t>& left);
    bool DeployToGridPoint(Quillon::Agent& soldier, const std::string& teamName, int gridIndex);

    Handle<TacticalDeployModel> _tacticalDeployModel;
};

/// "Locomotion/Cover/Deploy To Optimal Cover": each soldier that takes cover to the first free cover of its spawn
/// point's list in the battle's cover template. Soldiers are served in ascending spawn index.
class DeployToOptimalCoverActionNode final : public AbstractDeployTeamActionNode
{
    DECLARE_TYPE(DeployToOptimalCoverActionNode, AbstractDeployTeamActionNode);

public:
    /// By spawn index: soldiers with the higher priority choose first.
    static constexpr std::array<int, 9> SPAWN_INDEX_PRIORITY{8, 7, 6, 5, 4, 3, 2, 1, 0};

protected:
    void PrepareRun() override;
    void DeployTeam(const Quillon::AgentList& soldiers, const std::string& teamName) override;
    void OnDispose() override;

private:
    void FetchModels() override;
    int PriorityOf(const Quillon::Agent& soldier) const;
    void DeployToCover(Quillon::Agent& soldier, const std::vector<int>& coverIndexes);

    Ref<Quillon::ArchetypeModule> ArchetypeOf(const Quillon::Agent& soldier);
    Ref<Quillon::BlackboardModule> BlackboardOf(const Quillon::Agent& soldier);

    Quillon::AgentTable<Handle<Quillon::ArchetypeModule>> _agentIdToArchetypeModule;
    Quillon::AgentTable<Handle<Quillon::BlackboardModule>> _agentIdToBlackboardModule;
    Quillon::AgentTable<Handle<TargetModule>> _agentIdToTargetModule;
    Handle<ArenaConfigModel> _arenaConfigModel;
    OrderedSet<int> _coverUsed;
    Quillon::AgentTable<int> _agentIdToCoverIndex;
    OrderedMap<int, Quillon::AgentId> _coverIndexToAgentId;
};

/// "Locomotion/Cover/Deploy To Optimal Out Of Cover": each soldier not yet sent anywhere to the nearest free
/// out-of-cover point that allows deployment. Each point serves one soldier.
class DeployToOptimalOutOfCoverActionNode final : public AbstractDeployTeamActionNode
{
    DECLARE_TYPE(DeployToOptimalOutOfCoverActionNode, AbstractDeployTeamActionNode);

protected:
    void DeployTeam(const Quillon::AgentList& soldiers, const std::string& teamName) override;
    void OnDispose() override;

private:
    Ref<Quillon::ArchetypeModule> ArchetypeOf(const Quillon::Agent& soldier);
    Ref<Quillon::BlackboardModule> BlackboardOf(const Quillon::Agent& soldier);

    Quillon::AgentTable<Handle<Quillon::ArchetypeModule>> _agentIdToArchetypeModule;
    Quillon::AgentTable<Handle<Quillon::BlackboardModule>> _agentIdToBlackboardModule;
};

/// "Locomotion/Cover/Find Closest Grid Position". Parameter 0: a position; parameter 1, optional: an agent whose team
/// is used instead of the running agent's. Output 0: the grid point of that team nearest to the position. Fails when
/// the team has no grid point.
class FindClosestGridPositionActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(FindClosestGridPositionActionNode, ActionBehaviourNode);

protected:
    bool Complete() override;
};

/// "Locomotion/Cover/Find Random Free Grid Position". Parameter 0, optional: an agent whose team is used instead of
/// the running agent's. Output 0: a grid point of that team that nobody uses, drawn at random; output 1: its
/// position. Fails when every point is in use.
class FindRandomFreeGridPositionActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(FindRandomFreeGridPositionActionNode, ActionBehaviourNode);

protected:
    bool Complete() override;
};

} // namespace Halberd
