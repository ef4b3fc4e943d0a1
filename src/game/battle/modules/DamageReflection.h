#pragma once

#include "ai/runtime/agents/AgentId.h"
#include "base/containers/OrderedMap.h"
#include "game/data/effects/AOverTimeEffect.h"

#include <vector>

namespace Quillon {
class Agent;
}

namespace Halberd {

class HealthModule;
class StatModule;

/// Sends a share of the damage that a soldier takes back to its attackers, as true damage, five times a second.
class DamageReflection final : public AOverTimeEffect
{
public:
    static constexpr float TICK_TIME = 0.2f;
    static constexpr char TIMER_NAME[] = "DamageReflection";

    /// `reflectionPercentage` is a share, from 0 to 1. Starts at once.
    DamageReflection(Quillon::Agent& originAgent, float duration, float reflectionPercentage);

    /// `amount` is negative: the attacker will be hurt by it.
    void AddDamageReflected(Quillon::Agent& agent, float amount);

    /// Applies every pending amount now, as a tick does.
    void ForceApplyDamage();

    const Handle<Quillon::Agent>& OriginAgent() const { return _originAgent; }
    float Percentage() const { return _percentage; }

    void Dispose() override;

private:
    void OnTicked(Quillon::Timer& timer);

    Handle<Quillon::Agent> _originAgent;
    OrderedMap<Quillon::AgentId, Handle<StatModule>> _agentIdToStatModule;
    OrderedMap<Quillon::AgentId, Handle<HealthModule>> _agentIdToHealthModule;

    /// Newest last: they are applied newest first.
    OrderedMap<Quillon::AgentId, std::vector<float>> _agentIdToDamageReflected;

    /// In the order of their first reflected hit.
    std::vector<Handle<Quillon::Agent>> _agents;
    float _percentage = 0;
};

} // namespace Halberd
