/*
 * Works out what a blow is worth and hands it to the target's health module. RecoverParams settles
 * the damage type and any forced critical, Start may roll one, and ModifyHealthToHealthModule adds
 * the bonuses between soldiers and sends the result. Two inherited members carry the critical
 * through these steps: _modifier is multiplied and _damageType changes to a critical kind. So the
 * type must be recovered before a critical is applied, and both must be settled before the blow is
 * sent.
 */
#include "game/battle/nodes/combat/HealthChangeNodes.h"

#include "base/Error.h"
#include "engine/logging/LiveLogger.h"
#include "game/battle/nodes/NodeParameters.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/weapons/WeaponConfig.h"
#include "game/helpers/battle/BlackboardHelper.h"
#include "game/helpers/battle/JobHelper.h"

namespace Halberd {

namespace {

// ApplyCriticalEffect has already rewritten the type when the blow is sent, so the critical kind
// must count as normal too, or it would go out without its weapon parameters.
bool IsNormal(DamageType type)
{
    return type == DamageType::NORMAL || type == DamageType::NORMAL_CRITICAL;
}

bool IsAbility(DamageType type)
{
    return type == DamageType::ABILITY || type == DamageType::ABILITY_CRITICAL;
}

/// Whether the first layer of the attacker's stats names one of the target's groups.
bool FitsAttackingLayer(const Stat& attackerStat, const SoldierConfig& target)
{
    // The mask is compared as one whole value, not bit by bit: a mask of 6 fits a group id of 6,
    // but neither 2 nor 4.
    const uint64_t layer = attackerStat.attackingLayerMask;
    const uint32_t groups[] = {target.roleId,      target.subRoleId, target.factionId,     target.expertiseId,
                               target.alignmentId, target.genderId,  target.weaponFamilyId};
    return std::ranges::any_of(groups, [layer](uint32_t group) { return layer == group; });
}

} // namespace

void DamageActionNode::Start()
{
    AbstractHealthChangeActionNode::Start();
    if (!HasFailed()) {
        RollCritical();
    }
}

void DamageActionNode::RecoverParams()
{
    AbstractHealthChangeActionNode::RecoverParams();
    if (HasFailed()) {
        return;
    }
    // Must be read before parameter 6 is handled, because ApplyCriticalEffect picks the critical
    // kind from this type.
    _damageType = NodeParameters::Enum<DamageType>(*this, 4).value_or(DamageType::ABILITY);
    cannotRollCrit = HasParameter<bool>(5) && Parameter<bool>(5);
    // A forced critical does not look at cannotRollCrit, which stops the roll alone.
    if (HasParameter<bool>(6) && Parameter<bool>(6)) {
        ApplyCriticalEffect();
    }
}

// Rolls for a NORMAL blow alone. A forced critical has already turned NORMAL into NORMAL_CRITICAL,
// so it leaves here and is not multiplied a second time. An ability can be critical through
// parameter 6 only.
void DamageActionNode::RollCritical()
{
    if (cannotRollCrit || _damageType != DamageType::NORMAL) {
        return;
    }
    const Ref<WeaponModule> weapon = AttackerWeapon();
    if (weapon && weapon->RollCritical()) {
        ApplyCriticalEffect();
    }
}

// Adds the weapon's critical power to the attacker's own and multiplies the modifier by the sum:
// with 1.5 and 0.25, a modifier of 2 becomes 2 * 1.75 = 3.5. True damage, or an attacker without
// weapon or stats, stays as it was. Call it once per recovered type, since a second call would
// multiply again.
void DamageActionNode::ApplyCriticalEffect()
{
    const Ref<WeaponModule> weapon = AttackerWeapon();
    // The stats are looked up only once a weapon is found, so an agent with neither logs one error
    // here, not two.
    const Ref<StatModule> stats = weapon ? AttackerStats() : nullptr;
    if (!stats || _damageType == DamageType::TRUE_DAMAGE) {
        return;
    }
    _modifier *= weapon->Config()->criticalPower + stats->Stat()[StatType::WS_CRIT_POWER];
    _damageType = _damageType == DamageType::NORMAL ? DamageType::NORMAL_CRITICAL : DamageType::ABILITY_CRITICAL;
}

Ref<WeaponModule> DamageActionNode::AttackerWeapon()
{
    const Ref<WeaponModule> weapon = GetModuleFromAgent<WeaponModule>(&CurrentAgent());
    if (!weapon) {
        LiveLogger::LogError("Target weapon module should not be null.",
                             NullError("cannot find any weapon module for agent " + CurrentAgent().Name()));
    }
    return weapon;
}

Ref<StatModule> DamageActionNode::AttackerStats()
{
    const Ref<StatModule> stats = GetModuleFromAgent<StatModule>(&CurrentAgent());
    if (!stats) {
        LiveLogger::LogError("Target stat module should not be null.",
                             NullError("cannot find any stat module for agent " + CurrentAgent().Name()));
    }
    return stats;
}

// Takes the damage as a positive amount and negates it on the way out, so 100 reaches the health
// module as -100. With a duration it becomes a health effect and the method ends there, without
// lifesteal or hit parameters.
void DamageActionNode::ModifyHealthToHealthModule(HealthModule& targetHealthModule, Quillon::Agent& targetAgent,
                                                  float deltaHealth)
{
    Quillon::Agent& attacker = CurrentAgent();
    const Ref<StatModule> stats = GetModuleFromAgent<StatModule>(&attacker);
    float amount = deltaHealth;
    if (targetAgent.jobName == JobHelper::SOLDIER) {
        amount = ApplyConditionalDamages(amount, targetAgent);
    }
    if (_duration > 0) {
        const float potency = stats ? stats->Stat()[StatType::POTENCY] : 0;
        targetHealthModule.AddHealthEffect(-amount, _duration, attacker, _damageType, _modifier, potency);
        return;
    }
    float lifesteal = 0;
    HealthChangeParameters parameters;
    if (stats) {
        const Stat& stat = stats->Stat();
        lifesteal = stat[StatType::LIFESTEAL];
        // True damage matches neither branch and keeps the default parameters, as does a blow from
        // an attacker without stats. A normal blow needs the weapon's configuration, so without a
        // weapon it ends here and takes no health.
        if (IsNormal(_damageType)) {
            const Ref<WeaponModule> weapon = GetModuleFromAgent<WeaponModule>(&attacker);
            if (!weapon) {
                LiveLogger::LogWarning("Target weapon module for agent " + attacker.Name() +
                                       " is null so will not be involved in health modif. is it intended?.");
                return;
            }
            const WeaponConfig& config = *weapon->Config();
            // The raw damage already includes the bonuses of ApplyConditionalDamages.
            parameters = WeaponHitParameters{.magazineSize = config.magazineSize,
                                             .armorPenetration = stat[StatType::WS_ARMOR_PEN],
                                             .weaponFamilyId = config.weaponFamilyId,
                                             .rawDamage = amount};
        } else if (IsAbility(_damageType)) {
            parameters = AbilityHitParameters{.modifier = _modifier, .potency = stat[StatType::POTENCY]};
        }
    }
    targetHealthModule.DeltaHealth(-amount, _damageType, attacker.id, attacker.teamName, _isAoe, lifesteal, parameters);
}

// The caller has checked that the target is a soldier; this checks the attacker. The bonuses
// compound, each taken from the amount the previous one left: 100 with a layer bonus of 0.2, an
// augmentation of 0.1 and a crowd control bonus of 0.5 gives 120, then 132, then 198.
float DamageActionNode::ApplyConditionalDamages(float amount, Quillon::Agent& target)
{
    if (CurrentAgent().jobName != JobHelper::SOLDIER) {
        return amount;
    }
    const Ref<StatModule> stats = AttackerStats();
    if (!stats) {
        return amount;
    }
    amount = ApplyDamageForAttackingLayerBuff(amount, stats->Stat(), target);
    return ApplyDamageToCrowdControlled(amount, stats->Stat(), target);
}

float DamageActionNode::ApplyDamageForAttackingLayerBuff(float amount, const Stat& attackerStat, Quillon::Agent& target)
{
    const Ref<Quillon::BlackboardModule> blackboard = GetModuleFromAgent<Quillon::BlackboardModule>(&target);
    if (!blackboard) {
        LiveLogger::LogError("Target blackboard module should not be null.",
                             NullError("cannot find any blackboard module for agent " + target.Name()));
        return amount;
    }
    // A missing configuration costs the layer bonus only, and the augmentation below still
    // applies. A missing blackboard returns earlier and skips both.
    const Ref<SoldierConfig> config = blackboard->data->Get<SoldierConfig>(BlackboardHelper::SOLDIER);
    if (!config) {
        LiveLogger::LogError("Target cannot have no soldier config",
                             NullError("Target Agent " + target.Name() + " has no soldier config"));
    }
    const float layerPercent = attackerStat[StatType::ATTACKING_LAYER_DAMAGE_PERCENT];
    if (layerPercent != 0 && config && FitsAttackingLayer(attackerStat, *config)) {
        amount += amount * layerPercent;
    }
    const float augmentation = attackerStat[StatType::AOE_DAMAGE_AUGMENTATION];
    if (augmentation != 0) {
        amount += amount * augmentation;
    }
    return amount;
}

float DamageActionNode::ApplyDamageToCrowdControlled(float amount, const Stat& attackerStat, Quillon::Agent& target)
{
    const Ref<StatusModule> statuses = GetModuleFromAgent<StatusModule>(&target);
    if (!statuses) {
        LiveLogger::LogError("Target status module should not be null.",
                             NullError("Target Agent " + target.Name() + " has no StatusModule"));
        return amount;
    }
    if (statuses->IsCrowdControlled()) {
        amount += amount * attackerStat[StatType::DAMAGE_TO_CROWD_CONTROLLED_TARGET];
    }
    return amount;
}

} // namespace Halberd
