/*
 * Narrows agent sets, builds a set from what the running agent sees, and counts a set. The filters
 * share one Evaluate, which gets a test from the subclass and passes it to the set.
 */
#include "ai/nodes/state-machines/AgentSetFSMActions.h"

#include "ai/runtime/perception/VisionModule.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/Job.h"
#include "ai/runtime/world/Team.h"

namespace Quillon {

void FilterAgentSetFSMAction::Evaluate()
{
    if (const Ref<AgentSet> set = Parameter<AgentSet>(0)) {
        set->Narrow(*this, MakeTest(*set));
    }
}

AgentSet::AgentSortFunction FilterAgentSetByTeamFSMAction::MakeTest(AgentSet& set)
{
    const Handle<Team> team = CurrentAgent().GetEnvironment()->GetTeamByName(Parameter<std::string>(1));
    return {&set, [team](const Ref<Agent>& agent) { return agent->team == team.Get(); }};
}

AgentSet::AgentSortFunction FilterAgentSetByJobFSMAction::MakeTest(AgentSet& set)
{
    const Handle<Job> job = CurrentAgent().GetEnvironment()->GetJobByName(Parameter<std::string>(1));
    return {&set, [job](const Ref<Agent>& agent) { return agent->job == job.Get(); }};
}

AgentSet::AgentSortFunction FilterAgentSetDistanceFSMAction::MakeTest(AgentSet& set)
{
    const float maxDistance = Parameter<float>(1);
    // The test refers to the set itself, so it must not outlive it. The comparison is strict: with
    // a maximum of 5, an agent at exactly 5 is dropped.
    return {&set, [&set, maxDistance](const Ref<Agent>& agent) { return set.GetDistance(*agent) < maxDistance; }};
}

void VisibleAgentsFSMAction::Evaluate()
{
    // Without a vision module, no output is set here.
    if (const auto vision = CurrentAgent().GetModule<VisionModule>()) {
        const auto seen = New<AgentSet>();
        seen->SetNearAgentList(*CurrentAgent().GetEnvironment(), vision->nearAgentsId, vision->nearAgentsDistance);
        SetOutput<AgentSet>(0, seen);
    }
}

void AgentSetSizeFSMAction::Evaluate()
{
    const Ref<AgentSet> set = Parameter<AgentSet>(0);
    // A missing set counts as 0 agents.
    SetOutput<int>(0, set ? set->Count() : 0);
}

} // namespace Quillon
