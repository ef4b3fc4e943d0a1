/*
 * Runs small fights and checks what abilities, statuses, extra lives and team bonuses change in
 * them. For abilities, ReadAll takes a snapshot of the soldiers, a cast runs until abilityEnded
 * fires, and ChangesSince turns the differences into text lines that are compared with a table.
 * The status, revival and bonus tests enlist their own soldiers and look directly at rules, tags,
 * blockers and stats. The table-driven tests restart the fight for each row, so that one row's
 * soldiers and effects don't carry over into the next.
 */
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/smart-objects/SmartObjectController.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "base/math/Random.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/ExtraLifeModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/ShieldModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/modules/TargetModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/data/abilities/AbilityHelper.h"
#include "game/data/battle/DamageType.h"
#include "game/data/battle/ExtraLife.h"
#include "game/helpers/battle/JobHelper.h"
#include "game/helpers/battle/TagHelper.h"
#include "support/game/FightTest.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using Quillon::Agent;
using ::testing::UnorderedElementsAreArray;

/// What the abilities may change of a soldier.
struct Reading
{
    float health = 0;
    float shield = 0;
    Stat stat;
    std::vector<StatusKind> statuses;
};

// A change in a stat or status outside these two lists goes unnoticed by the ability test, so a
// row that expects a new kind of effect needs it added here first.
constexpr StatType WATCHED_STATS[] = {StatType::BS_DMG,         StatType::BS_ARMOR,      StatType::DAMAGE_REDUCTION,
                                      StatType::WS_CRIT_CHANCE, StatType::WS_CRIT_POWER, StatType::LIFESTEAL};
constexpr StatusKind WATCHED_STATUSES[] = {StatusKind::ROOT, StatusKind::BURN, StatusKind::TAUNT, StatusKind::STUN,
                                           StatusKind::SILENCE};

Reading Read(const Agent& soldier)
{
    Reading reading{.health = soldier.GetModule<HealthModule>()->Health(),
                    .shield = soldier.GetModule<ShieldModule>()->TotalShield(),
                    .stat = soldier.GetModule<StatModule>()->Stat()};
    for (const StatusKind status : WATCHED_STATUSES) {
        if (soldier.GetModule<StatusModule>()->HasStatus(status)) {
            reading.statuses.push_back(status);
        }
    }
    return reading;
}

std::string_view Direction(float before, float after)
{
    // Equal values would read as "down", so callers first check that the two differ.
    return after > before ? "up" : "down";
}

/// One line for each thing that differs between the readings, such as "Picket shield up" or "Collector STUN".
void Compare(std::string_view name, const Reading& before, const Reading& after, std::vector<std::string>& changes)
{
    if (std::abs(after.health - before.health) > 0.01f) {
        changes.push_back(fmt::format("{} health {}", name, Direction(before.health, after.health)));
    }
    if (std::abs(after.shield - before.shield) > 0.01f) {
        changes.push_back(fmt::format("{} shield {}", name, Direction(before.shield, after.shield)));
    }
    // The tolerance is finer than for health because some stats are fractions: a crit chance that
    // goes from 0.1 to 0.105 moves by less than 0.01 and still has to count.
    for (const StatType stat : WATCHED_STATS) {
        if (std::abs(after.stat[stat] - before.stat[stat]) > 0.0001f) {
            changes.push_back(
                fmt::format("{} {} {}", name, EnumName(stat), Direction(before.stat[stat], after.stat[stat])));
        }
    }
    // Only statuses gained are reported; one that was there before and has worn off leaves no
    // line.
    for (const StatusKind status : after.statuses) {
        if (std::ranges::find(before.statuses, status) == before.statuses.end()) {
            changes.push_back(fmt::format("{} {}", name, EnumName(status)));
        }
    }
}

// The lines that Compare must produce for one caster, for the active and for the passive ability.
// They are matched one to one in any order, so a change missing from the list fails the test just
// as an expected change that does not happen.
struct Cast
{
    std::string_view caster;
    std::vector<std::string> active;
    std::vector<std::string> passive;
};

/// The caster and Picket are of Red; Collector, whom the caster aims at, and Surveyor, a metre and a half from her,
/// are of Blue, and so is Bailiff, nine metres away and the most wounded of them. Picket is more wounded than the
/// caster.
const Cast CASTS[] = {
    {"Brannock", {"Brannock shield up", "Picket shield up", "Brannock DAMAGE_REDUCTION up"}, {"Brannock shield up"}},
    {"Okoro", {"Collector health down", "Surveyor health down"}, {"Okoro BS_DMG up"}},
    {"Lindqvist", {"Picket health up", "Lindqvist health up"}, {"Picket health up"}},
    {"Duarte", {"Collector health down", "Collector ROOT"}, {"Duarte WS_CRIT_POWER up"}},
    {"Haddad", {"Collector health down", "Surveyor health down", "Collector BURN"}, {"Haddad BS_ARMOR up"}},
    {"Kowal", {"Collector health down", "Collector BS_ARMOR down"}, {"Kowal LIFESTEAL up"}},
    {"Adeyemi", {"Collector health down"}, {"Picket shield up"}},
    {"Garrity",
     {"Collector TAUNT", "Surveyor TAUNT", "Bailiff TAUNT", "Garrity BS_ARMOR up"},
     {"Garrity DAMAGE_REDUCTION up"}},
    {"Sato", {"Bailiff health down"}, {"Sato WS_CRIT_CHANCE up"}},
    {"Ferreira",
     {"Collector health down", "Surveyor health down", "Collector STUN", "Surveyor STUN"},
     {"Collector SILENCE"}},
    {"Anand",
     {"Anand BS_DMG up", "Picket BS_DMG up", "Anand WS_CRIT_CHANCE up", "Picket WS_CRIT_CHANCE up"},
     {"Anand health up", "Picket health up"}},
    {"Teague",
     {"Collector health down", "Surveyor health down", "Bailiff health down", "Collector BS_DMG down",
      "Surveyor BS_DMG down", "Bailiff BS_DMG down"},
     {"Teague health up"}},
};

class AbilityFightTest : public Testing::FightTest
{
protected:
    // Sets up the soldiers that CASTS describes. It must come after RestartFight, because it
    // enlists them into the current fight and points caster at one of them.
    void Gather(std::string_view casterName)
    {
        caster = &Enlist({.name = casterName, .team = "Red", .position = {0, 0, 4}, .heading = 180});
        Agent& picket = Enlist({.name = "Picket", .team = "Red", .position = {2.5f, 0, 4}, .heading = 180, .row = 1});
        Agent& collector = Enlist({.name = "Collector", .position = {0, 0, -4}});
        Enlist({.name = "Surveyor", .position = {1.5f, 0, -4}, .row = 1});
        Agent& bailiff = Enlist({.name = "Bailiff", .position = {9, 0, -4}, .row = 3});
        // With fire held, weapon shots don't add health changes of their own to those of the
        // ability.
        HoldFire(true);
        // The wounds leave room for heals to show and give abilities that pick the most wounded a
        // clear choice: Bailiff at 0.4 among Blue, and Picket at 0.5 against the caster's 0.9
        // among Red.
        Wound(*caster, 0.9f);
        Wound(picket, 0.5f);
        Wound(bailiff, 0.4f);
        caster->GetModule<TargetModule>()->SetTargetAgent(&collector);
    }

    static void Wound(Agent& soldier, float share)
    {
        const auto health = soldier.GetModule<HealthModule>();
        health->SetHealth(health->MaxHealth() * share);
    }

    /// Every soldier's reading now.
    std::vector<Reading> ReadAll() const
    {
        std::vector<Reading> readings;
        for (const Ref<Agent>& soldier : soldiers) {
            readings.push_back(Read(*soldier));
        }
        return readings;
    }

    std::vector<std::string> ChangesSince(const std::vector<Reading>& before) const
    {
        std::vector<std::string> changes;
        for (size_t index = 0; index < soldiers.size(); ++index) {
            // Readings are paired by position, so nobody may be enlisted between ReadAll and this
            // call.
            Compare(soldiers[index]->actor->sceneObject->Name(), before[index], Read(*soldiers[index]), changes);
        }
        return changes;
    }

    /// Lets the ability through the team's queue, as the battle does once its mana is spent, and runs frames until
    /// its tree has ended it and it cools down, for at most twenty seconds.
    void CastActive()
    {
        AbilityModule& abilities = *caster->GetModule<AbilityModule>();
        abilities.WaitForQueue(AbilityHelper::ACTIVE_ABILITY_BTNAME);
        ASSERT_TRUE(abilities.WaitForChannel(AbilityHelper::ACTIVE_ABILITY_BTNAME));
        RunUntilCooling(AbilityMode::ACTIVE);
    }

    /// Ends the passive ability's cooldown and runs frames until it cools down again.
    void CastPassive()
    {
        caster->GetModule<AbilityModule>()->EndCooldown(AbilityHelper::PASSIVE_ABILITY_BTNAME, false);
        RunUntilCooling(AbilityMode::PASSIVE);
    }

    void RunUntilCooling(AbilityMode mode)
    {
        AbilityModule& abilities = *caster->GetModule<AbilityModule>();
        bool ended = false;
        // The listener filters by mode because the event is shared by the caster's active and
        // passive abilities. It writes to a local variable through a reference, so it has to be
        // unbound before this method returns.
        abilities.abilityEnded.Bind({caster, [&ended, mode](AbilityModule&, const AbilityConfig& config) {
                                         ended = ended || config.mode == mode;
                                     }});
        // 500 frames in twenty seconds make 0.04 seconds a frame, which also converts the tick
        // counts in the tests: Tick(250) is ten seconds.
        for (int frame = 0; frame < 500 && !ended; ++frame) {
            Tick();
        }
        abilities.abilityEnded.UnbindAll(caster);
        EXPECT_TRUE(ended) << caster->Name() << "'s " << EnumName(mode) << " ability never ended; it is "
                           << EnumName(abilities.GetAbilityState(mode));
    }

    Agent* caster = nullptr;
};

TEST_F(AbilityFightTest, EveryActiveAndPassiveAbilityTakesEffect)
{
    for (const Cast& cast : CASTS) {
        SCOPED_TRACE(cast.caster);
        RestartFight();
        // The fixed seed makes random rolls repeat from run to run, whatever rows came before.
        Global<Random>().Seed(5);
        Gather(cast.caster);

        // Taken after Gather, so that the starting wounds don't count as changes.
        std::vector<Reading> before = ReadAll();
        CastActive();
        EXPECT_THAT(ChangesSince(before), UnorderedElementsAreArray(cast.active)) << "active";
        EXPECT_FALSE(caster->GetModule<Quillon::ArchetypeModule>()->HasTag(AbilityHelper::ACTIVE_ABILITY_TAG));

        // The active ability's buffs, debuffs and statuses wear off before the passive ability is tried.
        Tick(250);
        // A fresh baseline, so that what is left of the active ability's effects doesn't count
        // towards the passive one.
        before = ReadAll();
        CastPassive();
        EXPECT_THAT(ChangesSince(before), UnorderedElementsAreArray(cast.passive)) << "passive";
        EXPECT_FALSE(caster->GetModule<Quillon::ArchetypeModule>()->HasTag(AbilityHelper::PASSIVE_ABILITY_TAG));
    }
}

struct StatusCase
{
    StatusKind status;
    /// The main rule that the status gives its soldier, which otherwise goes on fighting.
    std::string_view rule = "Fight";
    bool holdsFire = false;
};

// Stun, fear and daze replace the Fight rule and block fire; root replaces the rule but leaves the
// weapon free. The other rows keep the defaults.
const StatusCase STATUSES[] = {
    {StatusKind::STUN, "Stun", true},
    {StatusKind::FEAR, "Fear", true},
    {StatusKind::DAZE, "Daze", true},
    {StatusKind::ROOT, "Root"},
    {StatusKind::BLIND},
    {StatusKind::SILENCE},
    {StatusKind::HEMORRHAGE},
    {StatusKind::BURN},
    {StatusKind::INVINCIBLE},
    {StatusKind::HACK},
    {StatusKind::TAUNT},
    {StatusKind::STEALTH},
    {StatusKind::SYNCHRONIZED_FIRE},
    {StatusKind::WEAKEN},
};

TEST_F(AbilityFightTest, EveryStatusHoldsItsSoldierAsLongAsItLastsAndGoesWithItsTag)
{
    for (const StatusCase& test : STATUSES) {
        const std::string name(EnumName(test.status));
        SCOPED_TRACE(name);
        RestartFight();
        Global<Random>().Seed(5);
        Agent& okoro = Enlist({.name = "Okoro", .position = {0, 0, -4}});
        Agent& picket = Enlist({.name = "Picket", .team = "Red", .position = {0, 0, 4}, .heading = 180});
        StartFight();
        // Gives the soldier time to settle into the Fight rule, which the assertion below needs as
        // its starting point.
        Tick(10);
        const auto archetype = okoro.GetModule<Quillon::ArchetypeModule>();
        const auto weapon = okoro.GetModule<WeaponModule>();
        const float reduction = okoro.GetModule<StatModule>()->Stat()[StatType::DAMAGE_REDUCTION];
        ASSERT_EQ("Fight", archetype->CurrentRule()->name);

        okoro.GetModule<StatusModule>()->AddStatus(test.status, 2, picket);
        // After these 0.4 seconds the status, given a duration of 2, is still running; the 50
        // ticks further down bring the total to 2.4 seconds, past its end.
        Tick(10);
        EXPECT_TRUE(archetype->HasTag(name));
        EXPECT_EQ(test.rule, archetype->CurrentRule()->name);
        // Only the BT_ACTION bit is looked at, so other bits in the blockers don't affect the
        // result.
        EXPECT_EQ(test.holdsFire, (weapon->ShootBlockers() & WeaponModule::BT_ACTION) != 0);
        const float reductionDuring = okoro.GetModule<StatModule>()->Stat()[StatType::DAMAGE_REDUCTION];
        // Invincibility shows as a damage reduction raised by 1, from 0.2 to 1.2 for instance; the
        // other statuses must leave the stat alone.
        EXPECT_FLOAT_EQ(test.status == StatusKind::INVINCIBLE ? reduction + 1 : reduction, reductionDuring);

        Tick(50);
        EXPECT_FALSE(archetype->HasTag(name));
        EXPECT_EQ("Fight", archetype->CurrentRule()->name);
        EXPECT_EQ(0, weapon->ShootBlockers() & WeaponModule::BT_ACTION);
        EXPECT_FLOAT_EQ(reduction, okoro.GetModule<StatModule>()->Stat()[StatType::DAMAGE_REDUCTION]);
    }
}

TEST_F(AbilityFightTest, ASoldierGrantedALifeGetsUpAtFullHealthAndFightsOn)
{
    Global<Random>().Seed(5);
    Agent& okoro = Enlist({.name = "Okoro", .position = {0, 0, -4}});
    Agent& picket = Enlist({.name = "Picket", .team = "Red", .position = {0, 0, 4}, .heading = 180});
    const auto life = New<ExtraLife>();
    life->owner = &okoro;
    life->self = true;
    // Registered before the fight starts, with the soldier as its owner and self set, so that the
    // life is there when the fall comes.
    okoro.GetModule<ExtraLifeModule>()->RegisterExtraLife(life);
    StartFight();
    Tick(10);
    // Only the fall and the revival are under test.
    HoldFire(true);

    HealthModule& health = *okoro.GetModule<HealthModule>();
    // Damage of the full maximum brings the soldier down whatever health the first ten ticks left.
    health.DeltaHealth(-health.MaxHealth(), DamageType::TRUE_DAMAGE, picket.id, picket.teamName, false, 0, {});
    const auto archetype = okoro.GetModule<Quillon::ArchetypeModule>();
    // The life is used up within the damage call itself, before another frame runs; getting up may
    // take the ticks that follow.
    EXPECT_FALSE(life->available);
    Tick(10);

    EXPECT_TRUE(health.IsAlive());
    EXPECT_FLOAT_EQ(health.MaxHealth(), health.Health());
    EXPECT_FALSE(archetype->HasTag(TagHelper::SELF_REVIVE));
    EXPECT_FALSE(archetype->HasTag(TagHelper::KILLED));
    EXPECT_EQ("Fight", archetype->CurrentRule()->name);
    EXPECT_EQ(0, okoro.GetModule<WeaponModule>()->ShootBlockers() & WeaponModule::BT_ACTION);

    // A second fall, with no life left, is the last.
    health.DeltaHealth(-health.MaxHealth(), DamageType::TRUE_DAMAGE, picket.id, picket.teamName, false, 0, {});
    Tick(2);
    EXPECT_FALSE(health.IsAlive());
    EXPECT_EQ("Killed", archetype->CurrentRule()->name);
}

struct BonusCase
{
    std::string_view bonus;
    StatType stat;
    /// What the second tier adds: a share of the base stat, or a flat value.
    float share = 0;
    float flat = 0;
};

// A row fills in either share or flat and leaves the other at 0, so one formula serves both kinds.
const BonusCase BONUSES[] = {
    {"HOLD_FAST", StatType::BS_HP, 0.14f},
    {"WHITE_HEAT", StatType::BS_SKILL_DMG, 0.18f},
    {"CLEAR_SIGHT", StatType::WS_CRIT_CHANCE, 0, 0.1f},
    {"FIRST_THROUGH", StatType::BS_DMG, 0.1f},
    {"LOCKED_SHIELDS", StatType::BS_ARMOR, 0.25f},
    {"MAKE_DO", StatType::HEAL_RECEIVED, 0, 0.2f},
};

TEST_F(AbilityFightTest, ATeamBonusRaisesItsStatByTheTierThatTheSquadReached)
{
    for (const BonusCase& test : BONUSES) {
        SCOPED_TRACE(test.bonus);
        RestartFight();
        Agent& okoro = Enlist({.name = "Okoro"});
        const StatModule& stats = *okoro.GetModule<StatModule>();
        // The share applies to the base stat while the bonus adds to the current one, so both are
        // read before the bonus is in place.
        const float base = stats.BaseStat()[test.stat];
        const float before = stats.Stat()[test.stat];

        // As the battle gives a soldier its squad's bonus: a smart object that lends the bonus's archetype, in use on
        // a layer of its own, and the tag of the tier reached.
        SceneObject& holder = SceneObject::Create(std::string(test.bonus), okoro.actor->sceneObject.Get());
        auto& controller = holder.AddComponent<Quillon::SmartObjectController>();
        controller.components = {Quillon::SmartObjectController::ComponentsEnum::Archetype};
        controller.archetypeProxy.archetype = fmt::format("Archetype/TeamBonuses/{}", test.bonus);
        controller.layer = holder.Name();
        // The controller must have its smart object by the end of this tick, because Use takes it
        // below.
        Tick();
        ASSERT_TRUE(controller.smartObject);
        okoro.GetModule<Quillon::SmartObjectModule>()->Use(controller.smartObject);
        okoro.GetModule<Quillon::ArchetypeModule>()->AddTag(fmt::format("{}_2", test.bonus));
        Tick(5);

        // HOLD_FAST on a base of 1000 would add 140; CLEAR_SIGHT has no share and adds a flat 0.1.
        EXPECT_NEAR(before + base * test.share + test.flat, stats.Stat()[test.stat], 0.001f);
    }
}

} // namespace
} // namespace Halberd
