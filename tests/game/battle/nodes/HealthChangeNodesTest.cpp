/*
 * Tests how the damage and heal nodes turn their arguments into a change of the target's health.
 * The arguments go by position: target, amount, modifier, duration, damage type, a flag that
 * forbids the critical roll, and one that forces a critical. Results are read from the target's
 * health module, as health lost or as the raw damage, type and origin recorded there. The runner
 * is the attacker, and its stats and weapon stay as set for later runs in the same test.
 */
#include "ai/runtime/modules/BlackboardModule.h"
#include "game/battle/modules/HealthEffect.h"
#include "game/battle/modules/SoldierHealthModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/battle/nodes/CombatNodeTest.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/weapons/WeaponConfig.h"

#include <gmock/gmock.h>

namespace Halberd {

using Quillon::Agent;

class HealthChangeNodesTest : public CombatNodeTest
{
protected:
    HealthChangeNodesTest()
    {
        enemy = Soldier("Kowal", "Red", {-5, 0, 0});
        other = Soldier("Adeyemi", "Red", {-5, 0, 3});
    }

    static Ref<SoldierHealthModule> HealthOf(const Agent& agent) { return agent.GetModule<SoldierHealthModule>(); }

    // Measured from the maximum, so losses and heals add up over several runs. A test that wants
    // the loss of one run has to start from full health.
    static float Lost(const Agent& agent) { return HealthOf(agent)->MaxHealth() - HealthOf(agent)->Health(); }

    /// The attacker's weapon, with that critical power.
    void SetCriticalPower(float power) { me->GetModule<WeaponModule>()->Config()->criticalPower = power; }

    Ref<Agent> enemy;
    Ref<Agent> other;
};

TEST_F(HealthChangeNodesTest, ADamageTakesTheAmountTimesTheModifierAsAnAbilityOfTheRunner)
{
    // The loss is 100 x 0.5 = 50. No damage type is given, and the hit is recorded as an ability.
    EXPECT_EQ(SUCCESS, Run("Combat/Damage", {enemy, 100.0f, 0.5f}));
    EXPECT_FLOAT_EQ(50, Lost(*enemy));
    EXPECT_EQ(DamageType::ABILITY, HealthOf(*enemy)->LastDamageType());
    EXPECT_EQ(me->id, HealthOf(*enemy)->LastOriginAgentId());

    // Without an amount, the runner's skill damage; without a modifier, 1.
    StatOf(*me).bsSkillDmg = 30;
    // The second enemy is still unhurt, so its loss shows this run alone: 30 x 1 = 30.
    EXPECT_EQ(SUCCESS, Run("Combat/Damage", {other}));
    EXPECT_FLOAT_EQ(30, Lost(*other));
}

TEST_F(HealthChangeNodesTest, ASetTakesOneAmountOrEachMemberItsOwnStat)
{
    // Each member takes the full 40; the amount is not shared out among them.
    EXPECT_EQ(SUCCESS, Run("Combat/Damage", {SetOf({enemy, other}), 40}));
    EXPECT_FLOAT_EQ(40, Lost(*enemy));
    EXPECT_FLOAT_EQ(40, Lost(*other));

    // A heal of a fifth of each one's own hit points.
    StatOf(*enemy).bsHp = 100;
    StatOf(*other).bsHp = 50;
    // A stat as the amount is read from each target, not from the runner. Enemy regains 0.2 x 100
    // = 20 and has 40 - 20 = 20 still lost; other regains 0.2 x 50 = 10 and has 30 lost.
    EXPECT_EQ(SUCCESS, Run("Combat/Heal", {SetOf({enemy, other}), Enum(StatType::BS_HP), 0.2f}));
    EXPECT_FLOAT_EQ(20, Lost(*enemy));
    EXPECT_FLOAT_EQ(30, Lost(*other));
    EXPECT_EQ(DamageType::HEAL, HealthOf(*other)->LastDamageType());

    // Members that have left the scene are dropped; an empty set applies nothing and succeeds.
    EXPECT_EQ(SUCCESS, Run("Combat/Damage", {SetOf({}), 40}));
}

TEST_F(HealthChangeNodesTest, ADurationMakesAHealthEffectOfTheRunnerInstead)
{
    EXPECT_EQ(SUCCESS, Run("Combat/Heal", {enemy, 10, 1, 5.0f}));
    EXPECT_FLOAT_EQ(0, Lost(*enemy)) << "nothing at once";
    // The effect is stored under the runner's id. The assertion ends the test when the entry is
    // missing, since the next line reads it.
    ASSERT_TRUE(HealthOf(*enemy)->healthEffects.Contains(me->id));
    // The sign tells the two nodes apart: a heal has a positive change per tick, a damage a
    // negative one.
    EXPECT_LT(0, HealthOf(*enemy)->healthEffects.At(me->id)->DeltaHealthPerTick());

    EXPECT_EQ(SUCCESS, Run("Combat/Damage", {other, 10, 1, 5.0f}));
    ASSERT_TRUE(HealthOf(*other)->healthEffects.Contains(me->id));
    EXPECT_GT(0, HealthOf(*other)->healthEffects.At(me->id)->DeltaHealthPerTick());
    EXPECT_FLOAT_EQ(0, Lost(*other));
}

TEST_F(HealthChangeNodesTest, ACriticalMultipliesByThePowerOfWeaponAndStat)
{
    SetCriticalPower(1.5f);
    StatOf(*me).wsCritPower = 0.2f;

    // A forced critical of an ability damage.
    EXPECT_EQ(SUCCESS, Run("Combat/Damage", {enemy, 100, 1, 0, Enum(DamageType::ABILITY), false, true}));
    // The powers of weapon and stat are added before they multiply: 100 x (1.5 + 0.2) = 170.
    EXPECT_FLOAT_EQ(170, Lost(*enemy));
    EXPECT_EQ(DamageType::ABILITY_CRITICAL, HealthOf(*enemy)->LastDamageType());

    // A true damage is never a critical.
    EXPECT_EQ(SUCCESS, Run("Combat/Damage", {other, 100, 1, 0, Enum(DamageType::TRUE_DAMAGE), false, true}));
    EXPECT_FLOAT_EQ(100, Lost(*other));

    // A normal damage rolls; a sure critical chance always wins the roll, unless the node may not roll.
    StatOf(*me).wsCritChance = 1;
    HealthOf(*enemy)->SetHealth(HealthOf(*enemy)->MaxHealth());
    EXPECT_EQ(SUCCESS, Run("Combat/Damage", {enemy, 100, 1, 0, Enum(DamageType::NORMAL)}));
    EXPECT_EQ(DamageType::NORMAL_CRITICAL, HealthOf(*enemy)->LastDamageType());
    // The raw damage is compared here because a normal damage is split after that value is
    // recorded.
    EXPECT_FLOAT_EQ(170, HealthOf(*enemy)->LastRawDamage());
    // The sixth argument forbids the roll, so even with the critical chance still at 1 the damage
    // stays at 100 and its type stays NORMAL.
    EXPECT_EQ(SUCCESS, Run("Combat/Damage", {enemy, 100, 1, 0, Enum(DamageType::NORMAL), true}));
    EXPECT_EQ(DamageType::NORMAL, HealthOf(*enemy)->LastDamageType());
    EXPECT_FLOAT_EQ(100, HealthOf(*enemy)->LastRawDamage());
}

TEST_F(HealthChangeNodesTest, ACriticalDoesNotCarryOverToTheNextActivation)
{
    SetCriticalPower(2);
    Build("Combat/Damage", {enemy, 10, 0, 0, Enum(DamageType::ABILITY), false, true});
    node->dataProxy->parameters[2]->name = "";
    // The same built node is walked three times, and a loss of 20 is the amount of 10 doubled by
    // the critical power. If the node kept the doubled value, the second run would take 40.
    for (int run = 0; run < 3; ++run) {
        HealthOf(*enemy)->SetHealth(HealthOf(*enemy)->MaxHealth());
        EXPECT_EQ(SUCCESS, Walk());
        EXPECT_FLOAT_EQ(20, Lost(*enemy)) << "run " << run;
    }
}

TEST_F(HealthChangeNodesTest, BetweenSoldiersTheAttackerGetsItsBonuses)
{
    const Ref<SoldierConfig> config =
        enemy->GetModule<Quillon::BlackboardModule>()->data->Get<SoldierConfig>("Soldier");
    // The bonus applies because the mask is set to the faction of the target: 100 x 1.5 = 150.
    StatOf(*me).attackingLayerDamagePercent = 0.5f;
    StatOf(*me).attackingLayerMask = config->factionId;
    EXPECT_EQ(SUCCESS, Run("Combat/Damage", {enemy, 100}));
    EXPECT_FLOAT_EQ(150, Lost(*enemy));

    // The two bonuses multiply: 100 x 1.5 x 1.2 = 180. Added together they would give 170.
    StatOf(*me).damageToCrowdControlledTarget = 0.2f;
    enemy->GetModule<StatusModule>()->AddStatus(StatusKind::STUN, 10, *me);
    HealthOf(*enemy)->SetHealth(HealthOf(*enemy)->MaxHealth());
    EXPECT_EQ(SUCCESS, Run("Combat/Damage", {enemy, 100}));
    EXPECT_FLOAT_EQ(180, Lost(*enemy));

    // Another soldier's faction does not fit.
    StatOf(*me).attackingLayerMask = config->factionId + 1;
    EXPECT_EQ(SUCCESS, Run("Combat/Damage", {other, 100}));
    EXPECT_FLOAT_EQ(100, Lost(*other));
}

TEST_F(HealthChangeNodesTest, ANormalDamageNeedsTheAttackersWeapon)
{
    EXPECT_EQ(SUCCESS, Run("Combat/Damage", {enemy, 100, 1, 0, Enum(DamageType::NORMAL), true}));
    EXPECT_FLOAT_EQ(100, HealthOf(*enemy)->LastRawDamage()) << "a whole magazine's damage, before the split";

    // Without a weapon a normal damage does nothing but warn, and the node still reports success.
    me->RemoveModule<WeaponModule>();
    HealthOf(*other)->SetHealth(HealthOf(*other)->MaxHealth());
    EXPECT_EQ(SUCCESS, Run("Combat/Damage", {other, 100, 1, 0, Enum(DamageType::NORMAL), true}));
    EXPECT_FLOAT_EQ(0, Lost(*other));
    EXPECT_EQ(1, console.Take("is null so will not be involved in health modif. is it intended?."));
}

TEST_F(HealthChangeNodesTest, AnAgentWithoutStatsDealsItsDamageWithoutTheMitigationsInputs)
{
    // A supervisor of the battle, which is no soldier and carries no stats.
    const Ref<Agent> supervisor = SpawnAgent("Supervisor", {}, "Red");
    // Armour this high would show in the loss if it were applied. The full 100 shows that an
    // attacker without stats bypasses it.
    StatOf(*me).bsArmor = 1000;
    for (const DamageType type : {DamageType::NORMAL, DamageType::ABILITY}) {
        HealthOf(*me)->SetHealth(HealthOf(*me)->MaxHealth());
        Build("Combat/Damage", {me, 100, 1, 0, Enum(type), true});
        // The roles are turned round: the supervisor joins and walks the tree as the runner, and
        // me is the target.
        Join(*supervisor);
        EXPECT_EQ(SUCCESS, Walk(*supervisor));
        EXPECT_EQ(supervisor->id, HealthOf(*me)->LastOriginAgentId());
        EXPECT_EQ(type, HealthOf(*me)->LastDamageType());
        EXPECT_FLOAT_EQ(100, Lost(*me)) << "neither split per bullet nor armoured";
    }
}

TEST_F(HealthChangeNodesTest, InvalidInputFailsWithTheWarnings)
{
    Ref<Agent> gone = Soldier("Haddad", "Red");
    gone->actor->sceneObject->Destroy();
    Tick();
    // The reference still points to an agent, but its scene object is gone. The node has to treat
    // that as invalid too, not just a null target.
    Build("Combat/Damage", {gone, 10});
    EXPECT_EQ(FAILURE, Walk());
    EXPECT_EQ(1, console.Take("DamageActionNode param " + node->dataProxy->parameters[0]->name +
                              " was deemed invalid therefore the bt has failed."));

    // With no amount given, the heal depends on the runner's stats and fails without them. The
    // later heal names an amount of 5 and succeeds although the module is still missing.
    me->RemoveModule<StatModule>();
    EXPECT_EQ(FAILURE, Run("Combat/Heal", {enemy}));
    EXPECT_EQ(1, console.Take("HealActionNode agent " + me->Name() + " has no StatModule"));

    // A target without health is skipped, and the node still succeeds.
    enemy->RemoveModule<SoldierHealthModule>();
    EXPECT_EQ(SUCCESS, Run("Combat/Heal", {enemy, 5}));
    EXPECT_EQ(1, console.Take("Target health module should not be null."));
}

} // namespace Halberd
