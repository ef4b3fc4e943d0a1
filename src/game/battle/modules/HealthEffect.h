#pragma once

#include "ai/runtime/agents/AgentId.h"
#include "game/data/battle/DamageType.h"
#include "game/data/effects/AOverTimeEffect.h"

namespace Quillon {
class Agent;
}

namespace Halberd {

/// A health change spread over time, once a second of world time: damage when negative, healing when positive. An
/// effect put down by a deployed agent is credited to the soldier that deployed it.
class HealthEffect final : public AOverTimeEffect
{
public:
    static constexpr float TICK_TIME = 1.0f;

    /// `deltaHealth` is the whole change, spread over `duration` seconds. Starts at once.
    HealthEffect(float duration, float deltaHealth, Quillon::Agent& originAgent, DamageType damageType, float modifier,
                 float potency);

    /// Adds `deltaHealth / duration` to the change of every tick.
    void ImproveDeltaHealthPerTick(float deltaHealth, float duration);

    /// The agent that applied the effect, by which its health module files it.
    Quillon::AgentId CreationAgentId() const { return _creationAgentId; }

    /// The agent credited with the effect.
    Quillon::AgentId OriginAgentId() const { return _originAgentId; }
    const Handle<Quillon::Agent>& OriginAgent() const { return _originAgent; }
    const std::string& OriginAgentTeamName() const { return _originAgentTeamName; }

    float DeltaHealthPerTick() const { return _deltaHealthPerTick; }
    float BsSkillDmg() const { return _bsSkillDmg; }
    float Lifesteal() const { return _lifesteal; }
    DamageType GetDamageType() const { return _damageType; }
    float Duration() const { return _duration; }
    float Modifier() const { return _modifier; }
    float Potency() const { return _potency; }

private:
    Quillon::AgentId _creationAgentId = 0;
    Quillon::AgentId _originAgentId = 0;
    Handle<Quillon::Agent> _originAgent;
    float _deltaHealthPerTick = 0;
    float _bsSkillDmg = 0;
    float _lifesteal = 0;
    std::string _originAgentTeamName;
    DamageType _damageType = DamageType::NORMAL;
    float _duration = 0;
    float _modifier = 0;
    float _potency = 0;
};

} // namespace Halberd
