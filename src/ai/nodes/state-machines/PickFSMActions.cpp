/*
 * Chooses an agent for a state machine and writes it to output 0. Most actions only supply Pick,
 * which the base class calls at each evaluation, so the output follows changes in teams, jobs,
 * sets and sight. The helpers fetch a list and let a place choose the index, and a list that is
 * missing or empty gives null.
 */
#include "ai/nodes/state-machines/PickFSMActions.h"

#include "ai/nodes/state-machines/FSMOperands.h"
#include "ai/runtime/agents/AgentSet.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/Job.h"
#include "ai/runtime/world/Team.h"
#include "base/log/Console.h"
#include "base/math/Random.h"
#include "base/object/Global.h"
#include "base/text/Unicode.h"

#include <fmt/format.h>

namespace Quillon {

namespace {

using Place = PickAgentFSMAction::Place;

// The count must be at least 1, since LAST gives count - 1: 2 for three agents, but -1 for none.
// Callers rule out an empty list first.
int IndexAt(Place place, int count)
{
    if (place == Place::RANDOM) {
        return Global<Random>().Range(0, count);
    }
    return place == Place::FIRST ? 0 : count - 1;
}

Ref<Agent> PickFrom(const AgentList& agents, Place place)
{
    return agents.empty() ? nullptr : agents[IndexAt(place, Count(agents))];
}

AgentList OpponentsOf(const Agent& agent)
{
    return agent.team ? agent.team->GetOpponents() : AgentList();
}

} // namespace

void PickAgentByTagFSMAction::Initialize()
{
    _tag.TryAdd(CurrentAgent().id, Parameter<std::string>(0));
    // Clears the output on entry, because Evaluate writes nothing while the search fails and an
    // agent from before would otherwise remain.
    SetOutput<Agent>(0, nullptr);
}

void PickAgentByTagFSMAction::Evaluate()
{
    if (const Ref<Agent> agent = CurrentAgent().GetEnvironment()->GetAgentByTag(_tag.Current())) {
        SetOutput<Agent>(0, agent);
    }
}

Ref<Agent> PickAgentFSMAction::PickOpponent(Place place)
{
    return PickFrom(OpponentsOf(CurrentAgent()), place);
}

Ref<Agent> PickAgentFSMAction::PickInTeam(Place place)
{
    const Ref<Team> team = CurrentAgent().GetEnvironment()->GetTeamByName(Parameter<std::string>(0));
    return team ? PickFrom(team->Agents(), place) : nullptr;
}

Ref<Agent> PickAgentFSMAction::PickInJob(Place place)
{
    const Ref<Job> job = CurrentAgent().GetEnvironment()->GetJobByName(Parameter<std::string>(0));
    return job ? PickFrom(job->Agents(), place) : nullptr;
}

Ref<Agent> PickAgentFSMAction::PickInSet(Place place, std::string_view nodeName)
{
    const Ref<AgentSet> set = Parameter<AgentSet>(0);
    // The null test comes first, as Count is read through the reference.
    if (!set || set->Count() < 1) {
        Console::Error(fmt::format("AgentSet is Empty in Node {} on Agent {}", nodeName, CurrentAgent().Name()));
        return nullptr;
    }
    return set->Item(IndexAt(place, set->Count()));
}

Ref<Agent> PickClosestEnemyFSMAction::Pick()
{
    const Vector3 position = CurrentAgent().actor->position;
    Ref<Agent> closest;
    // Starting from infinity with a strict comparison means that an opponent without an actor
    // never wins and that a tie keeps the earlier one. Squared distances of 9, 4 and 4 pick the
    // second opponent. Null is returned when nobody qualifies.
    float shortest = Math::INFINITE;
    for (const Ref<Agent>& opponent : OpponentsOf(CurrentAgent())) {
        const float distance =
            opponent->actor ? Math::DistanceSquared(position, opponent->actor->position) : Math::INFINITE;
        if (distance < shortest) {
            closest = opponent;
            shortest = distance;
        }
    }
    return closest;
}

Ref<Agent> PickVisibleEnemyFSMAction::Pick()
{
    const Team* ownTeam = CurrentAgent().team.Get();
    // For an agent without a team, ownTeam is null, so those seen with a team match and those
    // without are passed over.
    return FindSeenAgent(CurrentAgent(), [ownTeam](const Agent& seen) { return seen.team != ownTeam; });
}

Ref<Agent> PickVisibleAgentByTeamFSMAction::Pick()
{
    const std::string teamName = Parameter<std::string>(1);
    return FindSeenAgent(CurrentAgent(), [&teamName](const Agent& seen) {
        // The team is tested before its name is read, so agents without a team are skipped.
        return seen.team && Unicode::Compare(seen.team->name, teamName) == 0;
    });
}

void PickVisibleAgentByJobFSMAction::Initialize()
{
    const Agent& agent = CurrentAgent();
    _agentIdToSearchedJob.TryAdd(agent.id, agent.GetEnvironment()->GetJobByName(Parameter<std::string>(0)));
}

Ref<Agent> PickVisibleAgentByJobFSMAction::Pick()
{
    const Job* job = _agentIdToSearchedJob.Current().Get();
    // Without the test on job, a name that matched no job would select seen agents that have none,
    // since null equals null.
    return FindSeenAgent(CurrentAgent(), [job](const Agent& seen) { return job && seen.job == job; });
}

} // namespace Quillon
