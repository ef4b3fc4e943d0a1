#pragma once

#include "game/battle/modules/ThreatModule.h"
#include "game/battle/nodes/AbstractGenericActionNode.h"

namespace Halberd {

class ConstantsConfigModel;
class Threat;

// The nodes that shape the threat tables of soldiers. They change only entries that a table holds already; since
// the game fills no table, they find none, and targets come from the grid (see PickAgentByThreatInAgentSetActionNode).

/// "Combat/Threat/Generate Threat". Parameter 0: the agent or the set whose tables change; parameter 1: the amount
/// added to their base threat of the running agent. The change lasts until the tree is interrupted or terminated, if
/// the tree file asks for that.
class GenerateThreatActionNode : public AbstractGenericActionNode<ThreatModule>
{
    DECLARE_TYPE(GenerateThreatActionNode, AbstractGenericActionNode);

protected:
    void Start() override;
    bool Complete() override;
    void Interrupt() override { ModifyThreatToAgents(true); }
    void Terminate() override { ModifyThreatToAgents(true); }

    virtual void ApplyAction(Threat& threat, float deltaThreat) const;

private:
    void ModifyThreatToAgents(bool isReverse);
};

/// "Combat/Threat/Remove Threat": takes the amount off instead.
class RemoveThreatActionNode final : public GenerateThreatActionNode
{
    DECLARE_TYPE(RemoveThreatActionNode, GenerateThreatActionNode);

    void ApplyAction(Threat& threat, float deltaThreat) const override;
};

/// "Combat/Threat/Set Threat": parameter 1 is the new base threat.
class SetThreatActionNode final : public GenerateThreatActionNode
{
    DECLARE_TYPE(SetThreatActionNode, GenerateThreatActionNode);

    void ApplyAction(Threat& threat, float deltaThreat) const override;
};

/// "Combat/Threat/Set As Ignored Threat". Parameter 0: the agent or the set whose tables change; parameter 1, optional:
/// the agent that they ignore, the running agent when absent. Interrupting or terminating the tree clears the mark.
class SetAsIgnoredThreatActionNode : public AbstractGenericActionNode<ThreatModule>
{
    DECLARE_TYPE(SetAsIgnoredThreatActionNode, AbstractGenericActionNode);

protected:
    void Start() override;
    bool Complete() override;
    void Interrupt() override { SetBackThreat(); }
    void Terminate() override { SetBackThreat(); }
    void OnDispose() override { _ignoredAgent = nullptr; }

    virtual void ApplyAction(Threat& threat) const;

private:
    void SetBackThreat();

    /// Whom the last activation marked, whichever agent ran it.
    Handle<Quillon::Agent> _ignoredAgent;
};

/// "Combat/Threat/Unset As Ignored Threat".
class UnsetAsIgnoredThreatActionNode final : public SetAsIgnoredThreatActionNode
{
    DECLARE_TYPE(UnsetAsIgnoredThreatActionNode, SetAsIgnoredThreatActionNode);

    void ApplyAction(Threat& threat) const override;
};

/// "Combat/Threat/Set Target As Highest Threat". Parameter 0: the agent. The module ignores the request.
class SetAgentAsHighestThreatActionNode : public AbstractGenericActionNode<ThreatModule>
{
    DECLARE_TYPE(SetAgentAsHighestThreatActionNode, AbstractGenericActionNode);

protected:
    void Start() override;
    bool Complete() override;
    void Interrupt() override { ClearHighestThreat(); }
    void Terminate() override { ClearHighestThreat(); }

    virtual void ApplyAction(ThreatModule& threats, Quillon::Agent& agent) const;

private:
    void ClearHighestThreat();
};

/// "Combat/Threat/Unset Target As Highest Threat": the agent's entry in the running agent's table is no longer forced.
class UnsetAgentAsHighestThreatActionNode final : public SetAgentAsHighestThreatActionNode
{
    DECLARE_TYPE(UnsetAgentAsHighestThreatActionNode, SetAgentAsHighestThreatActionNode);

    void ApplyAction(ThreatModule& threats, Quillon::Agent& agent) const override;
};

/// "Combat/Target/Define Threat Target". Output 0: the running agent's highest threat, none without a threat module.
class DefineThreatTargetActionNode final : public AbstractGenericActionNode<ThreatModule>
{
    DECLARE_TYPE(DefineThreatTargetActionNode, AbstractGenericActionNode);

    bool Complete() override;
};

/// "AgentSet/Order/[Threat]": sorts the whole list of the set of parameter 0 by the running agent's table, lowest
/// threat first, with the agents that have no entry ahead of all others.
class OrderAgentSetByThreatActionNode final : public AbstractGenericActionNode<ThreatModule>
{
    DECLARE_TYPE(OrderAgentSetByThreatActionNode, AbstractGenericActionNode);

    bool Complete() override;
};

/// "Agent/Find/Pick In AgentSet [Threat]". Parameter 0: the set; output 0: the agent picked. One of several agents
/// is drawn with weights that depend on its line of the grid and on its distance in rows from the running agent.
/// A draw that picks nobody is made again at the next step.
class PickAgentByThreatInAgentSetActionNode final : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(PickAgentByThreatInAgentSetActionNode, ActionBehaviourNode);

public:
    /// A row and a line from 1 to 3, as the grid of deployment counts them.
    struct GridPoint
    {
        int row = 0;
        int line = 0;
    };

    /// From the agent's blackboard, and otherwise from the data of the spot that it holds or is deployed to.
    static std::optional<GridPoint> GetAgentGridPointOrNull(const Quillon::Agent& agent);

private:
    void Start() override;
    bool Complete() override;
    void OnDispose() override { _constants = nullptr; }

    Ref<Quillon::Agent> GetRandomAgentFromAgentSetByThreat(const Quillon::AgentList& agents, int row) const;
    float Weight(const GridPoint& point, int row) const;

    Handle<ConstantsConfigModel> _constants;
};

} // namespace Halberd
