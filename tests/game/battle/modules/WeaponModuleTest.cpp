/*
 * Drives one soldier's weapon through bursts, reloads, blockers and a reset, and checks its state,
 * its ammunition and the rounds it fires. A test calls Arm to spawn the pair, then Aim, which
 * lifts the last blocker and fires the first round within the call, before any tick. Whatever has
 * to shape that round, such as stats or bound callbacks, is therefore set between the two. Ticks
 * then run the timers, recoils and reloads.
 */
#include "game/battle/modules/WeaponModule.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "base/math/Random.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/StatModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/modules/TargetModule.h"
#include "game/data/weapons/WeaponConfig.h"
#include "game/helpers/battle/TagHelper.h"
#include "support/game/BattleAgentTest.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using Quillon::Agent;

// The first buff raises accuracy by 1, so that rounds do not miss. The second is the one a test is
// about; with Arm's default it takes the critical chance below zero, and damage stays plain.
std::vector<Ref<Buff>> Boosts(StatType stat, float flat)
{
    return {New<Buff>(static_cast<int>(StatType::WS_ACCURACY), 1.0f, 0.0f, false, false),
            New<Buff>(static_cast<int>(stat), flat, 0.0f, false, false)};
}

} // namespace

class WeaponModuleTest : public Testing::BattleAgentTest
{
protected:
    /// Okoro's rifle fires bursts of 3, 6 rounds a second, from a magazine of 30, and reloads for 2 s.
    void Arm(std::vector<Ref<Buff>> buffs = Boosts(StatType::WS_CRIT_CHANCE, -1))
    {
        // Seeded before the soldiers are spawned, so that whatever they draw is the same in each
        // run.
        Global<Random>().Seed(5);
        shooter = SpawnSoldier({.name = "Okoro", .team = "Blue", .position = {5, 0, 0}, .preBattleBuffs = buffs});
        target = SpawnSoldier({.name = "Garrity", .team = "Red", .position = {-5, 0, 0}});
        weapon = shooter->GetModule<WeaponModule>();
        // Counts rounds as they leave, including those fired inside a call. Arm does not set the
        // count back, so tests compare it with an earlier value or start from a fresh fixture.
        weapon->shot.Bind({weapon.Get(), [this](WeaponModule&) { ++shots; }});
    }

    void Aim() { shooter->GetModule<TargetModule>()->SetTargetAgent(target.Get()); }

    /// Empties the magazine but for `left` rounds, in as many ticks as that takes.
    void FireUntil(int left)
    {
        // The limit of ticks ends the loop if the weapon gets stuck, and the check after it then
        // fails. After Aim, a call with 29 runs no tick, as the first round has already left a
        // magazine of 30.
        for (int tick = 0; tick < 2000 && weapon->AmmoLeft() > left; ++tick) {
            Tick();
        }
        ASSERT_EQ(left, weapon->AmmoLeft());
    }

    Ref<Agent> shooter;
    Ref<Agent> target;
    Ref<WeaponModule> weapon;
    int shots = 0;
};

TEST_F(WeaponModuleTest, BlockersAreWrittenOutInTheirOrder)
{
    struct Case
    {
        int blockers;
        const char* text;
    };
    // The text is compared whole, punctuation included. The blockers are bits and combine by
    // addition: 8 + 64 + 512 = 584 gives three names, and 0 has a text of its own.
    for (const Case test :
         {Case{0, "NO_BLOCKERS."}, Case{1, "INVALID_TARGET,."}, Case{1024, "TURN_ON_SPOT."},
          Case{8 | 64 | 512, "BT_ACTION, ANIMATION_RUNNING, STOP."},
          Case{2 | 4 | 16 | 32 | 256, "INCAPACITATING_STATUS, DEPLOY_OR_TRANSITION, RUNNING, SANDBOX, RESET."}}) {
        EXPECT_EQ(test.text, WeaponModule::BlockersToString(test.blockers));
    }
}

TEST_F(WeaponModuleTest, OnlyRealChangesOfTheBlockersCount)
{
    Arm();
    int changes = 0;
    // Bound before Aim, so that the target's arrival falls within the count too.
    weapon->blockerChanged.Bind({weapon.Get(), [&changes](WeaponModule&) { ++changes; }});
    EXPECT_EQ(WeaponModule::INVALID_TARGET, weapon->ShootBlockers()) << "no target yet";
    Aim();
    EXPECT_EQ(WeaponState::SHOOTING, weapon->State());
    EXPECT_EQ(1, shots) << "the first round goes at once";

    weapon->UpdateShootBlockers(true, WeaponModule::SANDBOX);
    weapon->UpdateShootBlockers(true, WeaponModule::SANDBOX | WeaponModule::BT_ACTION);
    // STOP was not set, so clearing it changes nothing.
    weapon->UpdateShootBlockers(false, WeaponModule::STOP);
    EXPECT_EQ(WeaponState::NONE, weapon->State());
    EXPECT_EQ(2, changes);

    // Clearing the trees' blocker alone starts a new burst, whose first round goes at once; clearing it with another
    // resumes the burst, at the timer's next tick.
    weapon->UpdateShootBlockers(true, WeaponModule::BT_ACTION);
    // Both bits have to go in one call. Clearing SANDBOX first would leave BT_ACTION to be cleared
    // alone, which starts a new burst and fires at once.
    weapon->UpdateShootBlockers(false, WeaponModule::BT_ACTION | WeaponModule::SANDBOX);
    EXPECT_EQ(WeaponState::SHOOTING, weapon->State());
    EXPECT_EQ(1, shots);
    weapon->UpdateShootBlockers(true, WeaponModule::BT_ACTION);
    weapon->UpdateShootBlockers(false, WeaponModule::BT_ACTION);
    EXPECT_EQ(2, shots);
    // The count of the burst has started over, which tells a new burst from a resumed one.
    EXPECT_EQ(1, weapon->consecutiveShot);
}

TEST_F(WeaponModuleTest, StatusesAndTurnsStopTheFireUntilTheyEnd)
{
    Arm();
    Aim();
    const auto statuses = shooter->GetModule<StatusModule>();
    statuses->AddStatus(StatusKind::STUN, 0, *target);
    EXPECT_EQ(WeaponModule::INCAPACITATING_STATUS, weapon->ShootBlockers());
    EXPECT_TRUE(weapon->IsIncapacitated());
    // The fire resumes within the call, with no tick between.
    statuses->RemoveStatus(StatusKind::STUN);
    EXPECT_EQ(WeaponState::SHOOTING, weapon->State());

    const auto probe = shooter->GetModule<Testing::PresentationProbe>();
    probe->SetWaitingTurnOnSpot(true);
    const int before = shots;
    // Thirty ticks of 0.04 s are 1.2 s, long enough for several rounds at 6 a second if the turn
    // did not block them.
    Tick(30);
    EXPECT_EQ(before, shots);
    EXPECT_EQ(WeaponState::NONE, weapon->State());
    probe->SetWaitingTurnOnSpot(false);
    Tick(30);
    EXPECT_GT(shots, before);
}

TEST_F(WeaponModuleTest, ACriticalIsScaledByTheTargetsReductionUpToAll)
{
    struct Case
    {
        float reduction;
        float multiplier;
    };
    for (const Case test : {Case{0.25f, 1.75f}, Case{2, 1}}) {
        // Arm spawns a new pair, so each case begins in an empty world.
        RestartWorld();
        Arm(Boosts(StatType::WS_CRIT_POWER, 0.5f));
        // Certain criticals: the rifle's chance is 0.05.
        shooter->GetModule<StatModule>()->Stat().wsCritChance = 1;
        Stat& stat = target->GetModule<StatModule>()->Stat();
        // With no armour nothing is subtracted, and the health lost is the scaled damage alone.
        stat.bsArmor = 0;
        stat.criticalDamageReduction = test.reduction;
        const auto health = target->GetModule<HealthModule>();
        // No tick follows, so exactly one round has hit. Plain damage is 20.739: a reduction of
        // 0.25 makes it 36.293, by 1 + 1 - 0.25, and a reduction of 2 counts as 1 and leaves
        // 20.739.
        Aim();
        // 14 * 44.44 for a magazine of 30, by the multiplier 1 + c - c * r with c = 0.5 + 0.5.
        EXPECT_NEAR(14 * 44.44f * test.multiplier / 30, health->MaxHealth() - health->Health(), 0.01f);
        EXPECT_EQ(DamageType::NORMAL_CRITICAL, health->LastDamageType());
    }
}

TEST_F(WeaponModuleTest, AnIncapacitatingStatusCutsAReloadShortWithoutRefilling)
{
    Arm();
    Aim();
    FireUntil(0);
    // The reload starts only once the last round's recoil has played, hence a few ticks.
    Tick(5);
    ASSERT_EQ(WeaponState::RELOADING, weapon->State());
    EXPECT_TRUE(shooter->GetModule<Quillon::ArchetypeModule>()->HasTag(TagHelper::RELOAD));

    shooter->GetModule<StatusModule>()->AddStatus(StatusKind::FEAR, 0, *target);
    EXPECT_EQ(WeaponState::NONE, weapon->State());
    EXPECT_EQ(0, weapon->AmmoLeft());
    EXPECT_FALSE(shooter->GetModule<Quillon::ArchetypeModule>()->HasTag(TagHelper::RELOAD));

    shooter->GetModule<StatusModule>()->RemoveStatus(StatusKind::FEAR);
    EXPECT_EQ(WeaponState::RELOADING, weapon->State()) << "the empty magazine is reloaded again";
    // These 2.2 s cover the whole reload of 2 s, which starts from its beginning, and the round
    // fired at once after it, but not the second round 1/6 s later. That leaves 29.
    Tick(55);
    EXPECT_EQ(WeaponState::SHOOTING, weapon->State());
    EXPECT_EQ(29, weapon->AmmoLeft());
}

TEST_F(WeaponModuleTest, AReloadThatEndsWithoutATargetWaitsForTheNextOne)
{
    Arm();
    Aim();
    FireUntil(0);
    Tick(5);
    ASSERT_EQ(WeaponState::RELOADING, weapon->State());

    // A soft blocker lets the reload run to its end, and the full magazine then waits.
    shooter->GetModule<TargetModule>()->SetTargetAgent(nullptr);
    EXPECT_EQ(WeaponState::RELOADING, weapon->State());
    Tick(55);
    EXPECT_EQ(30, weapon->AmmoLeft());
    EXPECT_EQ(WeaponState::NONE, weapon->State());

    const int before = shots;
    Aim();
    EXPECT_EQ(WeaponState::SHOOTING, weapon->State());
    EXPECT_EQ(before + 1, shots);
}

TEST_F(WeaponModuleTest, AWaveTransitionReloadsOnlyAnEmptyMagazineWithTimeEnough)
{
    Arm();
    Aim();
    FireUntil(29);
    // Ten seconds are plenty, but 29 rounds are left, so nothing is reloaded.
    weapon->ReloadAtWaveTransition(10);
    EXPECT_NE(WeaponState::RELOADING, weapon->State());

    // Empties the magazine without firing, so no recoil stands in the way of the reload.
    weapon->RemoveAmmo(29);
    weapon->ReloadAtWaveTransition(1.5f);
    EXPECT_NE(WeaponState::RELOADING, weapon->State()) << "2 s of reload do not fit in 1.5";
    weapon->ReloadAtWaveTransition(2.5f);
    EXPECT_EQ(WeaponState::RELOADING, weapon->State());
}

TEST_F(WeaponModuleTest, AReloadLastsItsDurationLessTheStatButAtLeastASecond)
{
    Arm(Boosts(StatType::WS_RELOAD, 0.9f));
    Aim();
    FireUntil(0);
    // Minus one means not seen yet. The callback takes the first start and the first change after
    // it, and ignores later ones. Should no reload happen, the difference is 0 and the test fails.
    float reloadStart = -1;
    float reloadEnd = -1;
    weapon->stateChanged.Bind({weapon.Get(), [&](WeaponModule& changed) {
                                   if (changed.State() == WeaponState::RELOADING) {
                                       reloadStart = WorldTime();
                                   } else if (reloadStart >= 0 && reloadEnd < 0) {
                                       reloadEnd = WorldTime();
                                   }
                               }});
    // At 2.4 s there is room even for a reload of the full 2 s, which the tolerance of 0.08 s
    // would then reject.
    Tick(60);
    EXPECT_NEAR(1, reloadEnd - reloadStart, 2 * TICK);
}

TEST_F(WeaponModuleTest, TheWatchdogEndsAShotWhoseRecoilNeverPlays)
{
    Arm();
    // The animator stands still, idle on every layer, and never ends the burst's recoil.
    shooter->GetModule<Quillon::AnimationModule>()->DisableAllAnimators();
    Tick(2);
    Aim();
    Tick(40);
    EXPECT_EQ(1, console.Take("is lock on animation_running blocker and already do nothing."));
    // A burst has 3 rounds, so a fourth shows that another burst has begun.
    EXPECT_GE(shots, 4) << "the break came, and the next burst";
}

TEST_F(WeaponModuleTest, AResetWeaponNeverFiresAgain)
{
    Arm();
    Aim();
    weapon->PreReset();
    EXPECT_EQ(WeaponState::NONE, weapon->State());
    weapon->Reset();
    const int before = shots;
    // Clearing these blockers would let an ordinary weapon with a target fire again. After Reset
    // it must not, and the timer is gone.
    weapon->UpdateShootBlockers(false, WeaponModule::STOP);
    weapon->UpdateShootBlockers(false, WeaponModule::RESET);
    Tick(40);
    EXPECT_EQ(before, shots);
    EXPECT_FALSE(weapon->GetTimer());
}

} // namespace Halberd
