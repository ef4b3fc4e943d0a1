/*
 * Checks an agent's hit points, the effects that change them over time, its way between life and
 * death, and the set of agents that aim at it. The fixture gives a crate a plain health module of
 * 1000 points and spawns a soldier of the other team as the origin of changes. It notes the dying,
 * killed and revived signals in one list, so that their order can be checked. Aiming links two
 * modules: setting a target enters the soldier in the target's set, and the death of either side
 * undoes the link.
 */
#include "game/battle/modules/HealthModule.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/agents/AgentSet.h"
#include "game/battle/modules/HealthEffect.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/modules/TargetModule.h"
#include "support/game/BattleAgentTest.h"

#include <gmock/gmock.h>

namespace Halberd {
namespace {

using Quillon::Agent;
using testing::ElementsAre;

} // namespace

class HealthModuleTest : public Testing::BattleAgentTest
{
protected:
    HealthModuleTest()
    {
        body = SpawnAgent("Crate", {}, "Red");
        body->AddModule(New<HealthModule>(1000));
        health = body->GetModule<HealthModule>();
        // One listener body serves three signals: it captures the signal's address by value and
        // compares it with the module's members to pick the word.
        for (auto* signal : {&health->dying, &health->killed, &health->revived}) {
            signal->Bind({health.Get(), [this, signal](HealthModule&) {
                              heard.emplace_back(signal == &health->dying    ? "dying"
                                                 : signal == &health->killed ? "killed"
                                                                             : "revived");
                          }});
        }
        origin = SpawnSoldier({.name = "Okoro", .team = "Blue"});
    }

    Ref<Agent> body;
    Ref<HealthModule> health;
    Ref<Agent> origin;
    std::vector<std::string> heard;
};

TEST_F(HealthModuleTest, ChangesAreClampedAndAlwaysTold)
{
    int told = 0;
    health->healthChanged.Bind({health.Get(), [&told](HealthModule&) { ++told; }});
    health->SetHealth(980);
    health->DeltaHealth(50, origin->id, origin->teamName, false, 0);
    EXPECT_EQ(1000, health->Health());
    // The delta is what was really applied: from 980, a heal of 50 is cut at the maximum of 1000,
    // which leaves 20.
    EXPECT_EQ(20, health->LastDamageDelta());

    health->SetHealth(0);
    // Nothing is left to take, so the applied delta is 0, yet the type and team are recorded and
    // the listeners told. Two SetHealth and two DeltaHealth calls thus make 4.
    health->DeltaHealth(-30, DamageType::TRUE_DAMAGE, origin->id, "Blue", false, 0, {});
    EXPECT_EQ(0, health->Health());
    EXPECT_EQ(0, health->LastDamageDelta());
    EXPECT_EQ(DamageType::TRUE_DAMAGE, health->LastDamageType());
    EXPECT_EQ("Blue", health->LastOriginTeamName());
    EXPECT_EQ(4, told);
}

TEST_F(HealthModuleTest, AnInvincibleAgentIgnoresEveryChange)
{
    body->AddModule(New<StatusModule>());
    body->GetModule<StatusModule>()->AddStatus(StatusKind::INVINCIBLE, 0, *origin);
    health->DeltaHealth(-30, origin->id, origin->teamName, false, 0);
    EXPECT_EQ(1000, health->Health());
    // The origin is still unset, so an invincible agent drops the change before anything of it is
    // recorded.
    EXPECT_EQ(HealthModule::NO_AGENT, health->LastOriginAgentId());
}

TEST_F(HealthModuleTest, EffectsTickEverySecondOnePerOrigin)
{
    const Ref<Agent> other = SpawnSoldier({.name = "Kowal", .team = "Blue"});
    health->SetHealth(500);
    // The amount is the total for the whole duration: -100 over 4 s gives -25 a tick, and 40 gives
    // 10. Effects are stored by the origin's id, so two origins make two entries.
    health->AddHealthEffect(-100, 4, *origin, DamageType::TRUE_DAMAGE, 1, 0);
    health->AddHealthEffect(40, 4, *other, DamageType::HEAL, 1, 0);
    EXPECT_EQ(2, health->healthEffects.Size());
    // The timers join the world at the next tick: their second ticks fall at 2.04 s.
    Tick(53);
    EXPECT_FLOAT_EQ(500 - 2 * 25 + 2 * 10, health->Health());

    // A second damage from the same origin raises its rate, and the effect runs its 4 s again.
    health->AddHealthEffect(-100, 4, *origin, DamageType::TRUE_DAMAGE, 1, 0);
    // The two rates add up, -25 and -25. Spreading the 50 still due and the new 100 over 4 s would
    // give -37.5 instead.
    EXPECT_FLOAT_EQ(-50, health->healthEffects.At(origin->id)->DeltaHealthPerTick());
    health->RemoveAllNegativeHealthEffects();
    EXPECT_FALSE(health->healthEffects.Contains(origin->id));
    EXPECT_TRUE(health->healthEffects.Contains(other->id));
    // Long enough for the heal's last two ticks. The removed damage takes no more, so the health
    // ends at 500 - 50 + 40 = 490.
    Tick(75);
    EXPECT_TRUE(health->healthEffects.IsEmpty()) << "the heal has run out";
    EXPECT_FLOAT_EQ(500 - 2 * 25 + 4 * 10, health->Health());
}

TEST_F(HealthModuleTest, ALifeGoesFromNeutralisedToRevivedOrDead)
{
    health->Neutralize();
    // The second call tells nothing: "dying" is heard once for each fall.
    health->Neutralize();
    EXPECT_FALSE(health->IsAlive());
    // The health at the moment of the cancel decides the outcome: any amount above zero revives,
    // even this one, while zero below ends in "killed". It must therefore be set before the
    // cancel.
    health->SetHealth(0.01f);
    health->CancelNeutralizeHealthModule();
    EXPECT_TRUE(health->IsAlive());

    health->Neutralize();
    health->SetHealth(0);
    health->CancelNeutralizeHealthModule();
    // Unlike Neutralize, Kill tells its signal again for an agent that is already dead, so a
    // listener can hear "killed" twice.
    health->Kill();
    EXPECT_FALSE(health->IsAlive());
    EXPECT_THAT(heard, ElementsAre("dying", "revived", "dying", "killed", "killed"));
}

TEST_F(HealthModuleTest, TheAgentsAimingAtItAreKeptUntilItDies)
{
    const Ref<Agent> first = SpawnSoldier({.name = "Kowal", .team = "Blue"});
    const Ref<Agent> second = SpawnSoldier({.name = "Haddad", .team = "Blue"});
    int targetChanges = 0;
    first->GetModule<TargetModule>()->targetAgentChanged.Bind({first.Get(), [&](TargetModule&) { ++targetChanges; }});
    first->GetModule<TargetModule>()->SetTargetAgent(body.Get());
    // Setting the same target again changes nothing, so the signal count stays at 1 and the set
    // holds each soldier once.
    first->GetModule<TargetModule>()->SetTargetAgent(body.Get());
    second->GetModule<TargetModule>()->SetTargetAgent(body.Get());
    EXPECT_EQ(2, health->TargetedByAgentSet()->Count());
    EXPECT_EQ(1, targetChanges);

    health->Neutralize();
    EXPECT_EQ(0, health->TargetedByAgentSet()->Count());
    EXPECT_FALSE(first->GetModule<TargetModule>()->TargetAgent());
    EXPECT_FALSE(second->GetModule<TargetModule>()->TargetAgent());
    // Losing the target through its death is told as a change too.
    EXPECT_EQ(2, targetChanges);
}

TEST_F(HealthModuleTest, ASoldierThatSwitchesTargetsLeavesTheFirstAndDropsItsOwnWhenDying)
{
    const Ref<Agent> other = SpawnSoldier({.name = "Kowal", .team = "Red"});
    const auto aim = origin->GetModule<TargetModule>();
    aim->SetTargetAgent(body.Get());
    aim->SetTargetAgent(other.Get());
    EXPECT_EQ(0, health->TargetedByAgentSet()->Count());
    health->Neutralize();
    EXPECT_EQ(other, aim->TargetAgent().Get()) << "the first target's death no longer reaches it";

    // Now the aiming side dies: it drops its target and also leaves that target's set.
    origin->GetModule<HealthModule>()->Neutralize();
    EXPECT_FALSE(aim->TargetAgent());
    EXPECT_EQ(0, other->GetModule<HealthModule>()->TargetedByAgentSet()->Count());
}

TEST_F(HealthModuleTest, ASoldierThatGetsUpAgainDropsItsTargetAtEveryDeath)
{
    const auto aim = origin->GetModule<TargetModule>();
    HealthModule& own = *origin->GetModule<HealthModule>();
    // Several lives are needed here: a clean-up that worked only at the first death would pass
    // round 1 and fail in round 2.
    for (int life = 1; life <= 3; ++life) {
        SCOPED_TRACE(life);
        aim->SetTargetAgent(body.Get());
        ASSERT_EQ(1, health->TargetedByAgentSet()->Count());
        own.Neutralize();
        EXPECT_FALSE(aim->TargetAgent());
        EXPECT_EQ(0, health->TargetedByAgentSet()->Count()) << "it no longer counts among those who aim at the crate";
        // A life of its own stands it up again.
        own.CancelNeutralizeHealthModule();
        ASSERT_TRUE(own.IsAlive());
    }
}

TEST_F(HealthModuleTest, AnImmortalSoldierSurvivesZeroHitPoints)
{
    const Ref<Agent> soldier = SpawnSoldier({.name = "Kowal", .team = "Red"});
    KillAtZeroHealth(*soldier);
    const auto soldierHealth = soldier->GetModule<HealthModule>();
    // Immortality does not stop the loss of hit points, only the death that would follow at zero.
    soldierHealth->SetImmortal(true);
    soldierHealth->DeltaHealth(-5000, origin->id, origin->teamName, false, 0);
    EXPECT_EQ(0, soldierHealth->Health());
    EXPECT_TRUE(soldierHealth->IsAlive());
}

} // namespace Halberd
