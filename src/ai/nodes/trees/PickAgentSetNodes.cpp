/*
 * Picks agents from a set, or removes one, for use by other nodes. The base Step reads the set,
 * fails when it is unusable or empty, and otherwise hands it to Pick. The selecting nodes write an
 * agent or a new set, while the removing nodes change the list they were given.
 */
#include "ai/nodes/trees/PickAgentSetNodes.h"

#include "ai/nodes/trees/TreeOperands.h"
#include "base/math/Random.h"
#include "base/object/Global.h"

namespace Quillon {

void PickInAgentSetActionNode::Step()
{
    const Ref<AgentSet> set = SetParameter(*this, 0);
    // HasFailed is tested first so that Count is not called on a set that could not be read.
    if (HasFailed() || set->Count() == 0) {
        Fail();
    } else {
        Pick(*set);
    }
}

void PickInAgentSetActionNode::WriteAgents(AgentList agents)
{
    if (agents.empty()) {
        Fail();
    } else {
        SetOutput<AgentSet>(0, New<AgentSet>(std::move(agents)));
    }
}

void PickInAgentSetActionNode::WriteWithout(AgentSet& set, int index)
{
    // The index must be used before the sweep shifts positions. With A gone from the scene in A,
    // B, C, removing index 0 leaves B and C; sweeping first would cost B as well.
    RemoveAt(set.Agents(), index);
    set.RemoveAll([](const Ref<Agent>& agent) { return !IsInScene(agent); });
    set.Reset();
    SetOutput<AgentSet>(0, set.Clone());
}

void SelectFirstAgentInAgentSetActionNode::Step()
{
    // Reads the set ahead of the base Step so that an invalid one is reported on the console.
    SetParameter(*this, 0);
    if (RequireValidParameter(0, WarnOn::CONSOLE)) {
        Super::Step();
    }
}

void SelectFirstAgentInAgentSetActionNode::Pick(AgentSet& set)
{
    SetOutput<Agent>(0, set.Item(0));
}

void SelectLastAgentInAgentSetActionNode::Pick(AgentSet& set)
{
    SetOutput<Agent>(0, set.Item(set.Count() - 1));
}

void SelectRandomAgentInAgentListActionNode::Pick(AgentSet& set)
{
    SetOutput<Agent>(0, set.Item(Global<Random>().Range(0, set.Count())));
}

void SelectFirstsAgentsInAgentSetActionNode::Pick(AgentSet& set)
{
    // Asking for 5 of 3 agents takes 3. Zero or a negative count takes none, and WriteAgents then
    // fails the node.
    const int count = std::min(Parameter<int>(1), set.Count());
    AgentList taken;
    for (int index = 0; index < count; ++index) {
        taken.push_back(set.Item(index));
    }
    WriteAgents(std::move(taken));
}

void SelectLastsAgentsInAgentSetActionNode::Pick(AgentSet& set)
{
    const int count = std::min(Parameter<int>(1), set.Count());
    AgentList taken;
    for (int index = 0; index < count; ++index) {
        // Walks backwards: a count of 2 on A, B, C gives C, B.
        taken.push_back(set.Item(set.Count() - 1 - index));
    }
    WriteAgents(std::move(taken));
}

void RemoveFirstAgentInAgentSetActionNode::Pick(AgentSet& set)
{
    WriteWithout(set, 0);
}

void RemoveLastAgentInAgentSetActionNode::Pick(AgentSet& set)
{
    WriteWithout(set, Count(set.Agents()) - 1);
}

} // namespace Quillon
