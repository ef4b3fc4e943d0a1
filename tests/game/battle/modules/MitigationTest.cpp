#include "ai/runtime/agents/Agent.h"
#include "game/battle/modules/FamilyModule.h"
#include "game/battle/modules/ShieldModule.h"
#include "game/battle/modules/SoldierHealthModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/data/weapons/WeaponFamily.h"
#include "game/helpers/battle/JobHelper.h"
#include "support/game/BattleAgentTest.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using Quillon::Agent;

/// Hit points are kept in floats, around 700.
constexpr float TOLERANCE = 0.001f;

constexpr auto AR = static_cast<uint32_t>(WeaponFamily::AR);

/// Stats of their own: no armour, no reduction, nothing received.
void ClearStats(Agent& soldier)
{
    Stat& stat = soldier.GetModule<StatModule>()->Stat();
    const float health = stat.bsHp;
    stat = Stat();
    stat.bsHp = health;
}

} // namespace

class MitigationTest : public Testing::BattleAgentTest
{
protected:
    MitigationTest()
    {
        attacker = SpawnSoldier({.name = "Okoro", .team = "Blue", .position = {5, 0, 0}});
        target = SpawnSoldier({.name = "Kowal", .team = "Red", .position = {-5, 0, 0}});
        ClearStats(*attacker);
        ClearStats(*target);
        health = target->GetModule<SoldierHealthModule>();
        stat = &target->GetModule<StatModule>()->Stat();
    }

    /// The hit points that a change from the attacker takes away; the target is healed back first.
    float Loss(float delta, DamageType type, const HealthChangeParameters& parameters, bool isAoe = false)
    {
        health->SetHealth(health->MaxHealth());
        health->DeltaHealth(delta, type, attacker->id, attacker->teamName, isAoe, 0, parameters);
        return health->MaxHealth() - health->Health();
    }

    Ref<Agent> attacker;
    Ref<Agent> target;
    Ref<SoldierHealthModule> health;
    Stat* stat = nullptr;
};

TEST_F(MitigationTest, AShotIsSplitPerBulletThenArmouredThenReduced)
{
    // A shot of raw damage 50 from a soldier of damage stat 2, with a magazine of 10 and a penetration of 0.25.
    const WeaponHitParameters shot{
        .magazineSize = 10, .armorPenetration = 0.25f, .weaponFamilyId = AR, .rawDamage = 50};

    stat->bsArmor = 4;
    EXPECT_NEAR(0, Loss(-100, DamageType::NORMAL, shot), TOLERANCE) << "armour takes it all, and heals nothing";

    stat->bsArmor = 1;
    EXPECT_NEAR(6.25f, Loss(-100, DamageType::NORMAL, shot), TOLERANCE);
    stat->weaponDamageReduction = 0.2f;
    EXPECT_NEAR(5, Loss(-100, DamageType::NORMAL, shot), TOLERANCE);
    stat->arDamageReduction = 0.1f;
    EXPECT_NEAR(4.5f, Loss(-100, DamageType::NORMAL_CRITICAL, shot), TOLERANCE);
    stat->damageReduction = 0.1f;
    EXPECT_NEAR(4.05f, Loss(-100, DamageType::NORMAL, shot), TOLERANCE);

    // Another family's reduction does not count, nor an area reduction on a shot.
    stat->aoeDamageReduction = 0.5f;
    const WeaponHitParameters smg{.magazineSize = 10,
                                  .armorPenetration = 0.25f,
                                  .weaponFamilyId = static_cast<uint32_t>(WeaponFamily::SMG),
                                  .rawDamage = 50};
    EXPECT_NEAR(4.5f, Loss(-100, DamageType::NORMAL, smg), TOLERANCE);
    EXPECT_EQ(100, health->LastRawDamage());
}

TEST_F(MitigationTest, ReductionsFollowTheKindOfDamage)
{
    struct Case
    {
        const char* name;
        float delta;
        DamageType type;
        HealthChangeParameters parameters;
        bool isAoe;
        float loss;
    };
    stat->bsSkillArmor = 8;
    stat->abilityDamageReduction = 0.5f;
    stat->aoeDamageReduction = 0.5f;
    const Case cases[] = {
        {"true damage goes through", -40, DamageType::TRUE_DAMAGE, {}, false, 40},
        {"true damage is still an area's", -40, DamageType::TRUE_DAMAGE, {}, true, 20},
        // 20 less the skill armour 8 * 1 * (1 - 0.2), then halved.
        {"an ability", -20, DamageType::ABILITY, AbilityHitParameters{.modifier = 1, .potency = 0.2f}, false, 6.8f},
        // Each tick of an effect over 4 s takes 8 * 0.8 / 4 = 1.6 of armour.
        {"an ability over time", -20, DamageType::ABILITY_CRITICAL,
         OverTimeParameters{.modifier = 1, .potency = 0.2f, .duration = 4}, false, 9.2f},
        {"skill armour never heals", -4, DamageType::ABILITY, AbilityHitParameters{.modifier = 1}, false, 0},
        // Without the weapon's numbers a normal damage skips the split and the armour, and keeps its reductions.
        {"a normal damage over time", -20, DamageType::NORMAL, OverTimeParameters{.duration = 4}, true, 10},
        {"an ability without parameters", -20, DamageType::ABILITY, {}, false, 10},
    };
    for (const Case& test : cases) {
        EXPECT_NEAR(test.loss, Loss(test.delta, test.type, test.parameters, test.isAoe), TOLERANCE) << test.name;
    }

    stat->damageReduction = 1.5f;
    EXPECT_NEAR(0, Loss(-40, DamageType::TRUE_DAMAGE, {}), TOLERANCE) << "a reduction counts up to 1";

    // Invincibility is for the trees to pair with a reduction: a soldier's health does not ask for it.
    stat->damageReduction = 0;
    target->GetModule<StatusModule>()->AddStatus(StatusKind::INVINCIBLE, 0, *attacker);
    EXPECT_NEAR(40, Loss(-40, DamageType::TRUE_DAMAGE, {}), TOLERANCE);
}

TEST_F(MitigationTest, HealsFollowTheHealReceivedStatAndReachTheDead)
{
    const auto heal = [this](float amount) {
        health->SetHealth(100);
        health->DeltaHealth(amount, DamageType::HEAL, attacker->id, attacker->teamName, false, 0, {});
        return health->Health() - 100;
    };
    stat->healReceived = -0.3f;
    EXPECT_FLOAT_EQ(70, heal(100));
    stat->healReceived = -2;
    EXPECT_FLOAT_EQ(0, heal(100));
    EXPECT_EQ(0, health->LastRawDamage());

    health->Neutralize();
    stat->healReceived = 0;
    EXPECT_FLOAT_EQ(50, heal(50));
    health->DeltaHealth(-50, DamageType::TRUE_DAMAGE, attacker->id, attacker->teamName, false, 0, {});
    EXPECT_FLOAT_EQ(150, health->Health()) << "no damage reaches a soldier that is not alive";
}

TEST_F(MitigationTest, ShieldsTakeWhatIsLeftAndLifestealHealsTheAttacker)
{
    config.constants->shieldModuleById.GetOrAdd(ShieldModule::SHIELD_LIFETIME_ID) = 10;
    target->GetModule<ShieldModule>()->AddShield(attacker->id, 30);
    const auto attackerHealth = attacker->GetModule<HealthModule>();
    attackerHealth->SetHealth(100);

    health->DeltaHealth(-50, DamageType::TRUE_DAMAGE, attacker->id, attacker->teamName, false, 0.5f, {});
    EXPECT_FLOAT_EQ(health->MaxHealth() - 20, health->Health());
    EXPECT_FLOAT_EQ(30, health->LastAbsorbedDamage());
    // Half of the 50 that passed the reductions, shields or not.
    EXPECT_FLOAT_EQ(125, attackerHealth->Health());
}

TEST_F(MitigationTest, ADeployedAgentsDamageIsCreditedToItsParent)
{
    const Ref<Agent> turret = SpawnAgent("Turret", {4, 0, 0}, "Blue");
    world->AddJob(New<Quillon::Job>(JobHelper::DEPLOYED));
    world->GetJobByName(JobHelper::DEPLOYED)->Apply(*turret);
    turret->AddModule(New<FamilyModule>());
    const auto family = turret->GetModule<FamilyModule>();
    int parentChanges = 0;
    family->parentChanged.Bind({family.Get(), [&parentChanges](FamilyModule&) { ++parentChanges; }});
    family->SetParent(*attacker);
    family->SetParent(*attacker);
    EXPECT_EQ(1, parentChanges);
    const auto parentHealth = attacker->GetModule<HealthModule>();
    parentHealth->SetHealth(100);

    health->DeltaHealth(-40, DamageType::TRUE_DAMAGE, turret->id, turret->teamName, false, 0.25f, {});
    EXPECT_EQ(attacker->id, health->LastOriginAgentId());
    EXPECT_EQ(turret->id, health->LastRawOriginAgentId());
    EXPECT_FLOAT_EQ(110, parentHealth->Health());

    // A reset forgets the parent and keeps its id; the same parent set again is taken back, and its lifesteal with it.
    family->Reset();
    EXPECT_FALSE(family->Parent());
    family->SetParent(*attacker);
    EXPECT_EQ(attacker.Get(), family->Parent().Get());
    health->DeltaHealth(-40, DamageType::TRUE_DAMAGE, turret->id, turret->teamName, false, 0.25f, {});
    EXPECT_FLOAT_EQ(120, parentHealth->Health());
}

TEST_F(MitigationTest, AReflectionSendsItsShareBackAsTrueDamage)
{
    const auto attackerHealth = attacker->GetModule<HealthModule>();
    std::vector<std::string> heard;
    health->damageReflectionStarted.Bind({health.Get(), [&heard](HealthModule&) { heard.emplace_back("started"); }});
    health->damageReflectionEnded.Bind({health.Get(), [&heard](HealthModule&) { heard.emplace_back("ended"); }});

    health->AddDamageReflection(5, 0.3f);
    EXPECT_NEAR(7, Loss(-10, DamageType::TRUE_DAMAGE, {}), TOLERANCE);
    EXPECT_EQ(attackerHealth->MaxHealth(), attackerHealth->Health()) << "not before the reflection's tick";
    Tick(10);
    EXPECT_FLOAT_EQ(attackerHealth->MaxHealth() - 3, attackerHealth->Health());

    // A second reflection first applies what the first still holds.
    Loss(-10, DamageType::TRUE_DAMAGE, {});
    health->AddDamageReflection(5, 0.5f);
    EXPECT_FLOAT_EQ(attackerHealth->MaxHealth() - 6, attackerHealth->Health());
    EXPECT_THAT(heard, testing::ElementsAre("started", "ended", "started"));
}

TEST_F(MitigationTest, ASoldierThatHurtsItselfWhileReflectingBouncesItOnceATick)
{
    // It is its own attacker: each tick reflects again what the last one applied, and does not go on for ever.
    health->AddDamageReflection(5, 1);
    health->DeltaHealth(-10, DamageType::TRUE_DAMAGE, target->id, target->teamName, false, 0, {});
    EXPECT_EQ(health->MaxHealth(), health->Health());
    Tick(10);
    EXPECT_EQ(health->MaxHealth(), health->Health()) << "what it reflected onto itself went out again";
    EXPECT_TRUE(health->IsReflectingDamage());
}

} // namespace Halberd
