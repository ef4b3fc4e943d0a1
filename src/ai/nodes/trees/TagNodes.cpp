/*
 * Adds, removes and checks tags through the ArchetypeModule of one agent or of a whole set. The
 * adding nodes remember per agent whom they tagged, and TakeBack works from that record and not
 * from the target parameter. The removing nodes keep no record.
 */
#include "ai/nodes/trees/TagNodes.h"

#include "ai/nodes/trees/TreeOperands.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"

namespace Quillon {

namespace {

Ref<ArchetypeModule> ArchetypeOf(const Ref<Agent>& agent)
{
    // Null covers both an agent out of the scene and one without the module. A caller that must
    // tell them apart asks IsInScene too.
    return IsInScene(agent) ? agent->GetModule<ArchetypeModule>() : nullptr;
}

} // namespace

void AddTagActionNode::Start()
{
    const Ref<Agent> target = TargetOrSelf(1);
    if (!IsInScene(target)) {
        // Returning here leaves a node without a target unbound, so the tree has nothing to take
        // back.
        FailInvalidParameter(1, WarnOn::CONSOLE);
        return;
    }
    _agentIdToAgentTarget.Current() = target;
    BindTreeInteruption();
    BindTreeTerminate();
}

void AddTagActionNode::Step()
{
    if (const Ref<ArchetypeModule> archetype = ArchetypeOf(_agentIdToAgentTarget.Current())) {
        archetype->AddTag(Parameter<std::string>(0));
    } else {
        Fail();
    }
}

void AddTagActionNode::TakeBack()
{
    if (const Ref<ArchetypeModule> archetype = ArchetypeOf(_agentIdToAgentTarget.Current())) {
        archetype->RemoveTag(Parameter<std::string>(0));
    }
}

void RemoveTagActionNode::Step()
{
    if (const Ref<ArchetypeModule> archetype = ArchetypeOf(TargetOrSelf(1))) {
        archetype->RemoveTag(Parameter<std::string>(0));
    } else {
        FailInvalidParameter(1, WarnOn::CONSOLE);
    }
}

void CheckAgentHasTagActionNode::Step()
{
    const Ref<ArchetypeModule> archetype = ArchetypeOf(SceneParameter<Agent>(*this, 0));
    // An unusable agent is reported on the console, while a valid one that lacks the tag or the
    // module just fails the node.
    if (RequireValidParameter(0, WarnOn::CONSOLE) && !(archetype && archetype->HasTag(Parameter<std::string>(1)))) {
        Fail();
    }
}

void AddTagAgentSetActionNode::Start()
{
    if (RequireValidAgent()) {
        // Forgets the agents of an earlier run, which TakeBack would otherwise untag along with
        // those of this one.
        _agentIdToTagged.Current().clear();
        BindTreeInteruption();
        BindTreeTerminate();
    }
}

void AddTagAgentSetActionNode::Step()
{
    const Ref<AgentSet> set = SetParameter(*this, 1);
    const std::string tag = Parameter<std::string>(0);
    if (!RequireValidParameter(1)) {
        return;
    }
    const AgentList agents = Filter(set->Matches(), [](const Ref<Agent>& agent) { return IsInScene(agent); });
    // Checked for the whole list before the first tag is added, so one agent without a module
    // fails the node and leaves all of them untagged. Agents out of the scene were filtered out
    // and do not count.
    if (!std::ranges::all_of(agents, [](const Ref<Agent>& agent) { return ArchetypeOf(agent) != nullptr; })) {
        FailInvalidParameter(1);
        return;
    }
    for (const Ref<Agent>& agent : agents) {
        if (const Ref<ArchetypeModule> archetype = ArchetypeOf(agent)) {
            _agentIdToTagged.Current().emplace_back(archetype);
            archetype->AddTag(tag);
        }
    }
}

void AddTagAgentSetActionNode::TakeBack()
{
    const std::string tag = Parameter<std::string>(0);
    if (HasFailed()) {
        return;
    }
    // The exchange empties the record, so a second call finds nothing and does not remove the tags
    // twice.
    for (const Handle<ArchetypeModule>& archetype : std::exchange(_agentIdToTagged.Current(), {})) {
        if (archetype) {
            archetype->RemoveTag(tag);
        }
    }
}

void RemoveTagAgentSetActionNode::Step()
{
    const Ref<AgentSet> set = SetParameter(*this, 1);
    const std::string tag = Parameter<std::string>(0);
    if (!RequireValidParameter(1)) {
        return;
    }
    // Unlike adding, this does not check ahead: an agent in the scene without a module fails the
    // node, but the others still lose the tag. Agents out of the scene are skipped.
    for (const Ref<Agent>& agent : set->Matches()) {
        if (const Ref<ArchetypeModule> archetype = ArchetypeOf(agent)) {
            archetype->RemoveTag(tag);
        } else if (IsInScene(agent)) {
            FailInvalidParameter(1);
        }
    }
}

} // namespace Quillon
