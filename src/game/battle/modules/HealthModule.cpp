/*
 * Keeps an agent's hit points and life state and reports each change through signals. Direct hits
 * and the ticks of health effects meet in the virtual DeltaHealth, which records the origin and
 * then applies the clamped change. Reaching 0 hit points does not end a life here: Neutralize,
 * Kill and Revive set that state separately. Effects are filed by the agent that applied them, and
 * cleaning up disposes them together with the list of agents aiming at this one.
 */
#include "game/battle/modules/HealthModule.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/agents/AgentSet.h"
#include "base/math/Scalar.h"
#include "game/battle/modules/HealthEffect.h"
#include "game/battle/modules/StatusModule.h"

#include <algorithm>

namespace Halberd {

HealthModule::HealthModule(float health)
    : _maxHealth(health), _health(health), _targetedByAgentSet(New<Quillon::AgentSet>())
{
}

HealthModule::~HealthModule() = default;

void HealthModule::DeltaHealth(float deltaHealth, DamageType damageTypeEnum, Quillon::AgentId originAgentId,
                               const std::string& originAgentTeamName, bool, float, const HealthChangeParameters&)
{
    if (owner) {
        const Ref<StatusModule> status = owner->GetModule<StatusModule>();
        // Invincibility blocks healing as well as damage, and leaves the last origin and
        // `healthChanged` untouched.
        if (status && status->Invincible()) {
            return;
        }
    }
    // Must come before the change, since listeners of `healthChanged` may ask who caused it.
    RecordOrigin(damageTypeEnum, originAgentId, originAgentTeamName);
    ApplyDelta(deltaHealth);
}

void HealthModule::DeltaHealth(float health, Quillon::AgentId originAgentId, const std::string& originAgentTeamName,
                               bool isAoe, float lifesteal)
{
    // Goes through the virtual overload, so a derived class's handling applies here too.
    DeltaHealth(health, DamageType::NORMAL, originAgentId, originAgentTeamName, isAoe, lifesteal, {});
}

void HealthModule::SetHealth(float health)
{
    // Skips the invincibility check and keeps the previously recorded origin and damage type.
    const float previous = _health;
    _health = health;
    _lastDamageDelta = _health - previous;
    healthChanged.Execute(*this);
}

void HealthModule::RecordOrigin(DamageType damageTypeEnum, Quillon::AgentId originAgentId, const std::string& teamName)
{
    _lastDamageType = damageTypeEnum;
    _lastOriginAgentId = originAgentId;
    // Both ids are equal here. A derived class can set them apart, as it can reach both fields.
    _lastRawOriginAgentId = originAgentId;
    _lastOriginTeamName = teamName;
}

void HealthModule::ApplyDelta(float deltaHealth)
{
    // A listener may release this module during the signal; the reference holds it until the
    // method returns.
    const Ref<HealthModule> keep = this;
    const float previous = _health;
    // With 90 of 100 hit points, a heal of 25 gives 100 and a recorded delta of 10. With 20 left,
    // a hit of -50 gives 0 and a delta of -20.
    _health = std::clamp(_health + deltaHealth, 0.0f, _maxHealth);
    _lastDamageDelta = _health - previous;
    healthChanged.Execute(*this);
}

void HealthModule::AddHealthEffect(float deltaHealth, float duration, Quillon::Agent& originAgent, DamageType type,
                                   float modifier, float potency)
{
    // The key is the applying agent, not the credited one, so a deployed agent and its owner each
    // have their own effect on this target.
    if (const Ref<HealthEffect> running = healthEffects.GetOr(originAgent.id, nullptr)) {
        // The first application's duration, type and numbers stay.
        running->ImproveDeltaHealthPerTick(deltaHealth, duration);
        running->RefreshTimer();
        return;
    }
    const auto effect = New<HealthEffect>(duration, deltaHealth, originAgent, type, modifier, potency);
    healthEffects.GetOrAdd(originAgent.id) = effect;
    effect->ticked.Bind({this, &HealthModule::OnHealthEffectTicked});
    effect->ended.Bind({this, &HealthModule::OnHealthEffectEnded});
}

void HealthModule::OnHealthEffectTicked(AOverTimeEffect& effect)
{
    const auto& health = static_cast<HealthEffect&>(effect);
    const OverTimeParameters parameters{
        .modifier = health.Modifier(), .potency = health.Potency(), .duration = health.Duration()};
    // The credited agent is passed as origin, so a deployed agent's ticks count for its parent.
    // The type and parameters are those of the first application, while the amount includes later
    // ones.
    DeltaHealth(health.DeltaHealthPerTick(), health.GetDamageType(), health.OriginAgentId(),
                health.OriginAgentTeamName(), false, health.Lifesteal(), parameters);
}

void HealthModule::OnHealthEffectEnded(AOverTimeEffect& effect)
{
    // Removing the entry drops the map's reference; this one keeps the effect valid until the
    // handler is done.
    const Ref<AOverTimeEffect> keep = &effect;
    const auto& health = static_cast<HealthEffect&>(effect);
    effect.Dispose();
    healthEffects.Remove(health.CreationAgentId());
}

void HealthModule::RemoveAllNegativeHealthEffects()
{
    RemoveHealthEffects(true);
}

void HealthModule::RemoveAllPositiveHealthEffects()
{
    RemoveHealthEffects(false);
}

void HealthModule::RemoveHealthEffects(bool negative)
{
    // Collected first, because removing entries while walking the map would disturb the loop. The
    // references also keep each effect alive past its removal.
    std::vector<Ref<HealthEffect>> toRemove;
    for (const auto& [id, effect] : healthEffects) {
        const float perTick = effect->DeltaHealthPerTick();
        // An effect whose rate is exactly 0, for example after +10 and -10 were combined, is in
        // neither group and stays.
        if (negative ? perTick < 0 : perTick > 0) {
            toRemove.push_back(effect);
        }
    }
    for (const Ref<HealthEffect>& effect : toRemove) {
        effect->Dispose();
        healthEffects.Remove(effect->CreationAgentId());
    }
}

void HealthModule::RegisterForTargetedByAgentSet(Quillon::Agent& agent)
{
    // Duplicates are not filtered: an agent registered twice must be deregistered twice, as one
    // call erases one entry.
    _targetedByAgentSet->Agents().push_back(&agent);
    _targetedByAgentSet->Reset();
    targetedByAgentSetChanged.Execute(*this);
}

void HealthModule::DeregisterForTargetedByAgentSet(Quillon::Agent& agent)
{
    Quillon::AgentList& agents = _targetedByAgentSet->Agents();
    // The projection compares raw pointers with the stored references. An unknown agent erases
    // nothing, but the signal is still raised.
    if (const auto found = std::ranges::find(agents, &agent, &Ref<Quillon::Agent>::Get); found != agents.end()) {
        agents.erase(found);
    }
    _targetedByAgentSet->Reset();
    targetedByAgentSetChanged.Execute(*this);
}

void HealthModule::Neutralize()
{
    if (!_isAlive) {
        return;
    }
    _isAlive = false;
    dying.Execute(*this);
}

void HealthModule::Kill()
{
    // There is no check for being alive, since a neutralised agent already has the flag cleared
    // and its final death must still be signalled.
    _isAlive = false;
    killed.Execute(*this);
}

void HealthModule::CancelNeutralizeHealthModule()
{
    // Decided by the hit points at this moment, so an extra life has to restore them before this
    // call; otherwise the agent is killed.
    if (Math::Approximately(_health, 0.0f)) {
        Kill();
    } else {
        Revive();
    }
}

void HealthModule::Revive()
{
    // Hit points are not touched here.
    _isAlive = true;
    revived.Execute(*this);
}

void HealthModule::PreReset()
{
    // Reset cleans up again, so CleanUp has to bear repeated calls; the second finds no effects
    // and an empty list.
    CleanUp();
}

void HealthModule::Reset()
{
    AbstractModule::Reset();
    CleanUp();
}

void HealthModule::CleanUp()
{
    // The effects are moved out first, so that code reached from a Dispose sees an empty map and
    // can't disturb this loop.
    const OrderedMap<Quillon::AgentId, Ref<HealthEffect>> effects = std::move(healthEffects);
    healthEffects.Clear();
    for (const auto& [id, effect] : effects) {
        effect->Dispose();
    }
    healthChanged.Dispose();
    killed.Dispose();
    _targetedByAgentSet->Agents().clear();
    _targetedByAgentSet->Reset();
    targetedByAgentSetChanged.Dispose();
}

void HealthModule::OnDispose()
{
    AbstractModule::OnDispose();
    CleanUp();
    healthChanged.Dispose();
    killed.Dispose();
    dying.Dispose();
    revived.Dispose();
    targetedByAgentSetChanged.Dispose();
    shotFailedOnTarget.Dispose();
    // Comes last, because CleanUp still uses the set.
    _targetedByAgentSet->Dispose();
}

} // namespace Halberd
