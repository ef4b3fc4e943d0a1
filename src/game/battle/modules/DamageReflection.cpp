/*
 * Queues the negative health amounts owed to each attacker and applies them in batches on a
 * repeating timer. AddDamageReflected changes no health itself; that happens on a tick or a direct
 * call of ForceApplyDamage, which share one loop. The queues are keyed by agent id, and a separate
 * list of handles leads back to the agents.
 */
#include "game/battle/modules/DamageReflection.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/world/Timer.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/StatModule.h"

namespace Halberd {

DamageReflection::DamageReflection(Quillon::Agent& originAgent, float duration, float reflectionPercentage)
    : _originAgent(&originAgent), _percentage(reflectionPercentage)
{
    CreateTimer(TIMER_NAME, duration, TICK_TIME);
    _timer->ticked.Bind({this, &DamageReflection::OnTicked});
    StartTimer();
}

void DamageReflection::AddDamageReflected(Quillon::Agent& agent, float amount)
{
    // An id keeps its entry after its amounts are taken, so a returning attacker is not listed
    // twice.
    if (!_agentIdToDamageReflected.Contains(agent.id)) {
        _agents.push_back(&agent);
    }
    _agentIdToDamageReflected.GetOrAdd(agent.id).push_back(amount);
}

void DamageReflection::ForceApplyDamage()
{
    const Ref<DamageReflection> keep = this;
    if (!_originAgent) {
        return;
    }
    const Ref<Quillon::Agent> origin = _originAgent.Get();
    const Ref<StatModule> originStats = origin->GetModule<StatModule>();
    // The loop runs over a copy, since a hit may lead back here and add an attacker, or dispose
    // the effect and clear _agents.
    const std::vector<Handle<Quillon::Agent>> agents = _agents;
    for (const Handle<Quillon::Agent>& attacker : agents) {
        if (!attacker || !originStats) {
            continue;
        }
        const Ref<HealthModule> health = attacker->GetModule<HealthModule>();
        if (!health) {
            continue;
        }
        // A soldier that hurts itself is its own attacker: what it reflects now waits for the next tick.
        std::vector<float> pending;
        pending.swap(_agentIdToDamageReflected.GetOrAdd(attacker->id));
        // With -5 queued before -3, -3 is applied first.
        for (auto amount = pending.rbegin(); amount != pending.rend(); ++amount) {
            health->DeltaHealth(*amount, DamageType::TRUE_DAMAGE, origin->id, origin->teamName, false, 0, {});
        }
    }
}

void DamageReflection::Dispose()
{
    AOverTimeEffect::Dispose();
    _agentIdToDamageReflected.Clear();
    _agents.clear();
}

void DamageReflection::OnTicked(Quillon::Timer&)
{
    ForceApplyDamage();
}

} // namespace Halberd
