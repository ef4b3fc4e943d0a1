#pragma once

#include "ai/runtime/agents/Agent.h"

namespace Quillon {

/// A role that agents of a world take, such as "Soldier". An agent holds at most one.
class Job final : public Object
{
public:
    const std::string name;

    Signal<Job&> chiefChanged;
    Signal<Agent&> agentAdded;
    /// The agent has no job any more while the listeners run.
    Signal<Agent&> agentRemoved;

    explicit Job(std::string jobName) : name(std::move(jobName)) {}

    /// In the order of taking the job.
    const AgentList& Agents() const { return _agents; }

    /// The chief need not hold the job, and stays chief after quitting it.
    const Ref<Agent>& Chief() const { return _chief; }
    void SetChief(Ref<Agent> chief);

    /// Makes the agent quit its job first, even if that is this one.
    void Apply(Agent& agent);

    /// Throws for an agent that does not hold the job.
    void Quit(Agent& agent);

    AgentList Coworkers(const Agent& agent) const;

    void Dispose();

private:
    AgentList _agents;
    Ref<Agent> _chief;
};

} // namespace Quillon
