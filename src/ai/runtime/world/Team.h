#pragma once

#include "ai/runtime/agents/Agent.h"
#include "base/containers/OrderedSet.h"

namespace Quillon {

/// A side in a world. An agent is in at most one, and every team that is not declared an ally is an opponent.
class Team final : public Object
{
public:
    const std::string name;

    /// Set by Environment::AddTeam.
    Handle<Environment> environment;

    /// The agent's `team` names this team while the listeners of either signal run.
    Signal<Agent&> agentAdded;
    Signal<Agent&> agentRemoved;

    explicit Team(std::string teamName);

    /// In the order of joining.
    const AgentList& Agents() const { return _agents; }

    /// Takes the agent out of its team first, even if that is this one.
    void Add(Agent& agent);

    /// Throws for an agent that is not a member.
    void Remove(Agent& agent);

    /// An alliance is one-sided: the other team still counts this one as an opponent.
    void DefineTeamAsAlly(const Team& team) { _allies.Add(team._id); }
    void DefineTeamAsEnemy(const Team& team) { _allies.Remove(team._id); }
    bool IsTeamAllied(const Team& team) const { return _allies.Contains(team._id); }

    /// The other members; none for an agent of another team.
    std::optional<AgentList> TeamMate(const Agent& agent) const;

    /// This team's members, then those of its allies.
    AgentList GetAllies() const;
    AgentList GetOpponents() const;
    std::vector<Ref<Team>> GetAlliedTeams() const;
    std::vector<Ref<Team>> GetOpponentTeams() const;

    void Dispose();

private:
    const uint32_t _id;
    AgentList _agents;
    OrderedSet<uint32_t> _allies;
};

} // namespace Quillon
