/*
 * Takes the first wave from the arena's cinematic through the intro to the running fight. The
 * first fixture reads what the cinematic state does from two logs, the commands that show and hide
 * the teams and the journal that holds the fade; Take hands over what was logged since the last
 * call. The second fixture starts at the intro, which ends once the soldiers sent to cover are
 * idle. Its tests set the DEPLOY and IDLE tags themselves, in place of the soldiers' own
 * behaviour.
 */
#include "game/battle/states/IntroBattleStates.h"
#include "BattleStateTest.h"
#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "game/battle/services/cinematic/BattleCinematicService.h"
#include "game/battle/states/ClosingBattleStates.h"
#include "game/battle/states/WaveBattleStates.h"
#include "game/battle/states/WaveStartBattleStates.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/battle/SoldierAgent.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/cinematics/BattleCinematicModel.h"
#include "support/framework/Journal.h"

namespace Halberd {

/// The first wave of a battle whose arena has an intro cinematic of four seconds, the last of which fades in.
class CinematicBattleStateTest : public Testing::BattleStateTest
{
protected:
    CinematicBattleStateTest()
    {
        CreateStates<CinematicBattleState, IntroBattleState>();
        StartBattle(1);
        AddDeployer();
        // The intro that follows waits for Okoro to reach his cover.
        const Ref<SoldierAgent> okoro = Enlist("Okoro", "Blue");
        okoro->RemoveTag("SLEEP");
        okoro->AddTag("DEPLOY");
        GameAccessor::GetModel<ArenaConfigModel>()->cinematicsById.Add(
            5, CinematicConfig{.id = 5, .duration = 4, .fadeInDuration = 1});
        // The key has to match the entry added just above, which holds the durations.
        cinematicModel->arenaCinematicInfo = ArenaCinematicInfo{.cinematicKey = 5};
        // Throws away what the set-up wrote, so that the tests compare the journal of their own
        // run alone.
        Testing::Journal::Take();
    }

    Handle<BattleCinematicModel> cinematicModel = GetTesselModel<BattleCinematicModel>(nullptr);
    Handle<BattleCinematicService> cinematics = GetTesselService<BattleCinematicService>();
};

TEST_F(CinematicBattleStateTest, TheEnemyStaysHiddenUntilTheCinematicEndsAndTheFadeComesBeforeItsEnd)
{
    Enter<CinematicBattleState>();
    RunFrames();
    EXPECT_EQ(commands.Take(), "show:ALL hide:RED");
    // The fade is due at 4 - 1 = 3 seconds. After 2.8 the journal is still empty; the 0.4 seconds
    // that follow lead to 3.2, and the fade is there.
    RunSeconds(2.8);
    EXPECT_EQ(Testing::Journal::Take(), "");
    RunSeconds(0.4);
    EXPECT_EQ(Testing::Journal::Take(), "fade:1");
    EXPECT_TRUE(IsIn<CinematicBattleState>());

    // The end comes from this signal and not from the clock, which stands at about 3.2 of the 4
    // seconds.
    cinematicModel->introCinematicEnded.Execute();
    RunFrames(2);
    EXPECT_EQ(commands.Take(), "show:ALL");
    EXPECT_TRUE(IsIn<IntroBattleState>());
}

TEST_F(CinematicBattleStateTest, ASkipEndsTheCinematicWithoutAFade)
{
    Enter<CinematicBattleState>();
    RunSeconds(1);
    cinematics->cinematicSkipped.Execute();
    // One second has passed before the skip, so this run goes on to the fifth, well past the third
    // at which the fade was due. The empty journal shows that the skip also called off the pending
    // fade.
    RunSeconds(4);
    EXPECT_EQ(Testing::Journal::Take(), "");
    EXPECT_TRUE(IsIn<IntroBattleState>());
    // Nothing was taken from this log before, so it holds the whole run: the two commands of the
    // entry, then the one that brings the enemy back.
    EXPECT_EQ(commands.Take(), "show:ALL hide:RED show:ALL");
}

TEST_F(CinematicBattleStateTest, AnArenaWithoutACinematicGoesOnAtOnce)
{
    cinematicModel->arenaCinematicInfo.reset();
    Enter<CinematicBattleState>();
    RunFrames(2);
    EXPECT_TRUE(IsIn<IntroBattleState>());
    // With no cinematic to end, the closing show:ALL of the other two tests is missing.
    EXPECT_EQ(commands.Take(), "show:ALL hide:RED");
    EXPECT_EQ(Testing::Journal::Take(), "");
}

/// The first wave of a battle after its cinematic: Okoro and Kowal are sent to cover, Haddad stays where he is.
class IntroBattleStateTest : public Testing::BattleStateTest
{
protected:
    IntroBattleStateTest()
    {
        CreateStates<IntroBattleState, PreBattleStartState, BattleRunningBattleState, LastTutoBattleState,
                     CleanBattleState>();
        StartBattle(1);
        deployer = AddDeployer();
        // These tests enter the intro directly, so the state that comes before it is reported by
        // hand.
        ReportState(BattleStateType::CINEMATIC);
    }

    Ref<SoldierAgent> SendToCover(std::string_view name, std::string_view team)
    {
        const Ref<SoldierAgent> soldier = Enlist(name, team);
        soldier->RemoveTag("SLEEP");
        soldier->AddTag("DEPLOY");
        return soldier;
    }

    Ref<Quillon::Agent> deployer;
};

TEST_F(IntroBattleStateTest, TheFightBeginsTwoFramesAfterEverySoldierSentToCoverIsIdle)
{
    const Ref<SoldierAgent> okoro = SendToCover("Okoro", "Blue");
    const Ref<SoldierAgent> kowal = SendToCover("Kowal", "Red");
    const Ref<SoldierAgent> haddad = Enlist("Haddad", "Blue");
    Enter<IntroBattleState>();

    // Haddad was not sent to cover, so his idleness must not count. If it did, he and Okoro would
    // make two for the two soldiers awaited, and the intro would end without Kowal.
    haddad->RemoveTag("SLEEP");
    haddad->AddTag("IDLE");
    okoro->AddTag("IDLE");
    RunFrames(3);
    EXPECT_TRUE(IsIn<IntroBattleState>());

    kowal->AddTag("IDLE");
    // Stops at the first frame outside the intro, which makes the frames below count from there:
    // after one the pre-start state still holds, after two more the fight runs.
    EXPECT_TRUE(RunUntil([this] { return !IsIn<IntroBattleState>(); }));
    EXPECT_TRUE(IsIn<PreBattleStartState>());
    RunFrames();
    EXPECT_TRUE(IsIn<PreBattleStartState>());
    RunFrames(2);
    EXPECT_TRUE(IsIn<BattleRunningBattleState>());
}

TEST_F(IntroBattleStateTest, ABossThatStartsToDeployEntersWithItsCinematic)
{
    const uint32_t kowalId = config.Soldier("Kowal").id;
    battle->CurrentConfig()->isBossBattle = true;
    // Soldiers and statuses go together by position: Kowal stands second in the one list and BOSS
    // second in the other.
    battle->CurrentConfig()->soldiers = {{config.Soldier("Okoro").id, kowalId}};
    battle->CurrentConfig()->statuses = {{EnemyStatus::NORMAL, EnemyStatus::BOSS}};
    std::vector<std::pair<Quillon::AgentId, uint32_t>> entries;
    GetTesselService<BattleCinematicService>()->soldierBossEntryCinematicTriggered.Bind(
        {battle.Get(), [&entries](Quillon::AgentId agent, uint32_t soldier) { entries.emplace_back(agent, soldier); }});
    // Okoro is an enemy sent to cover as well, but his status is NORMAL, so he must not set off a
    // boss entry.
    SendToCover("Okoro", "Red");
    const Ref<SoldierAgent> kowal = Enlist("Kowal", "Red");
    Enter<IntroBattleState>();
    EXPECT_TRUE(entries.empty());

    kowal->AddTag("DEPLOY");
    // A second deployment tag on the same boss must not announce him again: one entry is expected
    // for the two tags.
    kowal->AddTag("DEPLOY_TANK");
    EXPECT_EQ(entries, (std::vector<std::pair<Quillon::AgentId, uint32_t>>{{kowal->Id(), kowalId}}));
}

TEST_F(IntroBattleStateTest, ABossOfTheFirstWaveIsWatchedBeforeTheDeployerSendsItToCover)
{
    const uint32_t kowalId = config.Soldier("Kowal").id;
    battle->CurrentConfig()->isBossBattle = true;
    battle->CurrentConfig()->soldiers = {{kowalId}};
    battle->CurrentConfig()->statuses = {{EnemyStatus::BOSS}};
    std::vector<Quillon::AgentId> entries;
    GetTesselService<BattleCinematicService>()->soldierBossEntryCinematicTriggered.Bind(
        {battle.Get(), [&entries](Quillon::AgentId agent, uint32_t) { entries.push_back(agent); }});
    const Ref<SoldierAgent> kowal = Enlist("Kowal", "Red");
    // The deployer's tree runs as soon as the deployer is tagged, and tags the soldiers in the same call.
    const Ref<Quillon::ArchetypeModule> tags = deployer->GetModule<Quillon::ArchetypeModule>();
    tags->BindTagAdded("DEPLOY", {battle.Get(), [&kowal](Quillon::ArchetypeModule&) { kowal->AddTag("DEPLOY"); }});
    // No frame is run between this and the check, so the entry has to be announced within the
    // call. The state must therefore watch the boss before it tags the deployer; a watch set
    // afterwards would miss the tag.
    Enter<IntroBattleState>();
    EXPECT_EQ(entries, std::vector{kowal->Id()});
}

TEST_F(IntroBattleStateTest, AGiveUpEndsTheBattleLost)
{
    SendToCover("Okoro", "Blue");
    // Marked as won beforehand, so that the loss checked at the end can come from nothing but the
    // give-up.
    battle->SetBattleWon(true);
    Enter<IntroBattleState>();
    battle->GiveUp();
    RunFrames(2);
    EXPECT_TRUE(IsIn<LastTutoBattleState>());
    EXPECT_FALSE(battle->BattleWon());
}

TEST_F(IntroBattleStateTest, ABattleLeftDuringItsIntroLendsNoIdleSoldierToTheNext)
{
    const Ref<SoldierAgent> okoro = SendToCover("Okoro", "Blue");
    SendToCover("Kowal", "Red");
    Enter<IntroBattleState>();
    okoro->AddTag("IDLE");
    // Okoro's idleness must go with the battle he was in. Added to Haddad's below, it would make
    // two for two soldiers and end the next intro while Brannock is still on his way.
    machine->Reset();

    EndDeployment(*deployer);
    soldiers.Clear();
    const Ref<SoldierAgent> haddad = SendToCover("Haddad", "Blue");
    SendToCover("Brannock", "Red");
    Enter<IntroBattleState>();
    haddad->AddTag("IDLE");
    RunFrames(3);
    EXPECT_TRUE(IsIn<IntroBattleState>());
}

TEST_F(IntroBattleStateTest, WithNobodySentToCoverTheIntroEndsAtOnce)
{
    // Okoro carries no DEPLOY tag, so there are zero soldiers to wait for. An intro that waited
    // for a first idle report would stay here for good.
    Enlist("Okoro", "Blue");
    Enter<IntroBattleState>();
    RunFrames(2);
    EXPECT_TRUE(IsIn<PreBattleStartState>());
}

} // namespace Halberd
