/*
 * Tests whether an agent is in the running agent's world or in its sight. The sight connections
 * resolve their target in Initialize and hold it per agent, so IsMet reads it back; without a
 * target they are unmet.
 */
#include "ai/nodes/state-machines/AgentFSMConnections.h"

#include "ai/nodes/state-machines/FSMOperands.h"
#include "ai/runtime/perception/VisionModule.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/Job.h"
#include "ai/runtime/world/Team.h"

namespace Quillon {

bool AgentExistFSMConnection::IsMet()
{
    const Ref<Agent> agent = Parameter<Agent>(0);
    // The parameter may hold no agent, which counts as not existing. AgentRemovedFSMConnection
    // negates this result, so for it an empty parameter counts as removed.
    return agent && CurrentAgent().GetEnvironment()->HasAgent(*agent);
}

bool SeeAgentFSMConnection::IsMet()
{
    const auto vision = CurrentAgent().GetModule<VisionModule>();
    const Agent* watched = _agentIdToWatchedAgent.Current().Get();
    return vision && watched && vision->IsOnSight(*watched) != VisionModule::NOT_ON_SIGHT;
}

void SeeAgentOfTeamFSMConnection::Initialize()
{
    const Agent& agent = CurrentAgent();
    _agentIdToWatchedTeam.TryAdd(agent.id, agent.GetEnvironment()->GetTeamByName(Parameter<std::string>(0)));
}

bool SeeAgentOfTeamFSMConnection::IsMet()
{
    const Team* team = _agentIdToWatchedTeam.Current().Get();
    // Without the null test, a team that was not found would match a seen agent that has no team.
    return team && FindSeenAgent(CurrentAgent(), [team](const Agent& seen) { return seen.team == team; });
}

void SeeAgentOfJobFSMConnection::Initialize()
{
    const Agent& agent = CurrentAgent();
    _agentIdToWatchedJob.TryAdd(agent.id, agent.GetEnvironment()->GetJobByName(Parameter<std::string>(0)));
}

bool SeeAgentOfJobFSMConnection::IsMet()
{
    const Job* job = _agentIdToWatchedJob.Current().Get();
    return job && FindSeenAgent(CurrentAgent(), [job](const Agent& seen) { return seen.job == job; });
}

} // namespace Quillon
