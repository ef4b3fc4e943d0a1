#pragma once

#include "ai/runtime/trees/ActionBehaviourNode.h"
#include "ai/runtime/world/Environment.h"
#include "game/data/battle-logs/GameLoggerModel.h"

namespace Halberd {

/// The base of the nodes that read the battle's log. At each start it takes the entries of its classifier, and fails
/// when there are none. Its fields hold what the latest start of any agent found, for the Complete of that update.
/// Parameter 0, optional: true to read the entries of the running agent's enemies, false for its own team's.
class AbstractLogActionNode : public Quillon::ActionBehaviourNode
{
    DECLARE_TYPE(AbstractLogActionNode, ActionBehaviourNode);

protected:
    using Entries = DataClassifier<IEntry>::Entries;

    static constexpr Quillon::AgentId NO_AGENT = 0xFFFFFFFF;

    void Start() override;

    /// The classification whose entries the node reads.
    virtual int Classifier() const = 0;
    virtual void SetParams();

    void GetLoggerModel();

    /// Empty for an agent that has left the world.
    Ref<Quillon::Agent> GetLogAgent(Quillon::AgentId agentId) const;

    template <class T>
    static Ref<T> GetModuleFromAgent(const Quillon::Agent* agent)
    {
        return agent ? agent->GetModule<T>() : nullptr;
    }

    template <class T>
    Ref<T> GetModuleFromAgentId(Quillon::AgentId agentId) const
    {
        return GetModuleFromAgent<T>(GetLogAgent(agentId).Get());
    }

    std::string _targetedTeamName;
    Quillon::AgentId _agentTargeted = NO_AGENT;
    Handle<Quillon::Environment> _environment;
    Handle<GameLoggerModel> _gameLoggerModel;
    Entries _logs;
};

/// A log node that also knows how long the battle has run, in seconds, at its start: 0 outside a battle.
class AbstractTimedLogActionNode : public AbstractLogActionNode
{
    DECLARE_TYPE(AbstractTimedLogActionNode, AbstractLogActionNode);

protected:
    void Start() override;

    float GetBattleTime() const;

    float _currentBattleTime = 0;
};

} // namespace Halberd
