/*
 * Drives the state that brings in the next enemy wave, from its entry to the state that follows.
 * The fixture ends the first of two waves as won; a test then enlists its enemies, enters the
 * state and lets time run. Tags set by hand stand in for the soldiers' behaviour: DEPLOY marks one
 * sent to cover, IDLE one that has got there. The state leaves for the running battle, for the end
 * of the wave when no enemy is left, or for the closing state after a give-up.
 */
#include "game/battle/states/EndTransitionBattleState.h"
#include "BattleStateTest.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "game/battle/modules/SoldierHealthModule.h"
#include "game/battle/modules/StatusModule.h"
#include "game/battle/states/ClosingBattleStates.h"
#include "game/battle/states/EndWaveBattleState.h"
#include "game/battle/states/WaveBattleStates.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/helpers/ids/ConstantsIdHelper.h"

namespace Halberd {

/// The second wave of two arrives; the fight resumes one second after its soldiers sent to cover are in place.
class EndTransitionBattleStateTest : public Testing::BattleStateTest
{
protected:
    EndTransitionBattleStateTest()
    {
        // With a delay of one second, the waits of 0.8 and 0.9 seconds below stop short of it and
        // those of 1.2 go past it.
        SetConstant(ConstantsIdHelper::WAVE_TRANSITION_SHOOTING_DELAY, 1);
        CreateStates<EndTransitionBattleState, BattleRunningBattleState, EndWaveBattleState, LastTutoBattleState,
                     CleanBattleState>();
        StartBattle(2);
        deployer = AddDeployer();
        Enlist("Okoro", "Blue");
        battle->EndWave(true);
        ReportState(BattleStateType::TRANSITIONNING);
    }

    /// An enemy whom the deployer sends to cover once the intros are over. Its intro is noted.
    Ref<SoldierAgent> Arrive(std::string_view name)
    {
        const Ref<SoldierAgent> soldier = Enlist(name, "Red");
        soldier->RemoveTag("SLEEP");
        soldier->AddTag("DEPLOY");
        // The callback outlives this call, and the name is a view that may not, so the callback
        // gets its own copy.
        const std::string noted(name);
        soldier->GetModule<Quillon::AnimationModule>()->BindAnimationChanged(
            "Main Layer Stances.Unit_Intro",
            {soldier->quilAgent.Get(),
             [this, noted](Quillon::AnimationModule&, int, const std::string&) { intros.push_back(noted); }});
        return soldier;
    }

    Ref<Quillon::Agent> deployer;
    std::vector<std::string> intros;
};

TEST_F(EndTransitionBattleStateTest, OnlyTheLivingArriveAndTheFightResumesOnceThoseSentToCoverAreIdle)
{
    const Ref<SoldierAgent> kowal = Arrive("Kowal");
    const Ref<SoldierAgent> brannock = Arrive("Brannock");
    const Ref<SoldierAgent> haddad = Arrive("Haddad");
    brannock->GetModule<SoldierHealthModule>()->Kill();
    // Brannock is dead and Haddad lives without an order to take cover, which leaves Kowal as the
    // one soldier the fight has to wait for.
    brannock->RemoveTag("DEPLOY");
    haddad->RemoveTag("DEPLOY");
    Enter<EndTransitionBattleState>();
    RunSeconds(0.3);
    EXPECT_EQ(intros, (std::vector<std::string>{"Kowal", "Haddad"}));
    EXPECT_EQ(commands.Take(), "show:RED");

    // A death during the intro ends it as well.
    haddad->GetModule<Quillon::AnimationModule>()->Trigger("Dead");
    RunSeconds(1);
    EXPECT_TRUE(deployer->GetModule<Quillon::ArchetypeModule>()->HasTag("DEPLOY"));

    // The delay counts from this tag and not from the entry: 0.8 seconds later the state still
    // holds, and 0.4 more make 1.2, past the delay.
    kowal->AddTag("IDLE");
    RunSeconds(0.8);
    EXPECT_TRUE(IsIn<EndTransitionBattleState>());
    RunSeconds(0.4);
    EXPECT_TRUE(IsIn<BattleRunningBattleState>());
}

TEST_F(EndTransitionBattleStateTest, AnEnemyHeldByAStatusThatOutranksItsDeploymentDoesNotHoldUpTheWave)
{
    // A soldier tagged both DEPLOY and STUN matches both rules, and the stun's priority of 8 beats
    // the deployment's 4.
    content.Mount({{"Stunnable.archetype.yaml", "rules: {Deploy: {when: DEPLOY, priority: 4}, "
                                                "Stunned: {when: STUN, priority: 8}}"}});
    const Ref<Quillon::Agent> stunned = SpawnSoldier({.name = "Kowal", .team = "Red", .archetype = "Stunnable"});
    const Ref<SoldierAgent> kowal =
        soldiers.AddAgent(*stunned, config.soldiers->soldiersById.At(config.Soldier("Kowal").id), *world);
    kowal->AddTag("DEPLOY");
    kowal->GetModule<StatusModule>()->AddStatus(StatusKind::STUN, 0, *stunned);
    const Ref<SoldierAgent> haddad = Arrive("Haddad");
    Enter<EndTransitionBattleState>();
    RunSeconds(1.2);
    // The stunned Kowal has lost his DEPLOY tag by now, so he no longer counts among those the
    // fight waits for, though he was never idle.
    EXPECT_FALSE(kowal->GetModule<Quillon::ArchetypeModule>()->HasTag("DEPLOY"));

    haddad->AddTag("IDLE");
    RunSeconds(1.2);
    EXPECT_TRUE(IsIn<BattleRunningBattleState>());
}

TEST_F(EndTransitionBattleStateTest, AWaveWhoseEnemiesAllFellOnTheirWayInIsWonAfterTheShootingDelay)
{
    Arrive("Kowal")->GetModule<SoldierHealthModule>()->Kill();
    // Kowal was the sole enemy enlisted, so the front of the red team is his body, and the state
    // is entered with no enemy at all.
    soldiers.RemoveAgent(*soldiers.RedTeam().front()->quilAgent);
    Enter<EndTransitionBattleState>();
    RunSeconds(0.9);
    EXPECT_TRUE(IsIn<EndTransitionBattleState>());
    EXPECT_TRUE(RunUntil([this] { return IsIn<EndWaveBattleState>(); }, 1));
    EXPECT_TRUE(battle->BattleWon());
    // The fixture's won wave and this one bring the index to 2, the number of waves the battle was
    // started with.
    EXPECT_EQ(battle->WaveIndex(), 2);
}

TEST_F(EndTransitionBattleStateTest, AGiveUpEndsTheBattleLost)
{
    Arrive("Kowal");
    Enter<EndTransitionBattleState>();
    battle->GiveUp();
    RunFrames(2);
    EXPECT_TRUE(IsIn<LastTutoBattleState>());
    EXPECT_FALSE(battle->BattleWon());
}

TEST_F(EndTransitionBattleStateTest, AGiveUpMadeWhileTheWaveWasOnItsWayEndsTheBattleWhenItArrives)
{
    Arrive("Kowal");
    // Here the give-up comes before the entry, so the state has to find it in the model; no signal
    // will reach it later.
    battle->GiveUp();
    Enter<EndTransitionBattleState>();
    RunFrames(2);
    EXPECT_TRUE(IsIn<LastTutoBattleState>());
    EXPECT_FALSE(battle->BattleWon());
    EXPECT_TRUE(intros.empty()) << "nobody arrives in a battle given up";
}

TEST_F(EndTransitionBattleStateTest, ABattleLeftDuringTheArrivalLendsNoIdleEnemyToTheNext)
{
    const Ref<SoldierAgent> kowal = Arrive("Kowal");
    Arrive("Haddad");
    Enter<EndTransitionBattleState>();
    RunSeconds(1.2);
    kowal->AddTag("IDLE");
    // Leaves the state with one enemy of two idle. If that report were kept, it would make two
    // with Adeyemi's below, and the fight would resume while Garrity is still on his way.
    machine->Reset();

    // The deployer and the soldier list are emptied by hand, so that a leftover can come from
    // nowhere but the state itself.
    EndDeployment(*deployer);
    soldiers.Clear();
    const Ref<SoldierAgent> adeyemi = Arrive("Adeyemi");
    Arrive("Garrity");
    Enter<EndTransitionBattleState>();
    RunSeconds(1.2);
    adeyemi->AddTag("IDLE");
    // Longer than the one-second delay, so what holds the state is Garrity, who is not idle.
    RunSeconds(1.5);
    EXPECT_TRUE(IsIn<EndTransitionBattleState>());
}

} // namespace Halberd
