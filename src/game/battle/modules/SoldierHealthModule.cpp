/*
 * Works out how much of a health change reaches the soldier, with damage carried as a negative
 * delta and a heal as a positive one. DeltaHealth drives the chain: it hands the running delta
 * from one Compute step to the next, applies the result, and only then pays lifesteal to the
 * attacker. The steps that depend on stats read the owner's StatModule, which may arrive after
 * Initialize, and leave the delta as it is until then. A running damage reflection is shared
 * between that chain and the methods that start, end and reset it.
 */
#include "game/battle/modules/SoldierHealthModule.h"

#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/world/Environment.h"
#include "game/battle/modules/DamageReflection.h"
#include "game/battle/modules/ExtraLifeModule.h"
#include "game/battle/modules/FamilyModule.h"
#include "game/battle/modules/ShieldModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/data/weapons/WeaponFamily.h"
#include "game/helpers/battle/JobHelper.h"
#include "game/helpers/logs/StatsConditionalLogger.h"

#include <algorithm>

namespace Halberd {
namespace {

// Accepts null and answers false, so callers can pass an origin agent that was not found.
bool IsSoldier(const Quillon::Agent* agent)
{
    return agent && agent->jobName == JobHelper::SOLDIER;
}

/// The stat that lowers the damage of a weapon family, or none.
std::optional<StatType> FamilyReduction(uint32_t weaponFamilyId)
{
    switch (static_cast<WeaponFamily>(weaponFamilyId)) {
    case WeaponFamily::LMG:
        return StatType::LMG_DAMAGE_REDUCTION;
    case WeaponFamily::SNP:
        return StatType::SNIPER_DAMAGE_REDUCTION;
    case WeaponFamily::GUN:
        return StatType::GUN_DAMAGE_REDUCTION;
    case WeaponFamily::SG:
        return StatType::SG_DAMAGE_REDUCTION;
    case WeaponFamily::AR:
        return StatType::AR_DAMAGE_REDUCTION;
    case WeaponFamily::SMG:
        return StatType::SMG_DAMAGE_REDUCTION;
    // Any other family has no stat of its own, so only the reduction common to all weapons
    // applies.
    default:
        return std::nullopt;
    }
}

} // namespace

SoldierHealthModule::SoldierHealthModule(float health, OrderedMap<uint32_t, float> constants)
    : HealthModule(health), _constants(std::move(constants))
{
}

SoldierHealthModule::~SoldierHealthModule() = default;

// Modules can be added in any order, so when the stats are not there yet this waits for the
// owner's moduleAdded signal.
void SoldierHealthModule::Initialize(Quillon::Environment& environment)
{
    HealthModule::Initialize(environment);
    _statModule = owner->GetModule<StatModule>();
    if (!_statModule) {
        owner->moduleAdded.Bind({this, &SoldierHealthModule::OnStatModuleAdded});
    }
}

void SoldierHealthModule::OnStatModuleAdded(Quillon::Agent& agent, Quillon::AbstractModule& module)
{
    if (auto* stats = Cast<StatModule>(&module)) {
        _statModule = stats;
        // One StatModule is enough; later additions no longer need to be heard.
        agent.moduleAdded.Unbind({this, &SoldierHealthModule::OnStatModuleAdded});
    }
}

void SoldierHealthModule::DeltaHealth(float deltaHealth, DamageType damageTypeEnum, Quillon::AgentId originAgentId,
                                      const std::string& originAgentTeamName, bool isAoe, float lifesteal,
                                      const HealthChangeParameters& parameters)
{
    // Holds a reference to this module until the call returns, because the signals and health
    // changes below run other code that could release it.
    const Ref<SoldierHealthModule> keep = this;
    float delta = deltaHealth;
    // A dead soldier takes no more damage, and returning here leaves the records of the last hit
    // untouched. A heal still goes through.
    if (delta < 0 && !IsAlive()) {
        return;
    }
    RecordOrigin(damageTypeEnum, originAgentId, originAgentTeamName);
    // Damage is negative, so the sign is flipped: a delta of -40 is stored as 40, and a heal as 0.
    _lastRawDamage = std::max(0.0f, -delta);
    const Ref<Quillon::Agent> origin = GetOriginAgent(originAgentId);

    float lifestealAmount = 0;
    if (delta > 0) {
        const float healed = ComputeHeal(delta);
        LOG_STAT(LogHeal(_statModule ? _statModule->Stat().healReceived : 0.0f, healed));
        delta = healed;
    } else if (delta < 0) {
        LOG_STAT(InitDamageLog(*owner, origin.Get()));
        LOG_STAT(LogOriginalDamage(delta));
        const bool isWeaponType = damageTypeEnum == DamageType::NORMAL || damageTypeEnum == DamageType::NORMAL_CRITICAL;
        const bool isAbilityType =
            damageTypeEnum == DamageType::ABILITY || damageTypeEnum == DamageType::ABILITY_CRITICAL;
        const auto* weapon = std::get_if<WeaponHitParameters>(&parameters);

        // A change that lacks the inputs of a step skips that step and goes through the others.
        if (isWeaponType && weapon) {
            delta = ComputePerBulletDamage(delta, *weapon);
            LOG_STAT(LogDamageAfterApplying(delta, "per bullet", static_cast<float>(weapon->magazineSize)));
            delta = ComputeDamageReflection(delta, origin.Get());
            LOG_STAT(LogDamageAfterApplying(delta, "damage reflection"));
            delta = ComputeArmor(delta, *weapon);
            LOG_STAT(LogDamageAfterApplying(delta, "armor", weapon->armorPenetration));
            delta = ComputeWeaponDamageReduction(delta, weapon->weaponFamilyId);
            LOG_STAT(LogDamageAfterApplying(delta, "weapon damage reduction"));
        } else {
            // Reached by ability damage, by every other damage type, and by weapon damage that
            // came without weapon parameters. That last case has no magazine size or armor
            // penetration, so the per-bullet and armor steps are left out.
            delta = ComputeDamageReflection(delta, origin.Get());
            LOG_STAT(LogDamageAfterApplying(delta, "damage reflection"));
            if (isWeaponType) {
                delta = ComputeWeaponDamageReduction(delta, 0);
                LOG_STAT(LogDamageAfterApplying(delta, "weapon damage reduction"));
            }
            if (isAbilityType) {
                if (const auto* ability = std::get_if<AbilityHitParameters>(&parameters)) {
                    // A direct ability hit passes a duration of 0, which makes the skill armor
                    // count in full instead of being spread over time.
                    delta = ComputeSkillArmor(delta, ability->modifier, ability->potency, 0);
                    LOG_STAT(
                        LogDamageAfterApplying(delta, "skill armor", ability->modifier,
                                               StatsConditionalLogger::GetSkillArmorDetails(
                                                   SkillArmor(), std::array{ability->modifier, ability->potency})));
                } else if (const auto* overTime = std::get_if<OverTimeParameters>(&parameters)) {
                    delta = ComputeSkillArmor(delta, overTime->modifier, overTime->potency, overTime->duration);
                    LOG_STAT(LogDamageAfterApplying(
                        delta, "skill armor", overTime->modifier,
                        StatsConditionalLogger::GetSkillArmorDetails(
                            SkillArmor(), std::array{overTime->modifier, overTime->potency, overTime->duration})));
                }
                delta = ComputeSkillDamageReduction(delta);
                LOG_STAT(LogDamageAfterApplying(delta, "skill damage reduction"));
            }
        }
        delta = ComputeGeneralDamageReduction(delta, isAoe);
        LOG_STAT(LogDamageAfterApplying(delta, "general damage reduction"));
        // Taken before the shields, so damage that they absorb still feeds the attacker's
        // lifesteal.
        lifestealAmount = ComputeLifesteal(delta, origin.Get(), lifesteal);
        delta = ComputeShield(delta);
        LOG_STAT(LogDamageAfterApplying(delta, "shield"));
        LOG_STAT(ConcludeDamageLog(delta));
        LOG_STAT(PrintDamageLogToEngineConsole());
    }

    ApplyDelta(delta);
    if (lifestealAmount > 0 && IsSoldier(origin.Get())) {
        LOG_STAT(LogLifesteal(*origin, *owner, lifestealAmount));
        ApplyLifesteal(*origin, lifestealAmount);
    }
}

// Besides finding the agent, this replaces _lastOriginAgentId with the parent's id when a deployed
// agent has a parent. A deployed agent without one is credited itself. The result may be null,
// which the later steps treat as an attacker that is not a soldier.
Ref<Quillon::Agent> SoldierHealthModule::GetOriginAgent(Quillon::AgentId originAgentId)
{
    if (!owner || !owner->GetEnvironment()) {
        return nullptr;
    }
    Ref<Quillon::Agent> origin = owner->GetEnvironment()->GetAgentById(originAgentId);
    if (!origin || origin->jobName != JobHelper::DEPLOYED) {
        return origin;
    }
    const Ref<FamilyModule> family = origin->GetModule<FamilyModule>();
    if (family && family->HasParent()) {
        _lastOriginAgentId = family->ParentId();
        return family->Parent().Get();
    }
    return origin;
}

float SoldierHealthModule::ComputeHeal(float delta) const
{
    const float healReceived = _statModule ? _statModule->Stat().healReceived : 0.0f;
    // The stat is a fraction added to the heal: 20 with 0.25 gives 25. The floor of -1 lets a
    // penalty cancel a heal but not turn it into damage.
    return delta + delta * std::max(-1.0f, healReceived);
}

float SoldierHealthModule::ComputePerBulletDamage(float delta, const WeaponHitParameters& weapon) const
{
    // A delta of -120 with a magazine of 30 becomes -4. The check also avoids dividing by zero.
    return weapon.magazineSize > 0 ? delta / static_cast<float>(weapon.magazineSize) : delta;
}

float SoldierHealthModule::ComputeDamageReflection(float delta, Quillon::Agent* originAgent)
{
    if (!_damageReflection) {
        return delta;
    }
    // With a delta of -40 and a percentage of 0.25, -10 is reflected and -30 goes on. The share is
    // taken off even when the attacker is not a soldier; in that case nothing is recorded against
    // it.
    const float reflected = delta * _damageReflection->Percentage();
    if (IsSoldier(originAgent)) {
        _damageReflection->AddDamageReflected(*originAgent, reflected);
        damageReflected.Execute(*this, *originAgent);
    }
    return delta - reflected;
}

float SoldierHealthModule::ComputeArmor(float delta, const WeaponHitParameters& weapon) const
{
    if (!_statModule || weapon.magazineSize <= 0) {
        return delta;
    }
    // The armor is split by the magazine size, as the damage was in ComputePerBulletDamage, so the
    // two stay on the same scale. Raw damage 100, penetration 0.2, armor 0.5 and a magazine of 10
    // give 4, so a delta of -10 becomes -6.
    const float armor = weapon.rawDamage * (1 - weapon.armorPenetration) * _statModule->Stat().bsArmor /
                        static_cast<float>(weapon.magazineSize);
    // Armor larger than the damage stops at 0 and does not heal.
    return std::min(0.0f, delta + armor);
}

float SoldierHealthModule::ComputeWeaponDamageReduction(float delta, uint32_t weaponFamilyId) const
{
    if (!_statModule) {
        return delta;
    }
    const Halberd::Stat& stat = _statModule->Stat();
    // The two reductions multiply and do not add up: -100 with 0.2 and then 0.1 becomes -80 and
    // then -72.
    delta -= stat.weaponDamageReduction * delta;
    if (const std::optional<StatType> reduction = FamilyReduction(weaponFamilyId)) {
        delta -= stat[*reduction] * delta;
    }
    return delta;
}

float SoldierHealthModule::ComputeSkillArmor(float delta, float modifier, float potency, float duration) const
{
    if (!_statModule) {
        return delta;
    }
    // Potency cuts through the armor, and at 1 or more it cancels it. Skill armor 40, modifier 0.5
    // and potency 0.25 give 15.
    float armor = _statModule->Stat().bsSkillArmor * modifier * std::clamp(1 - potency, 0.0f, 1.0f);
    if (duration > 0) {
        // An effect over time shares its armor out over its duration: 15 over a duration of 5
        // takes 3 from this delta.
        armor /= duration;
    }
    return std::min(0.0f, delta + armor);
}

float SoldierHealthModule::SkillArmor() const
{
    return _statModule ? _statModule->Stat().bsSkillArmor : 0.0f;
}

float SoldierHealthModule::ComputeSkillDamageReduction(float delta) const
{
    return _statModule ? delta - _statModule->Stat().abilityDamageReduction * delta : delta;
}

float SoldierHealthModule::ComputeGeneralDamageReduction(float delta, bool isAoe) const
{
    if (!_statModule) {
        return delta;
    }
    const Halberd::Stat& stat = _statModule->Stat();
    // The cap at 1 keeps a larger stat from turning damage into a heal. The area reduction then
    // applies to what is left: -50 with 0.5 and 0.2 becomes -25 and then -20.
    delta -= std::min(stat.damageReduction, 1.0f) * delta;
    if (isAoe) {
        delta -= std::min(stat.aoeDamageReduction, 1.0f) * delta;
    }
    return delta;
}

float SoldierHealthModule::ComputeLifesteal(float delta, const Quillon::Agent* originAgent, float lifesteal)
{
    // Damage already reduced to 0 yields nothing. Otherwise the result is positive, ready to be
    // used as a heal: -30 with 0.1 gives 3.
    if (!IsSoldier(originAgent) || lifesteal <= 0 || delta >= 0) {
        return 0;
    }
    return -delta * lifesteal;
}

float SoldierHealthModule::ComputeShield(float delta)
{
    const Ref<ShieldModule> shields = owner ? owner->GetModule<ShieldModule>() : nullptr;
    if (!shields) {
        return delta;
    }
    const float incoming = delta;
    shields->AbsorbDeltaDamage(delta);
    // The shields change delta in place, so the difference is what they took: from -30 to -10 is
    // 20.
    _lastAbsorbedDamage = delta - incoming;
    return delta;
}

void SoldierHealthModule::ApplyLifesteal(Quillon::Agent& originAgent, float amount)
{
    if (const Ref<HealthModule> health = originAgent.GetModule<HealthModule>()) {
        // Goes through the attacker's own DeltaHealth, so a soldier's heal-received stat scales it
        // too. The lifesteal argument is 0.
        health->DeltaHealth(amount, DamageType::HEAL, originAgent.id, originAgent.teamName, false, 0, {});
    }
}

void SoldierHealthModule::AddDamageReflection(float duration, float reflectionPercentage)
{
    // Ends the running reflection first, so its pending damage is applied and its end is announced
    // before the new start.
    if (_damageReflection) {
        StopDamageReflection();
    }
    _damageReflection = New<DamageReflection>(*owner, duration, reflectionPercentage);
    _damageReflection->ended.Bind({this, &SoldierHealthModule::OnDamageReflectionEnded});
    damageReflectionStarted.Execute(*this);
}

void SoldierHealthModule::StopDamageReflection()
{
    EndDamageReflection();
}

void SoldierHealthModule::OnDamageReflectionEnded(AOverTimeEffect&)
{
    EndDamageReflection();
}

void SoldierHealthModule::EndDamageReflection()
{
    if (!_damageReflection) {
        return;
    }
    // The member is emptied before the effect is forced and disposed, so a nested call through the
    // ended signal finds nothing and returns. The local reference keeps the effect alive
    // meanwhile, and listeners of damageReflectionEnded already see IsReflectingDamage as false.
    const Ref<DamageReflection> ending = std::move(_damageReflection);
    _damageReflection = nullptr;
    ending->ForceApplyDamage();
    ending->Dispose();
    damageReflectionEnded.Execute(*this);
}

void SoldierHealthModule::Kill()
{
    HealthModule::Kill();
    if (owner) {
        if (const Ref<ExtraLifeModule> lives = owner->GetModule<ExtraLifeModule>()) {
            lives->RemoveAllExtraLife();
        }
    }
}

void SoldierHealthModule::Reset()
{
    HealthModule::Reset();
    // Must come before the signals are disposed, so that listeners still hear this reflection end.
    EndDamageReflection();
    damageReflected.Dispose();
    damageReflectionStarted.Dispose();
    damageReflectionEnded.Dispose();
}

void SoldierHealthModule::OnDispose()
{
    if (owner) {
        owner->moduleAdded.Unbind({this, &SoldierHealthModule::OnStatModuleAdded});
    }
    HealthModule::OnDispose();
    _constants.Clear();
    _statModule.Reset();
    damageReflected.Dispose();
    damageReflectionStarted.Dispose();
    damageReflectionEnded.Dispose();
    // Disposes the effect directly instead of calling EndDamageReflection, so no ForceApplyDamage
    // is requested during teardown.
    if (_damageReflection) {
        _damageReflection->Dispose();
        _damageReflection = nullptr;
    }
}

} // namespace Halberd
