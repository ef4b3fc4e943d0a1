/*
 * Supplies the tests and orderings behind the agent-set nodes of the battle trees. The two node
 * templates walk the matched agents and call the hooks defined here: SetParams stores the operands
 * in the node's fields, then IsValid or Keeps reads them agent by agent. Those fields belong to
 * the node and not to an agent, so a value holds good just for the Complete call that stored it.
 * The ordering nodes rearrange the given set itself, so whoever shares that set sees the new
 * order, while the expending node puts a new set in the parameter's place.
 */
#include "game/battle/nodes/FilterAgentSetNodes.h"

#include "ai/nodes/trees/TreeOperands.h"
#include "ai/runtime/controllers/AgentController.h"
#include "ai/runtime/world/Job.h"
#include "base/log/Console.h"
#include "base/math/Random.h"
#include "base/object/Global.h"
#include "engine/scene/Scenes.h"
#include "game/battle/assembly/CoverSmartObjectComponents.h"
#include "game/battle/modules/TargetModule.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/JobHelper.h"
#include "game/helpers/battle/StatusHelper.h"

namespace Halberd {

namespace {

using Quillon::Agent;
using Quillon::AgentList;
using Quillon::WarnOn;

// False for an agent without a job, so callers need no null test of their own.
bool HasJob(const Agent& agent, std::string_view jobName)
{
    return agent.job && agent.job->name == jobName;
}

/// Sorts the whole list by a key, lowest first, and lets the matched agents follow.
template <class Key>
void SortSet(Quillon::AgentSet& set, Key key)
{
    // Agents with equal keys keep their earlier order, so ordering by one key and then by another
    // leaves the first as tie-breaker. The key is computed anew at each comparison and must
    // therefore have no side effects.
    std::ranges::stable_sort(set.Agents(),
                             [&key](const Ref<Agent>& a, const Ref<Agent>& b) { return key(a) < key(b); });
    set.Reset();
}

} // namespace

bool FilterAgentSetByCoverActionNode::IsValid(Quillon::BlackboardModule* module)
{
    // A missing blackboard, cover or cover component gives false in turn, which sends the agent to
    // output 1 with those still on their way.
    const Ref<Quillon::SmartObject> cover =
        module ? module->data->Get<Quillon::SmartObject>(BlackboardHelper::COVER, nullptr) : nullptr;
    const Ref<AbstractCoverSmartObjectComponent> component =
        cover ? cover->GetComponent<AbstractCoverSmartObjectComponent>() : nullptr;
    return component && component->isCoverReached();
}

// The job is asked of the agent running the tree, the one that inflicts the status, while the
// tenacity is the target's. Both exclusions come before the draw, so they use up no random number.
bool FilterAgentSetByTenacityActionNode::TenacityCheck(StatModule& targetStatModule, StatusKind status)
{
    if (StatusHelper::IsPositiveStatus(status)) {
        return false;
    }
    if (!HasJob(CurrentAgent(), JobHelper::SOLDIER) && !HasJob(CurrentAgent(), JobHelper::DEPLOYED)) {
        return false;
    }
    const float tenacity = targetStatModule.Stat()[StatType::TENACITY];
    const float draw = Global<Random>().Value();
    // With a tenacity of 0.3 a draw of 0.2 resists and a draw of 0.3 does not. A tenacity of 1 or
    // more resists whatever the draw, and one of 0 fails even on a draw of 0.
    if (tenacity < 1 && tenacity <= draw) {
        return false;
    }
    // Listeners hear of each resistance from here, so the check must run once per agent and
    // status: a second call would draw and notify again.
    targetStatModule.tenacitySuccess.Execute(targetStatModule);
    return true;
}

bool FilterDebuffedAgentInAgentSetActionNode::IsValid(StatModule* module)
{
    return module && module->IsDebuffed() && (debuffID == 0 || module->HasBuff(debuffID));
}

void FilterAgentSetByHealthActionNode::SetParams()
{
    _threshold = NumberParameter(1);
    _isAbove = Parameter<bool>(2);
}

bool FilterAgentSetByHealthActionNode::Keeps(Agent&, HealthModule& health)
{
    // An agent exactly at the threshold is dropped either way: at 0.5, a ratio of 0.5 is neither
    // above nor below.
    return _isAbove ? health.HealthRatio() > _threshold : health.HealthRatio() < _threshold;
}

void FilterAgentSetByStatActionNode::SetParams()
{
    _stat = EnumParameter<StatType>(*this, 1);
    _threshold = NumberParameter(2);
    _isAbove = Parameter<bool>(3);
}

bool FilterAgentSetByStatActionNode::Keeps(Agent&, StatModule& stats)
{
    const float value = stats.Stat()[_stat];
    return _isAbove ? value > _threshold : value < _threshold;
}

bool FilterAgentsToCleanseInAgentSetActionNode::Keeps(Agent& agent, StatModule& stats)
{
    if (stats.IsDebuffed()) {
        return true;
    }
    // The status module is optional here, but the template has already dropped agents without a
    // stat module, even those under crowd control.
    const Ref<StatusModule> statuses = agent.GetModule<StatusModule>();
    return statuses && statuses->IsCrowdControlled();
}

bool FilterAliveAgentInAgentSetActionNode::Keeps(Agent& agent, HealthModule& health)
{
    return health.IsAlive() && (_isAnyJob || HasJob(agent, JobHelper::SOLDIER));
}

void FilterTargetingAgentInAgentSetActionNode::Start()
{
    const AgentList agents = AgentsParameter(*this, 0);
    const Ref<Agent> aimedAt = HasParameter<Agent>(1) ? Quillon::SceneParameter<Agent>(*this, 1) : FindCurrentAgent();
    if (!RequireValidParameters(WarnOn::CONSOLE)) {
        return;
    }
    AgentList kept;
    AgentList rejected;
    for (const Ref<Agent>& agent : agents) {
        const Ref<TargetModule> targets = agent->GetModule<TargetModule>();
        // An agent without a target module counts as not aiming and goes to output 1.
        const bool isAiming = targets && targets->TargetAgent().Get() == aimedAt.Get();
        (isAiming ? kept : rejected).push_back(agent);
    }
    WriteSetOutput(*this, 0, std::move(kept));
    WriteSetOutput(*this, 1, std::move(rejected));
}

bool OrderAgentSetByHealthActionNode::Complete()
{
    const Ref<Quillon::AgentSet> set = Quillon::SetParameter(*this, 0);
    if (!RequireValidParameter(0, WarnOn::CONSOLE)) {
        return false;
    }
    const bool isByFraction = ParameterOr<bool>(1, false);
    // The pair compares its rank first, so agents without health lead whatever the others' values.
    // With 40 of 200 and 30 of 50 hit points, the second agent comes first by hit points, but the
    // first one does by fraction, 0.2 against 0.6.
    SortSet(*set, [isByFraction](const Ref<Agent>& agent) {
        const Ref<HealthModule> health = GetModuleFromAgent<HealthModule>(agent.Get());
        if (!health) {
            return std::pair(0, 0.0f);
        }
        return std::pair(1, isByFraction ? health->HealthRatio() : health->Health());
    });
    return true;
}

bool OrderAgentSetByStatActionNode::Complete()
{
    const Ref<Quillon::AgentSet> set = Quillon::SetParameter(*this, 0);
    if (!RequireValidParameter(0, WarnOn::CONSOLE)) {
        return false;
    }
    const StatType stat = EnumParameter<StatType>(*this, 1);
    // Each warning is given once an agent, rather than at each comparison.
    for (const Ref<Agent>& agent : set->Agents()) {
        if (!agent) {
            Console::Warning(TypeName() + " agentset contains null agent.");
        } else if (!GetModuleFromAgent<StatModule>(agent.Get())) {
            Console::Warning(TypeName() + " : " + agent->Name() + " has no stat module.");
        }
    }
    // Three ranks: null agents, then agents without stats, then the rest by value. The rank keeps
    // a negative stat behind the agents that have none.
    SortSet(*set, [stat](const Ref<Agent>& agent) {
        if (!agent) {
            return std::pair(0, 0.0f);
        }
        const Ref<StatModule> stats = GetModuleFromAgent<StatModule>(agent.Get());
        return stats ? std::pair(2, stats->Stat()[stat]) : std::pair(1, 0.0f);
    });
    return true;
}

bool CountAgentSetActionNode::Complete()
{
    const Ref<Quillon::AgentSet> set = Quillon::SetParameter(*this, 0);
    if (!RequireValidParameter(0, WarnOn::CONSOLE)) {
        return false;
    }
    SetOutput<int>(0, set->Count());
    return true;
}

bool ExpendAgentSetActionNode::Complete()
{
    const Ref<Quillon::AgentSet> set = Quillon::SetParameter(*this, 0);
    const Ref<Agent> agent = Quillon::SceneParameter<Agent>(*this, 1);
    if (!RequireValidParameters(WarnOn::CONSOLE)) {
        return false;
    }
    // Copies the whole list, not just the matched agents, so that the push below does not touch
    // the set that others may hold.
    AgentList agents = set->Agents();
    agents.push_back(agent);
    UpdateData<Quillon::AgentSet>(GetParametersSymbol(0), New<Quillon::AgentSet>(std::move(agents)));
    return true;
}

bool FindAgentByNameActionNode::Complete()
{
    SceneObject* found = Global<Scenes>().FindObject(Parameter<std::string>(0));
    if (!found) {
        Console::Warning("Find Agent Action node : Not found");
        Fail();
        return false;
    }
    // A single object is examined, so an object of the same name without a controller makes the
    // node fail even if an agent bears that name too.
    const Quillon::AgentController* controller = found->GetComponent<Quillon::AgentController>();
    if (!controller) {
        Console::Warning("Find Agent Action node : Game object found is not an agent");
        Fail();
        return false;
    }
    SetOutput<Agent>(0, controller->agent);
    return true;
}

} // namespace Halberd
