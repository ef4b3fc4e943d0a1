/*
 * Builds agent sets for tree actions. Most steps gather a list from the current agent's team, its
 * environment or the parameters and hand it to Fill, which removes agents that are not in the
 * scene and writes output 0. A step that knows no usable source marks a failure or returns without
 * writing. The step for visible agents writes its set itself, because distances belong to it.
 */
#include "ai/nodes/trees/FillAgentSetNodes.h"

#include "ai/nodes/trees/TreeOperands.h"
#include "ai/runtime/perception/VisionModule.h"
#include "ai/runtime/world/Environment.h"
#include "ai/runtime/world/Job.h"
#include "ai/runtime/world/Team.h"

namespace Quillon {

void FillAgentSetActionNode::Fill(AgentList agents)
{
    std::erase_if(agents, [](const Ref<Agent>& agent) { return !IsInScene(agent); });
    // Checked last, so that a failure recorded while the caller read its parameters also keeps the
    // output from being written.
    if (!HasFailed()) {
        SetOutput<AgentSet>(0, New<AgentSet>(std::move(agents)));
    }
}

void FillAgentSetActionNode::Fill(AgentList agents, int includeSelfIndex)
{
    // A true flag adds nobody: it only spares the current agent if the list already holds it.
    // Filling from another team with the flag set still leaves the current agent out.
    if (!Parameter<bool>(includeSelfIndex)) {
        RemoveFirst(agents, &CurrentAgent());
    }
    Fill(std::move(agents));
}

void FillAgentSetWithEnemyActionNode::Step()
{
    const Handle<Team> team = CurrentAgent().team;
    // Having no team yields an empty list and so an empty set, which is not a failure in itself.
    Fill(team ? team->GetOpponents() : AgentList());
}

void FillAgentSetWithAlliesActionNode::Step()
{
    if (RequireValidAgent()) {
        const Handle<Team> team = CurrentAgent().team;
        Fill(team ? team->GetAllies() : AgentList(), 0);
    }
}

void FillAgentSetWithAllActionNode::Step()
{
    if (RequireValidAgent()) {
        Fill(CurrentAgent().GetEnvironment()->Agents(), 0);
    }
}

void FillAgentSetWithTeamActionNode::Step()
{
    if (!RequireValidAgent()) {
        return;
    }
    // Only an unknown name fails. A team that is found but has no agents gives an empty set.
    if (const Ref<Team> team = CurrentAgent().GetEnvironment()->GetTeamByName(Parameter<std::string>(0))) {
        Fill(team->Agents(), 1);
    } else {
        FailInvalidParameter(0);
    }
}

void FillAgentSetWithJobActionNode::Step()
{
    if (!RequireValidAgent()) {
        return;
    }
    if (const Ref<Job> job = CurrentAgent().GetEnvironment()->GetJobByName(Parameter<std::string>(0))) {
        Fill(job->Agents(), 1);
    } else {
        FailInvalidParameter(0);
    }
}

void FillAgentSetWithVisibleActionNode::Step()
{
    if (const Ref<VisionModule> vision = RequireModule<VisionModule>()) {
        const auto seen = New<AgentSet>();
        // This bypasses Fill, so agents that are not in the scene are not removed here.
        seen->SetNearAgentList(*CurrentAgent().GetEnvironment(), vision->nearAgentsId, vision->nearAgentsDistance);
        SetOutput<AgentSet>(0, seen);
    }
}

void FillAgentSetWithAgentActionNode::Step()
{
    const Ref<Agent> agent = SceneParameter<Agent>(*this, 0);
    if (RequireValidParameter(0)) {
        Fill({agent});
    }
}

void FillAgentSetWithTwoAgentSetNode::Step()
{
    const Ref<AgentSet> first = SetParameter(*this, 0);
    const Ref<AgentSet> second = SetParameter(*this, 1);
    if (RequireValidParameter(0)) {
        // A list of its own, so appending does not alter the first set. Joining A, B with B, C
        // gives A, B, B, C.
        AgentList agents = first->Agents();
        AddRange(agents, second->Agents());
        Fill(std::move(agents));
    }
}

} // namespace Quillon
