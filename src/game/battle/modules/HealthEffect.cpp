/*
 * Builds a running health change from a total and a duration, copying what it needs from the agent
 * that applied it, so that later ticks don't have to read that agent's modules.
 */
#include "game/battle/modules/HealthEffect.h"

#include "ai/runtime/agents/Agent.h"
#include "game/battle/modules/FamilyModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/helpers/battle/JobHelper.h"

namespace Halberd {

HealthEffect::HealthEffect(float duration, float deltaHealth, Quillon::Agent& originAgent, DamageType damageType,
                           float modifier, float potency)
    : _creationAgentId(originAgent.id),
      _originAgentId(originAgent.id),
      _originAgent(&originAgent),
      _deltaHealthPerTick(deltaHealth / duration),
      _originAgentTeamName(originAgent.teamName),
      _damageType(damageType),
      _duration(duration),
      _modifier(modifier),
      _potency(potency)
{
    // Taken from the applying agent itself, before credit may pass to a parent. Without a
    // StatModule both stay 0.
    if (const Ref<StatModule> stats = originAgent.GetModule<StatModule>()) {
        _bsSkillDmg = stats->Stat().bsSkillDmg;
        _lifesteal = stats->Stat().lifesteal;
    }
    if (originAgent.jobName == JobHelper::DEPLOYED) {
        const Ref<FamilyModule> family = originAgent.GetModule<FamilyModule>();
        // Only the credited agent and its id change. The creation id stays, because the health
        // module files and removes the effect by it.
        if (family && family->HasParent() && family->Parent()) {
            _originAgent = family->Parent();
            _originAgentId = family->ParentId();
        }
    }
    CreateTimer("HealthEffect", duration, TICK_TIME);
    StartTimer();
}

void HealthEffect::ImproveDeltaHealthPerTick(float deltaHealth, float duration)
{
    // Rates add up: -50 over 5 seconds ticks at -10, and a further -30 over 3 seconds makes it
    // -20.
    _deltaHealthPerTick += deltaHealth / duration;
}

} // namespace Halberd
