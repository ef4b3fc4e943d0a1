/*
 * Turns a tester's command into direct calls on the battle modules of the picked agents. Each
 * processor first has ParametersOf view the command's parameters as the kinds it expects, and
 * returns false before it touches an agent when they do not fit. It then walks the agents, passes
 * over those that IsInScene rejects or that lack the module, and calls the module for the rest.
 * The processors keep no state between commands, and true means that the command could be read,
 * not that an agent was changed.
 */
#include "game/battle/debug/CommandProcessors.h"

#include "ai/runtime/agents/Actor.h"
#include "ai/runtime/agents/Agent.h"
#include "base/containers/Lists.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/SoldierHealthModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/modules/ThreatModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/data/debug/BattleDebugCommand.h"
#include "game/data/stats/StatType.h"
#include "game/data/stats/StatusKind.h"

#include <limits>

namespace Halberd {

namespace {

using Agents = GenericCommandParameter<Ref<Quillon::Agent>>;
using Integers = GenericCommandParameter<int>;
using Floats = GenericCommandParameter<float>;

/// The parameters as the kinds given, in order, or nothing when the command holds others.
template <class... Kinds>
std::optional<std::tuple<const Kinds&...>> ParametersOf(const Debug::Command& command)
{
    if (command.parameters.size() != sizeof...(Kinds)) {
        return std::nullopt;
    }
    size_t index = 0;
    // The braces matter: the elements of a braced list are evaluated from left to right, so
    // index++ gives parameter 0 to the first kind, 1 to the second and so on. The order of plain
    // function arguments would be open.
    const std::tuple<const Kinds*...> typed{Cast<Kinds>(command.parameters[index++].Get())...};
    // Cast gives null for a parameter of another kind, and one null is enough to make the fold
    // false.
    const bool allFit = std::apply([](const auto*... parameters) { return (parameters && ...); }, typed);
    if (!allFit) {
        return std::nullopt;
    }
    // The tuple refers to the command's own parameters and copies nothing, so it must not outlive
    // the command.
    return std::apply([](const auto*... parameters) { return std::tuple<const Kinds&...>(*parameters...); }, typed);
}

/// An agent that is still in the scene.
bool IsInScene(const Ref<Quillon::Agent>& agent)
{
    // The order of the tests counts: each pointer is checked before the next one is read through
    // it.
    return agent && agent->actor && agent->actor->sceneObject;
}

// The position is an index into the list of values, not the value's own number: with values 0, 5
// and 9, position 1 gives 5.
template <class E>
E EnumAtPosition(int position)
{
    return At(EnumValues<E>(), position);
}

// For parameters that stand for a single value though they arrive as a list; further entries are
// ignored.
template <class T>
T First(const GenericCommandParameter<T>& parameter)
{
    return At(parameter.targets, 0);
}

} // namespace

bool AddStatusCommandProcessor::Process(const Debug::Command& command)
{
    const auto parameters = ParametersOf<Agents, Integers, Floats>(command);
    if (!parameters) {
        return false;
    }
    const auto& [agents, statuses, duration] = *parameters;
    for (const Ref<Quillon::Agent>& agent : agents.targets) {
        const auto module = IsInScene(agent) ? agent->GetModule<StatusModule>() : nullptr;
        if (!module) {
            continue;
        }
        for (const int position : statuses.targets) {
            // Runs once for each pair of agent and status: two agents and three statuses make six
            // calls, all with the same duration. The agent itself is passed as the source.
            module->AddStatus(EnumAtPosition<StatusKind>(position), First(duration), *agent);
        }
    }
    return true;
}

bool RemoveStatusCommandProcessor::Process(const Debug::Command& command)
{
    const auto parameters = ParametersOf<Agents, Integers>(command);
    if (!parameters) {
        return false;
    }
    const auto& [agents, statuses] = *parameters;
    for (const Ref<Quillon::Agent>& agent : agents.targets) {
        const auto module = IsInScene(agent) ? agent->GetModule<StatusModule>() : nullptr;
        if (!module) {
            continue;
        }
        for (const int position : statuses.targets) {
            module->RemoveStatus(EnumAtPosition<StatusKind>(position));
        }
    }
    return true;
}

bool KillAgentCommandProcessor::Process(const Debug::Command& command)
{
    const auto parameters = ParametersOf<Agents>(command);
    if (!parameters) {
        return false;
    }
    const auto& [agents] = *parameters;
    for (const Ref<Quillon::Agent>& agent : agents.targets) {
        if (!IsInScene(agent)) {
            continue;
        }
        // Blocking the weapon does not depend on the health below: an agent without a
        // SoldierHealthModule stops shooting but takes no damage.
        if (const auto weapon = agent->GetModule<WeaponModule>()) {
            weapon->UpdateShootBlockers(true, WeaponModule::SANDBOX);
        }
        if (const auto health = Cast<SoldierHealthModule>(agent->GetModule<HealthModule>().Get())) {
            // The lowest finite float outweighs any finite health: 500 plus this amount is still
            // about -3.4e38. NO_AGENT stands where a real hit would name the shooter.
            health->DeltaHealth(-std::numeric_limits<float>::max(), DamageType::TRUE_DAMAGE, HealthModule::NO_AGENT, "",
                                false, 0, {});
        }
    }
    return true;
}

bool ForceTargetCommandProcessor::Process(const Debug::Command& command)
{
    const auto parameters = ParametersOf<Agents, Agents>(command);
    if (!parameters) {
        return false;
    }
    const auto& [attackers, targets] = *parameters;
    // An empty list has no front, so it becomes a null target, which the test below turns away.
    const Ref<Quillon::Agent> target = targets.targets.empty() ? nullptr : targets.targets.front();
    // Checked before the attackers are touched, so a missing target changes no one's threat. Here
    // false can also answer a command whose parameters fit.
    if (!IsInScene(target)) {
        return false;
    }
    for (const Ref<Quillon::Agent>& attacker : attackers.targets) {
        const auto threat = IsInScene(attacker) ? attacker->GetModule<ThreatModule>() : nullptr;
        if (threat) {
            threat->SetAgentAsHighestThreat(target.Get());
        }
    }
    return true;
}

bool BuffCommandProcessor::Process(const Debug::Command& command)
{
    const auto parameters = ParametersOf<Integers, Agents, Integers, Floats, Floats, Floats>(command);
    if (!parameters) {
        return false;
    }
    const auto& [buffId, agents, stat, flat, percent, duration] = *parameters;
    // Looked up once, before the agents, because it is the same for each of them; the other values
    // are read again for each agent.
    const auto statType = static_cast<int>(EnumAtPosition<StatType>(First(stat)));
    for (const Ref<Quillon::Agent>& agent : agents.targets) {
        const auto stats = IsInScene(agent) ? agent->GetModule<StatModule>() : nullptr;
        if (stats) {
            stats->AddBuff(First(buffId), statType, First(flat), First(percent), First(duration), false, false);
        }
    }
    return true;
}

bool DebuffCommandProcessor::Process(const Debug::Command& command)
{
    const auto parameters = ParametersOf<Integers, Agents>(command);
    if (!parameters) {
        return false;
    }
    const auto& [buffId, agents] = *parameters;
    for (const Ref<Quillon::Agent>& agent : agents.targets) {
        const auto stats = IsInScene(agent) ? agent->GetModule<StatModule>() : nullptr;
        if (stats) {
            // The id is the one that BuffCommandProcessor passed to AddBuff, so the tester has to
            // give the same number to take that buff off.
            stats->RemoveBuff(First(buffId), false);
        }
    }
    return true;
}

bool ActiveAbilityCommandProcessor::Process(const Debug::Command& command)
{
    const auto parameters = ParametersOf<Agents>(command);
    if (!parameters) {
        return false;
    }
    const auto& [agents] = *parameters;
    for (const Ref<Quillon::Agent>& agent : agents.targets) {
        const auto abilities = IsInScene(agent) ? agent->GetModule<AbilityModule>() : nullptr;
        if (abilities) {
            // Called whatever state the ability is in; no test for a running cooldown is made
            // here.
            abilities->ForceWaitForChannel();
        }
    }
    return true;
}

} // namespace Halberd
