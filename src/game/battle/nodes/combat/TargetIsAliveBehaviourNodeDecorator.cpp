/*
 * Counts the living agents among the decorated node's targets and asks for an interrupt when the
 * count is zero. Initialize resolves the targets into a list of health handles for the running
 * agent, and IsInterrupt reads that list alone, so agents who join the set later count from the
 * next Initialize on.
 */
#include "game/battle/nodes/combat/TargetIsAliveBehaviourNodeDecorator.h"

#include "ai/runtime/agents/AgentSet.h"

namespace Halberd {

void TargetIsAliveBehaviourNodeDecorator::Initialize()
{
    std::vector<Handle<HealthModule>>& targets = _agentIdToTargetsHealthModule.Current();
    targets.clear();
    Quillon::AgentList agents;
    if (HasParameter<Quillon::Agent>(0)) {
        agents.push_back(Parameter<Quillon::Agent>(0));
    } else if (HasParameter<Quillon::AgentSet>(0)) {
        if (const Ref<Quillon::AgentSet> set = Parameter<Quillon::AgentSet>(0)) {
            agents = set->Agents();
        }
    }
    for (const Ref<Quillon::Agent>& agent : agents) {
        if (!agent) {
            continue;
        }
        // Targets without health are left out, so a list that ends up empty makes IsInterrupt
        // return true.
        if (const Ref<HealthModule> health = HealthOf(*agent)) {
            _agentIdToTargetsHealthModule.Current().push_back(health.Get());
        }
    }
}

bool TargetIsAliveBehaviourNodeDecorator::IsInterrupt()
{
    int aliveCount = 0;
    for (const Handle<HealthModule>& health : _agentIdToTargetsHealthModule.Current()) {
        if (health && health->IsAlive()) {
            ++aliveCount;
        }
    }
    return aliveCount < 1;
}

Ref<HealthModule> TargetIsAliveBehaviourNodeDecorator::HealthOf(const Quillon::Agent& target)
{
    // The cache is keyed by target id, so agents that share a target share its entry.
    if (const Handle<HealthModule>* known = _agentIdToHealthModule.Find(target.id)) {
        return known->Lock();
    }
    const Ref<HealthModule> health = target.GetModule<HealthModule>();
    _agentIdToHealthModule.Set(target.id, health.Get());
    return health;
}

void TargetIsAliveBehaviourNodeDecorator::OnDispose()
{
    _agentIdToHealthModule.Clear();
}

} // namespace Halberd
