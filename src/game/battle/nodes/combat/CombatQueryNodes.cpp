/*
 * Answers questions of the behaviour trees about health, stats and past damage or healing, and
 * changes nothing on the agents asked about. The health and stat nodes read the target's module
 * directly and fail when it is missing. The recount node instead sums entries of the battle log:
 * SetParams prepares the agent ids and the window, then Complete filters the entries against them.
 */
#include "game/battle/nodes/combat/CombatQueryNodes.h"

#include "ai/runtime/brains/BehaviourModule.h"
#include "base/containers/Lists.h"
#include "base/log/Console.h"
#include "game/battle/nodes/NodeParameters.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

using Quillon::WarnOn;

/// For a tree file that forgot the output: which trees the agent runs.
void LogMissingOutput(const Quillon::Agent& agent)
{
#ifndef NDEBUG
    std::string line = "Node should have an output member on agent " + agent.Name() + "\n";
    if (const Ref<Quillon::BehaviourModule> behaviour = agent.GetModule<Quillon::BehaviourModule>()) {
        line += "running bts ";
        for (const std::string& treeName : behaviour->GetRunningBTNames()) {
            line += treeName + ", ";
        }
    }
    Console::Log(line);
#endif
}

} // namespace

bool GetAgentHealthActionNode::Complete()
{
    const Ref<Quillon::Agent> target = TargetOrSelf(0);
    if (!RequireValidParameter(0, WarnOn::CONSOLE)) {
        return true;
    }
    const bool inHitPoints = HasParameter<bool>(1) && Parameter<bool>(1);
    const Ref<HealthModule> health = GetModuleFromAgent<HealthModule>(target.Get());
    if (!health) {
        Fail();
        return true;
    }
    if (!OutputExist(0)) {
        LogMissingOutput(CurrentAgent());
    }
    // An agent with 150 of 600 hit points yields 150 in hit points and 0.25 otherwise.
    SetOutput<float>(0, inHitPoints ? health->Health() : health->HealthRatio());
    return true;
}

bool GetAgentStatActionNode::Complete()
{
    const std::optional<StatType> stat = NodeParameters::Enum<StatType>(*this, 0);
    if (!stat) {
        FailInvalidAgent(WarnOn::CONSOLE);
        return true;
    }
    const Ref<Quillon::Agent> target = TargetOrSelf(1);
    if (!RequireValidParameter(1, WarnOn::CONSOLE)) {
        return true;
    }
    if (!target || !target->HasBody()) {
        FailInvalidAgent(WarnOn::CONSOLE);
        return true;
    }
    const Ref<StatModule> stats = GetModuleFromAgent<StatModule>(target.Get());
    if (!stats) {
        Console::Error(fmt::format("{0} : target {1} has no stat module.", TypeName(), target->Name()));
        Fail();
        return true;
    }
    if (!OutputExist(0)) {
        Console::Error(TypeName() + " : Node should have an ouput float member at 0.");
        Fail();
        return true;
    }
    SetOutput<float>(0, stats->Stat()[*stat]);
    return true;
}

void GetDamageRecountActionNode::SetParams()
{
    // The list is a member that survives the activation, so without clearing it earlier agents
    // would still be counted. Ids are kept because the log entries name agents by id.
    _targetedAgents.clear();
    for (const Ref<Quillon::Agent>& agent : NodeParameters::WholeListParameter(*this, 0)) {
        _targetedAgents.push_back(agent->id);
    }
    _historicDuration = NumberParameter(1);
    _isDelt = HasParameter<bool>(2) && Parameter<bool>(2);
}

bool GetDamageRecountActionNode::Complete()
{
    // The start itself is excluded: at battle time 90 with a window of 10, an entry at 80 is left
    // out and one at 80.5 counts.
    const float windowStart = _currentBattleTime - _historicDuration;
    float sum = 0;
    for (const Ref<IEntry>& entry : _logs) {
        const auto* log = Cast<HealthChangeLog>(entry.Get());
        // IsValidHealthChange is virtual and is what separates damage from healing. As it admits a
        // single sign, the entries of one sum can't cancel each other out.
        if (!log || log->isStashed || !IsValidHealthChange(*log) || log->timestamp <= windowStart) {
            continue;
        }
        // The log keeps the agent whose health changed as the source, and the one that caused it as the target.
        const Quillon::AgentId agent = _isDelt ? log->sourceId : log->targetId;
        if (Contains(_targetedAgents, agent)) {
            sum += log->healthChange;
        }
    }
    // Damage entries of -120 and -30 give 150. When no entry matches, the output is 0 and the node
    // still succeeds.
    SetOutput<float>(0, std::abs(sum));
    return true;
}

} // namespace Halberd
