/*
 * Keeps the members of a side and works out its friends and foes. Alliances are stored as team
 * ids, and the teams behind them are looked up in the world's list on each call, so those queries
 * need a team that has been added to a world.
 */
#include "ai/runtime/world/Team.h"

#include "ai/foundation/registries/IdCounter.h"
#include "ai/runtime/world/Environment.h"
#include "base/containers/Lists.h"

#include <fmt/format.h>

namespace Quillon {

namespace {

AgentList AppendMembers(AgentList agents, const std::vector<Ref<Team>>& teams)
{
    for (const Ref<Team>& team : teams) {
        AddRange(agents, team->Agents());
    }
    return agents;
}

} // namespace

Team::Team(std::string teamName) : name(std::move(teamName)), _id(IdCounter<Team>::Next()) {}

void Team::Add(Agent& agent)
{
    const Ref<Agent> member = &agent;
    if (agent.team) {
        agent.team->Remove(agent);
    }
    _agents.push_back(member);
    agent.team = this;
    agent.teamName = name;
    agentAdded.Execute(agent);
}

void Team::Remove(Agent& agent)
{
    const Ref<Agent> member = &agent;
    if (!RemoveFirst(_agents, member)) {
        throw InvalidOperationError(fmt::format("The agent {} is not in the team {}", agent.id, name));
    }
    // The agent is already missing from Agents() when listeners run.
    agentRemoved.Execute(agent);
    agent.team.Reset();
}

std::optional<AgentList> Team::TeamMate(const Agent& agent) const
{
    if (agent.team != this) {
        // No value means a stranger to the team; a sole member gets an empty list instead.
        return std::nullopt;
    }
    return Filter(_agents, [&agent](const Ref<Agent>& member) { return member != &agent; });
}

AgentList Team::GetAllies() const
{
    return AppendMembers(_agents, GetAlliedTeams());
}

AgentList Team::GetOpponents() const
{
    return AppendMembers({}, GetOpponentTeams());
}

std::vector<Ref<Team>> Team::GetAlliedTeams() const
{
    return Filter(environment->Teams(), [this](const Ref<Team>& team) { return team != this && IsTeamAllied(*team); });
}

std::vector<Ref<Team>> Team::GetOpponentTeams() const
{
    // The team itself must be left out, or it would count as its own opponent. If Red alone
    // declares Blue an ally, Red opposes only Green, while Blue opposes both Red and Green.
    return Filter(environment->Teams(), [this](const Ref<Team>& team) { return team != this && !IsTeamAllied(*team); });
}

void Team::Dispose()
{
    _agents.clear();
    _allies.Clear();
    agentAdded.Dispose();
    agentRemoved.Dispose();
    environment.Reset();
}

} // namespace Quillon
