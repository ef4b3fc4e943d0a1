/*
 * Checks effects that run on a timer: health changes over time, shields, statuses, buffs and
 * reflected damage. Watch counts an effect's ticks and notes the world time at which it ends, and
 * the tests advance the world and compare. Several cases turn on whether an end is announced at
 * all, so endedAt starts at -1 to mean that none was.
 */
#include "ai/runtime/agents/Agent.h"
#include "game/battle/modules/DamageReflection.h"
#include "game/battle/modules/FamilyModule.h"
#include "game/battle/modules/HealthEffect.h"
#include "game/battle/modules/HealthModule.h"
#include "game/data/effects/Shield.h"
#include "game/data/effects/Status.h"
#include "game/helpers/battle/JobHelper.h"
#include "support/game/BattleAgentTest.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using Quillon::Agent;
using testing::ElementsAre;

} // namespace

class TimedEffectsTest : public Testing::BattleAgentTest
{
protected:
    /// Counts the ticks and the end of an effect.
    void Watch(AOverTimeEffect& effect)
    {
        effect.ticked.Bind({&effect, [this](AOverTimeEffect&) { ++ticks; }});
        effect.ended.Bind({&effect, [this](AOverTimeEffect&) { endedAt = WorldTime(); }});
    }

    int ticks = 0;
    float endedAt = -1;
};

TEST_F(TimedEffectsTest, AHealthEffectTicksOnEveryWholeSecond)
{
    const Ref<Agent> origin = SpawnSoldier({.name = "Okoro"});
    // Pairs a duration in seconds with the number of ticks expected from it.
    struct Case
    {
        float duration;
        int ticks;
    };
    // 2.5 s gives 80 % of the change, and less than a second nothing.
    for (const Case test : {Case{5, 5}, Case{2.5f, 2}, Case{0.5f, 0}}) {
        // The counters belong to the fixture and are shared by all cases, so they start afresh for
        // each one.
        ticks = 0;
        endedAt = -1;
        const float start = WorldTime();
        const auto effect = New<HealthEffect>(test.duration, -100, *origin, DamageType::ABILITY, 1, 0);
        Watch(*effect);
        // Five ticks beyond the duration leave room for the end to be announced.
        Tick(static_cast<int>(test.duration / TICK) + 5);
        EXPECT_EQ(test.ticks, ticks) << test.duration;
        EXPECT_NEAR(test.duration, endedAt - start, 2 * TICK) << test.duration;
        // The change is divided by the duration, not by the number of ticks. For 2.5 s that is -40
        // a tick, and two ticks make -80 of the -100.
        EXPECT_FLOAT_EQ(-100 / test.duration, effect->DeltaHealthPerTick());
    }
}

TEST_F(TimedEffectsTest, ADeployedAgentsEffectIsCreditedToItsParentButKeyedByItself)
{
    const Ref<Agent> parent = SpawnSoldier({.name = "Adeyemi"});
    const Ref<Agent> turret = SpawnAgent("Turret", {}, "Blue");
    // The job has to be in the world before it can be looked up and applied to the turret.
    world->AddJob(New<Quillon::Job>(JobHelper::DEPLOYED));
    world->GetJobByName(JobHelper::DEPLOYED)->Apply(*turret);
    turret->AddModule(New<FamilyModule>());
    turret->GetModule<FamilyModule>()->SetParent(*parent);

    const auto effect = New<HealthEffect>(3, -30, *turret, DamageType::ABILITY, 2, 0.5f);
    // The effect keeps two ids: the turret that made it and the parent that gets the credit.
    EXPECT_EQ(turret->id, effect->CreationAgentId());
    EXPECT_EQ(parent->id, effect->OriginAgentId());
    EXPECT_EQ("Blue", effect->OriginAgentTeamName());
    EXPECT_EQ(0, effect->Lifesteal()) << "a turret has no stats";
}

TEST_F(TimedEffectsTest, AShieldBrokenToZeroEndsWithoutTellingAndAWholeOneTells)
{
    const auto broken = New<Shield>(1, 20);
    Watch(*broken);
    // The damage equals the shield's 20, leaving exactly 0. The 30 ticks that follow are 1.2 s,
    // past its 1 s, yet no end is announced.
    broken->ApplyDamage(20);
    Tick(30);
    EXPECT_EQ(-1, endedAt);

    const auto whole = New<Shield>(1, 20);
    Watch(*whole);
    // 20 - 5 leaves 15, so this shield still stands when its time is up and its end is announced.
    whole->ApplyDamage(5);
    Tick(30);
    EXPECT_GT(endedAt, 0);
    EXPECT_EQ(15, whole->CurrentValue());
}

TEST_F(TimedEffectsTest, AStatusWithoutDurationNeverEnds)
{
    const Ref<Agent> origin = SpawnSoldier({.name = "Okoro"});
    const auto status = New<Status>(StatusKind::ROOT, 0, *origin);
    Watch(*status);
    // Adding time to a status without a timer must not create one, or the endless root would end
    // after 3 s.
    status->AddTimeToTimer(3);
    Tick(30);
    EXPECT_FALSE(status->HasTimer());
    EXPECT_EQ(-1, endedAt);
}

TEST_F(TimedEffectsTest, BuffsTellDebuffsBySignAndCopyTheirTimerUnstarted)
{
    // A flat 5 outweighs the negative share, so this is no debuff; with a flat value of 0 the
    // share alone makes it one.
    EXPECT_FALSE(Buff(1, 3, 5, -0.1f, true, true).IsDebuff());
    EXPECT_TRUE(Buff(1, 3, 0, -0.1f, true, true).IsDebuff());

    const auto timed = New<Buff>(2, 3, 1.0f, 0.0f, 4.0f, true, true);
    const Buff copy(*timed);
    EXPECT_FLOAT_EQ(4, copy.Duration());
    EXPECT_FALSE(copy.HasTimer() && copy.TimeLeft() < 4);
    // Ten ticks are 0.4 s: the original's time goes down while the copy stays at its full 4 s.
    Tick(10);
    EXPECT_FLOAT_EQ(4, copy.TimeLeft()) << "the copy's timer does not run";
    EXPECT_LT(timed->TimeLeft(), 4);

    // A refresh with a new duration lasts exactly that long from now.
    timed->RefreshTimer(1);
    Watch(*timed);
    const float start = WorldTime();
    Tick(40);
    EXPECT_NEAR(1, endedAt - start, 2 * TICK);
}

TEST_F(TimedEffectsTest, AReflectionAppliesAllItHoldsNewestFirst)
{
    const Ref<Agent> soldier = SpawnSoldier({.name = "Brannock", .team = "Blue"});
    const Ref<Agent> attacker = SpawnSoldier({.name = "Kowal", .team = "Red"});
    const auto attackerHealth = attacker->GetModule<HealthModule>();
    std::vector<float> applied;
    float previous = attackerHealth->Health();
    // Each change is measured against the health before it, so the list shows the single hits and
    // their order, not just their sum of -6.
    attackerHealth->healthChanged.Bind({attackerHealth.Get(), [&](HealthModule& changed) {
                                            applied.push_back(changed.Health() - previous);
                                            previous = changed.Health();
                                        }});
    const auto reflection = New<DamageReflection>(*soldier, 5, 0.3f);
    reflection->AddDamageReflected(*attacker, -1);
    reflection->AddDamageReflected(*attacker, -2);
    reflection->AddDamageReflected(*attacker, -3);
    // Eight ticks are 0.32 s, just past the 0.3 given to the reflection.
    Tick(8);
    EXPECT_THAT(applied, ElementsAre(-3, -2, -1));
    EXPECT_EQ(DamageType::TRUE_DAMAGE, attackerHealth->LastDamageType());
    // The reflected damage is credited to the soldier who reflects it, not to the attacker who
    // takes it.
    EXPECT_EQ(soldier->id, attackerHealth->LastOriginAgentId());
}

} // namespace Halberd
