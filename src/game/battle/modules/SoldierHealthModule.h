#pragma once

#include "game/battle/modules/HealthModule.h"
#include "game/data/battle/ISoldierLife.h"

namespace Halberd {

class DamageReflection;
class StatModule;

/// The health of a soldier. A damage passes, in this order, the per-bullet split, the reflection, the armour or skill
/// armour, the weapon-family and ability reductions, the general and area reductions, the attacker's lifesteal and
/// the shields; a heal is scaled by the soldier's heal-received stat. Damage done by a deployed agent is credited to
/// the soldier that deployed it.
class SoldierHealthModule final : public HealthModule, public ISoldierLife
{
    DECLARE_TYPE(SoldierHealthModule, HealthModule);

public:
    Signal<HealthModule&> damageReflectionStarted;
    Signal<HealthModule&> damageReflectionEnded;

    /// Part of a damage went back to that attacker.
    Signal<HealthModule&, Quillon::Agent&> damageReflected;

    /// `constants` is the health module's table of the constants model.
    SoldierHealthModule(float health, OrderedMap<uint32_t, float> constants);
    ~SoldierHealthModule() override;

    const OrderedMap<uint32_t, float>& Constants() const { return _constants; }

    bool IsAlive() const override { return HealthModule::IsAlive(); }

    /// What the shields took from the last damage, and the size of the last damage before any mitigation.
    float LastAbsorbedDamage() const { return _lastAbsorbedDamage; }
    float LastRawDamage() const { return _lastRawDamage; }
    bool IsReflectingDamage() const { return static_cast<bool>(_damageReflection); }

    void DeltaHealth(float deltaHealth, DamageType damageTypeEnum, Quillon::AgentId originAgentId,
                     const std::string& originAgentTeamName, bool isAoe, float lifesteal,
                     const HealthChangeParameters& parameters) override;
    using HealthModule::DeltaHealth;

    /// Reflects that share of each damage for that many seconds, in place of a reflection that runs.
    void AddDamageReflection(float duration, float reflectionPercentage);

    /// Applies what is pending and ends the reflection.
    void StopDamageReflection();

    /// Also withdraws the extra lives that the soldier offers.
    void Kill() override;

    void Initialize(Quillon::Environment& environment) override;
    void Reset() override;

protected:
    void OnDispose() override;

private:
    /// The agent credited with a change: a deployed agent's parent in place of the deployed agent.
    Ref<Quillon::Agent> GetOriginAgent(Quillon::AgentId originAgentId);

    float ComputeHeal(float delta) const;
    float ComputePerBulletDamage(float delta, const WeaponHitParameters& weapon) const;
    float ComputeDamageReflection(float delta, Quillon::Agent* originAgent);
    float ComputeArmor(float delta, const WeaponHitParameters& weapon) const;
    float ComputeWeaponDamageReduction(float delta, uint32_t weaponFamilyId) const;
    float ComputeSkillArmor(float delta, float modifier, float potency, float duration) const;
    float SkillArmor() const;
    float ComputeSkillDamageReduction(float delta) const;
    float ComputeGeneralDamageReduction(float delta, bool isAoe) const;
    static float ComputeLifesteal(float delta, const Quillon::Agent* originAgent, float lifesteal);
    float ComputeShield(float delta);
    static void ApplyLifesteal(Quillon::Agent& originAgent, float amount);

    void OnStatModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module);
    void OnDamageReflectionEnded(AOverTimeEffect& effect);
    void EndDamageReflection();

    OrderedMap<uint32_t, float> _constants;
    Handle<StatModule> _statModule;
    Ref<DamageReflection> _damageReflection;
    float _lastAbsorbedDamage = 0;
    float _lastRawDamage = 0;
};

} // namespace Halberd
