#pragma once

#include "ai/runtime/agents/AbstractModule.h"
#include "ai/runtime/agents/AgentId.h"
#include "ai/runtime/agents/IPreResetModule.h"
#include "game/battle/modules/HealthChangeParameters.h"
#include "game/data/battle/DamageType.h"

#include <string>

namespace Quillon {
class Agent;
class AgentSet;
} // namespace Quillon

namespace Halberd {

class AOverTimeEffect;
class HealthEffect;

/// An agent's hit points and life state. It applies every health change, runs the health effects over time, records
/// who hit last and who aims at the agent, and tells the watchers of a soldier's death. Soldiers carry the
/// SoldierHealthModule, which mitigates damage first.
class HealthModule : public Quillon::AbstractModule, public Quillon::IPreResetModule
{
    DECLARE_TYPE(HealthModule, Quillon::AbstractModule);

public:
    /// No origin yet.
    static constexpr Quillon::AgentId NO_AGENT = 0xFFFFFFFF;

    /// After every change, also one that changed nothing.
    Signal<HealthModule&> healthChanged;

    /// Died for good.
    Signal<HealthModule&> killed;

    /// Neutralised: the hit points reached 0 and the agent waits for an extra life.
    Signal<HealthModule&> dying;
    Signal<HealthModule&> revived;
    Signal<HealthModule&> targetedByAgentSetChanged;

    /// A shot at this agent missed.
    Signal<> shotFailedOnTarget;

    /// One per agent that applied one.
    OrderedMap<Quillon::AgentId, Ref<HealthEffect>> healthEffects;

    explicit HealthModule(float health);
    ~HealthModule() override;

    float Health() const { return _health; }
    float MaxHealth() const { return _maxHealth; }
    float HealthRatio() const { return _health / _maxHealth; }
    bool IsAlive() const { return _isAlive; }
    bool IsImmortal() const { return _isImmortal; }
    DamageType LastDamageType() const { return _lastDamageType; }

    /// New minus old hit points, after clamping.
    float LastDamageDelta() const { return _lastDamageDelta; }

    /// The soldier credited with the last change, and the agent that made it: a turret's parent and the turret.
    Quillon::AgentId LastOriginAgentId() const { return _lastOriginAgentId; }
    Quillon::AgentId LastRawOriginAgentId() const { return _lastRawOriginAgentId; }
    const std::string& LastOriginTeamName() const { return _lastOriginTeamName; }

    /// The agents that have this one as target.
    const Ref<Quillon::AgentSet>& TargetedByAgentSet() const { return _targetedByAgentSet; }

    /// Positive heals, negative damages. `lifesteal` is the attacker's.
    virtual void DeltaHealth(float deltaHealth, DamageType damageTypeEnum, Quillon::AgentId originAgentId,
                             const std::string& originAgentTeamName, bool isAoe, float lifesteal,
                             const HealthChangeParameters& parameters);

    /// A NORMAL change without parameters.
    void DeltaHealth(float health, Quillon::AgentId originAgentId, const std::string& originAgentTeamName, bool isAoe,
                     float lifesteal);

    /// Not clamped: for the tools and the node that sets hit points.
    void SetHealth(float health);

    /// Starts the origin's effect, or strengthens the one that runs.
    void AddHealthEffect(float deltaHealth, float duration, Quillon::Agent& originAgent, DamageType type,
                         float modifier, float potency);
    void RemoveAllNegativeHealthEffects();
    void RemoveAllPositiveHealthEffects();

    void RegisterForTargetedByAgentSet(Quillon::Agent& agent);
    void DeregisterForTargetedByAgentSet(Quillon::Agent& agent);

    /// Only an alive agent is neutralised.
    void Neutralize();
    virtual void Kill();

    /// Kills at 0 hit points, revives otherwise.
    void CancelNeutralizeHealthModule();
    void Revive();
    void SetImmortal(bool isImmortal) { _isImmortal = isImmortal; }

    void PreReset() override;
    void Reset() override;

protected:
    void OnDispose() override;

    /// Clamps into the hit points, records the real change and raises `healthChanged`.
    void ApplyDelta(float deltaHealth);
    void RecordOrigin(DamageType damageTypeEnum, Quillon::AgentId originAgentId, const std::string& teamName);

    Quillon::AgentId _lastOriginAgentId = NO_AGENT;
    Quillon::AgentId _lastRawOriginAgentId = NO_AGENT;

private:
    void CleanUp();
    void RemoveHealthEffects(bool negative);
    void OnHealthEffectTicked(AOverTimeEffect& effect);
    void OnHealthEffectEnded(AOverTimeEffect& effect);

    float _maxHealth = 0;
    float _health = 0;
    DamageType _lastDamageType = DamageType::NORMAL;
    float _lastDamageDelta = 0;
    std::string _lastOriginTeamName;
    bool _isAlive = true;
    bool _isImmortal = false;
    Ref<Quillon::AgentSet> _targetedByAgentSet;
};

} // namespace Halberd
