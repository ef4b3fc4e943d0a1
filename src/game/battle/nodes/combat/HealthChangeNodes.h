#pragma once

#include "game/battle/nodes/combat/AbstractCombatActionNode.h"

namespace Halberd {

/// "Combat/Damage". Parameters 0 to 3 as its base, then 4: the damage type (ABILITY when absent), 5: the damage may not
/// roll a critical, 6: the damage is a critical without rolling. Between soldiers it adds the attacker's bonuses
/// against fitting and crowd-controlled targets, and it gives the mitigation what it needs of the blow.
class DamageActionNode final : public AbstractHealthChangeActionNode
{
    DECLARE_TYPE(DamageActionNode, AbstractHealthChangeActionNode);

public:
    bool cannotRollCrit = false;

protected:
    void Start() override;
    void RecoverParams() override;
    void ModifyHealthToHealthModule(HealthModule& targetHealthModule, Quillon::Agent& targetAgent,
                                    float deltaHealth) override;

private:
    void RollCritical();
    void ApplyCriticalEffect();
    float ApplyConditionalDamages(float amount, Quillon::Agent& target);
    float ApplyDamageForAttackingLayerBuff(float amount, const Stat& attackerStat, Quillon::Agent& target);
    float ApplyDamageToCrowdControlled(float amount, const Stat& attackerStat, Quillon::Agent& target);
    Ref<WeaponModule> AttackerWeapon();
    Ref<StatModule> AttackerStats();
};

/// "Combat/Heal": its base with the type HEAL. A soldier's heal is then scaled by its HEAL_RECEIVED.
class HealActionNode final : public AbstractHealthChangeActionNode
{
    DECLARE_TYPE(HealActionNode, AbstractHealthChangeActionNode);

public:
    HealActionNode() { _damageType = DamageType::HEAL; }
};

} // namespace Halberd
