/*
 * Moves agents in and out of a role, keeping the member list and the agent's own job reference in
 * step.
 */
#include "ai/runtime/world/Job.h"

#include "base/containers/Lists.h"

namespace Quillon {

void Job::SetChief(Ref<Agent> chief)
{
    _chief = std::move(chief);
    chiefChanged.Execute(*this);
}

void Job::Apply(Agent& agent)
{
    // Quitting the old job may release the agent's last other reference.
    const Ref<Agent> worker = &agent;
    if (agent.job) {
        agent.job->Quit(agent);
    }
    _agents.push_back(worker);
    agent.job = this;
    agent.jobName = name;
    agentAdded.Execute(agent);
}

void Job::Quit(Agent& agent)
{
    const Ref<Agent> worker = &agent;
    if (!RemoveFirst(_agents, worker)) {
        throw InvalidOperationError("The job " + name + " does not employ this agent.");
    }
    // Cleared before the signal; jobName keeps the name of the job just left.
    agent.job.Reset();
    agentRemoved.Execute(agent);
}

AgentList Job::Coworkers(const Agent& agent) const
{
    return Filter(_agents, [&agent](const Ref<Agent>& worker) { return worker != &agent; });
}

void Job::Dispose()
{
    _agents.clear();
    _chief.Reset();
    chiefChanged.Dispose();
    agentAdded.Dispose();
    agentRemoved.Dispose();
}

} // namespace Quillon
