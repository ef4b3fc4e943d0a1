/*
 * Reads and writes the target that soldiers keep in their target module. The getters put the
 * target into output 0, and a soldier without that module yields an empty output, not a failure.
 * The setter sends a set, one agent or the running agent through the same SetTarget.
 */
#include "game/battle/nodes/combat/TargetNodes.h"

#include "ai/nodes/trees/TreeOperands.h"
#include "ai/runtime/agents/AgentSet.h"

namespace Halberd {

namespace {

using Quillon::Agent;
using Quillon::WarnOn;

} // namespace

bool GetTargetActionNode::Complete()
{
    Ref<Agent> agent;
    if (HasParameter<Agent>(0)) {
        agent = Quillon::SceneParameter<Agent>(*this, 0);
        if (!RequireValidParameter(0, WarnOn::CONSOLE)) {
            return false;
        }
    } else if (RequireValidAgent(WarnOn::CONSOLE)) {
        agent = &CurrentAgent();
    } else {
        return false;
    }
    const Ref<TargetModule> targets = GetModuleFromAgent<TargetModule>(agent.Get());
    SetOutput<Agent>(0, targets ? targets->TargetAgent().Get() : nullptr);
    return true;
}

bool SetTargetActionNode::Complete()
{
    if (HasParameter<Quillon::AgentSet>(0)) {
        const Ref<Quillon::AgentSet> set = Quillon::SetParameter(*this, 0);
        // A null set counts as empty and changes nothing. The result of SetTarget is dropped for
        // members, so one without a body does not keep the rest from getting the target.
        for (const Ref<Agent>& member : set ? set->Matches() : Quillon::AgentList()) {
            SetTarget(member.Get());
        }
        return true;
    }
    if (HasParameter<Agent>(0)) {
        return SetTarget(Parameter<Agent>(0).Get());
    }
    return SetTarget(&CurrentAgent());
}

bool SetTargetActionNode::SetTarget(Agent* agent)
{
    if (!agent || !agent->HasBody()) {
        FailInvalidAgent(WarnOn::CONSOLE);
        return false;
    }
    // Read again for each member of a set; an invalid target stops the change before any module is
    // touched.
    const Ref<Agent> target = Quillon::SceneParameter<Agent>(*this, 1);
    if (!RequireValidParameter(1, WarnOn::CONSOLE)) {
        return false;
    }
    // A soldier without a target module is skipped.
    if (const Ref<TargetModule> targets = GetModuleFromAgent<TargetModule>(agent)) {
        targets->SetTargetAgent(target.Get());
    }
    return true;
}

bool GetOwnerTargetActionNode::Complete()
{
    if (!RequireValidAgent(WarnOn::CONSOLE)) {
        return false;
    }
    const Ref<FamilyModule> family = GetModuleFromAgent<FamilyModule>(&CurrentAgent());
    const Ref<Agent> parent = family ? family->Parent().Get() : nullptr;
    // Covers a missing family module as well, since the parent is null then.
    if (!Quillon::IsInScene(parent)) {
        Fail();
        return false;
    }
    const Ref<TargetModule> targets = parent->GetModule<TargetModule>();
    SetOutput<Agent>(0, targets ? targets->TargetAgent().Get() : nullptr);
    return true;
}

} // namespace Halberd
