/*
 * Reads a target, an amount and a multiplier when a combat node starts, keeps them in members, and
 * applies them when it completes. The target is resolved first, because the way the amount is
 * found depends on whether it is a set or one agent. Apply then hands each agent its amount
 * through ApplyToAgent, which the health change node scales and passes to the HealthModule. Both
 * phases share the members, so each activation has to rewrite them.
 */
#include "game/battle/nodes/combat/AbstractCombatActionNode.h"

#include "base/Error.h"
#include "engine/logging/LiveLogger.h"
#include "game/battle/nodes/NodeParameters.h"

#include <fmt/format.h>

namespace Halberd {

bool AbstractCombatActionNode::Complete()
{
    Apply();
    return true;
}

void AbstractCombatActionNode::OnDispose()
{
    AbstractGenericActionNode::OnDispose();
    _agentSet = nullptr;
    _agent = nullptr;
}

void AbstractCombatActionNode::RecoverParams()
{
    // The values of the last activation, which may have been another agent's, never carry over.
    _deltaHealth = std::numeric_limits<float>::lowest();
    _modifier = 1;
    RecoverTarget();
    // RecoverAmount dereferences a single target without a check of its own, so parameter 0 has to
    // pass first. If either fails, the modifier stays at 1.
    if (!RequireValidParameter(0, Quillon::WarnOn::CONSOLE) || !RecoverAmount()) {
        return;
    }
    if (NodeParameters::HasNumber(*this, 2)) {
        _modifier = NumberParameter(2);
    }
}

void AbstractCombatActionNode::RecoverTarget()
{
    // A list left from an earlier activation would win over _deltaHealth in Apply, so it goes
    // before either return.
    _deltaHealths.reset();
    if (HasParameter<Quillon::AgentSet>(0)) {
        _agentSet = Parameter<Quillon::AgentSet>(0);
        // Each path clears the other reference, since RecoverAmount and Apply tell a set from a
        // single agent by _agentSet alone.
        _agent = nullptr;
        if (!_agentSet) {
            Fail();
        }
        return;
    }
    _agent = Parameter<Quillon::Agent>(0);
    _agentSet = nullptr;
    if (!_agent || !_agent->HasBody()) {
        Fail();
    }
}

bool AbstractCombatActionNode::RecoverAmount()
{
    if (NodeParameters::HasNumber(*this, 1)) {
        _deltaHealth = NumberParameter(1);
        return true;
    }
    if (const std::optional<StatType> statType = NodeParameters::Enum<StatType>(*this, 1)) {
        if (_agentSet) {
            _deltaHealths.emplace();
            for (const Ref<Quillon::Agent>& member : _agentSet->Matches()) {
                // A member without a StatModule still takes a slot, which keeps amounts and
                // members aligned by position: stats of 120, none and 80 give 120, empty, 80, and
                // Apply skips the second.
                _deltaHealths->push_back(StatOf(*member, *statType));
            }
        } else {
            // A single target without a StatModule gets the amount 0 instead of being skipped.
            _deltaHealth = StatOf(*_agent, *statType).value_or(0);
        }
        return true;
    }
    if (!IsCurrentAgentValid()) {
        FailAsInvalid(TypeName() + " agent target", Quillon::WarnOn::CONSOLE);
        return false;
    }
    const Ref<StatModule> stats = GetModuleFromAgent<StatModule>(&CurrentAgent());
    if (!stats) {
        LiveLogger::LogError(fmt::format("{0} agent {1} has no StatModule", TypeName(), CurrentAgent().Name()));
        Fail();
        return false;
    }
    _deltaHealth = stats->Stat()[StatType::BS_SKILL_DMG];
    return true;
}

std::optional<float> AbstractCombatActionNode::StatOf(const Quillon::Agent& target, StatType statType) const
{
    const Ref<StatModule> stats = GetModuleFromAgent<StatModule>(&target);
    if (!stats) {
        return std::nullopt;
    }
    return stats->Stat()[statType];
}

void AbstractCombatActionNode::Apply()
{
    if (!_agentSet) {
        ApplyToAgent(_agent.Get(), _deltaHealth);
        return;
    }
    // The members are taken once: an amount may end a member's life and so change what the set matches.
    const Quillon::AgentList members = _agentSet->Matches();
    for (size_t index = 0; index < members.size(); ++index) {
        if (!_deltaHealths) {
            ApplyToAgent(members[index].Get(), _deltaHealth);
        } else if (index < _deltaHealths->size() && (*_deltaHealths)[index]) {
            ApplyToAgent(members[index].Get(), *(*_deltaHealths)[index]);
        }
    }
}

void AbstractHealthChangeActionNode::RecoverParams()
{
    // Cleared before the base runs, so that a failed activation doesn't keep an earlier duration.
    _duration = 0;
    AbstractCombatActionNode::RecoverParams();
    if (!HasFailed() && NodeParameters::HasNumber(*this, 3)) {
        _duration = NumberParameter(3);
    }
}

void AbstractHealthChangeActionNode::Apply()
{
    _isAoe = static_cast<bool>(_agentSet);
    AbstractCombatActionNode::Apply();
}

void AbstractHealthChangeActionNode::ApplyToAgent(Quillon::Agent* targetAgent, float deltaHealth)
{
    if (!targetAgent) {
        LiveLogger::LogError("Target should not be null.", ArgumentError("The target to apply health change is null"));
        return;
    }
    const Ref<HealthModule> health = GetModuleFromAgent<HealthModule>(targetAgent);
    if (!health) {
        LiveLogger::LogError("Target health module should not be null.",
                             NullError("cannot find any health module for agent " + targetAgent->Name()));
        return;
    }
    // The multiplier comes in here, once per target: an amount of -40 with a modifier of 1.5
    // arrives as -60.
    ModifyHealthToHealthModule(*health, *targetAgent, _modifier * deltaHealth);
}

void AbstractHealthChangeActionNode::ModifyHealthToHealthModule(HealthModule& targetHealthModule, Quillon::Agent&,
                                                                float deltaHealth)
{
    Quillon::Agent& runner = CurrentAgent();
    if (_duration <= 0) {
        targetHealthModule.DeltaHealth(deltaHealth, _damageType, runner.id, runner.teamName, false, 0, {});
        return;
    }
    targetHealthModule.AddHealthEffect(deltaHealth, _duration, runner, _damageType, _modifier, 0);
}

} // namespace Halberd
