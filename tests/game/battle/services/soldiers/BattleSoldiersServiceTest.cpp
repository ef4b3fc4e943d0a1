/*
 * Drives the spawning, tagging, selection and disposal of battle soldiers, then reads the outcome
 * from BattleSoldiersModel, the console and the world. Each test picks soldiers by name and calls
 * SpawnWave, which fills the model and appends to completedTeams. The tests that choose no mission
 * expect one "Game mode not handled" message; the two-wave test installs a campaign context first,
 * so that enemies come too. Selection and the BATTLE_RUNNING tag depend on the state last reported
 * to BattleModel, so the order of state changes and commands matters.
 */
#include "game/battle/services/soldiers/BattleSoldiersService.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "ai/runtime/world/EnvironmentManager.h"
#include "game/battle/fx/HB_FxService.h"
#include "game/battle/services/BattleSoldiersCommands.h"
#include "game/battle/services/DisposeBattleCommand.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/helpers/battle/EnvironmentExtension.h"
#include "support/game/BattleServicesTest.h"
#include "support/game/FixedBattleState.h"

namespace Testing {
namespace {

using BattleSoldiersServiceTest = BattleServicesTest;

/// The first campaign mission whose battle has two waves at least, chosen as the deployment would.
void ChooseMissionOfTwoWaves()
{
    const CampaignsConfigModel& campaigns = *GameAccessor::GetModel<CampaignsConfigModel>();
    const BattlesConfigModel& battles = *GameAccessor::GetModel<BattlesConfigModel>();
    for (const auto& [missionId, mission] : campaigns.missionsById) {
        const Ref<BattleConfig> battle = battles.battlesById.GetOr(mission->battleId, nullptr);
        // A mission whose battle is not configured yields null here and is passed over, like a
        // battle with a single wave.
        if (!battle || battle->waves.size() < 2) {
            continue;
        }
        const ChapterConfig& chapter = *campaigns.chaptersById.At(campaigns.chapterIdsByMissionId.At(missionId));
        // The context needs the chapter and campaign as well as the mission, so the chapter is
        // reached from the mission id through chapterIdsByMissionId.
        GameAccessor::GetModel<TeamDeploymentModel>()->AddBattleContext(
            New<BattleContext>(GameMode::CAMPAIGN, missionId, chapter.id, chapter.campaignId));
        BattleModel& model = *GetTesselModel<BattleModel>(nullptr);
        model.SetCurrentConfig(battle);
        // The wave count is set beside the configuration, so that the model knows of a second wave
        // when the first one ends.
        model.waveCount = static_cast<int>(battle->waves.size());
        return;
    }
    // FAIL returns from this function only, which is why the helper returns void; the calling test
    // goes on with its next statement.
    FAIL() << "no battle of two waves";
}

// Each soldier in the list must carry an ArchetypeModule, because the result of GetModule is used
// directly.
int CountTagged(const BattleSoldiersModel::Soldiers& soldiers, std::string_view tag)
{
    return static_cast<int>(std::ranges::count_if(soldiers, [tag](const Ref<SoldierAgent>& soldier) {
        return soldier->GetModule<Quillon::ArchetypeModule>()->HasTag(tag);
    }));
}

TEST_F(BattleSoldiersServiceTest, TheWaveIsAnnouncedOnceEverySoldierIsAssembledAndTagged)
{
    Pick("Okoro");
    Pick("Haddad");
    ASSERT_TRUE(SpawnWave());
    EXPECT_EQ(console.Take("Game mode not handled in battle soldier service"), 1);

    const BattleSoldiersModel& soldiers = Get<BattleSoldiersModel>();
    // This is an ASSERT because the first member of the blue team is read further down.
    ASSERT_EQ(soldiers.BlueCount(), 2);
    // Two soldiers give one entry, so the announcement is made for the team and not for each
    // soldier.
    EXPECT_EQ(completedTeams, std::vector<std::string>{"Blue"});
    const Quillon::ArchetypeModule& tags = *soldiers.BlueTeam()[0]->GetModule<Quillon::ArchetypeModule>();
    EXPECT_TRUE(tags.HasTag("BLUE"));
    EXPECT_TRUE(tags.HasTag("WARDENS"));
    EXPECT_TRUE(EnvironmentExtension::GetService<HB_FxService>(*world));
}

TEST_F(BattleSoldiersServiceTest, ASoldierThatCannotBeSpawnedIsNotWaitedFor)
{
    Pick("Okoro");
    // Progressions and stats are parallel lists, so the soldier who cannot be spawned needs an
    // entry in both. The default progression is the one that the messages below call soldier 0.
    Get<BattleModel>().pickedSoldierProgressions.push_back(New<SoldierProgression>());
    Get<BattleModel>().pickedSoldierStats.emplace_back();
    ASSERT_TRUE(SpawnWave());
    EXPECT_EQ(console.Take("Game mode not handled in battle soldier service"), 1);
    EXPECT_EQ(console.Take("PostAgent should not be null for the soldier 0"), 1);
    // The configuration's own lookups complain of the unknown soldier too.
    EXPECT_GE(console.Take("Enable to find soldier 0"), 1);
    EXPECT_GE(console.Take("Missing soldier configuration for id #0"), 1);
    // Two soldiers were picked and SpawnWave still succeeded, but only Okoro reaches the model.
    EXPECT_EQ(Get<BattleSoldiersModel>().BlueCount(), 1);
}

TEST_F(BattleSoldiersServiceTest, TheDisposalTakesTheWorldAndTheSoldiersAway)
{
    Pick("Okoro");
    ASSERT_TRUE(SpawnWave());
    EXPECT_EQ(console.Take("Game mode not handled in battle soldier service"), 1);

    GameAccessor::Dispatch(DisposeBattleCommand());
    RunFrames(2);
    EXPECT_EQ(Get<BattleSoldiersModel>().BlueCount(), 0);
    EXPECT_FALSE(Quillon::EnvironmentManager::Instance().GetEnvironment(0));
    // The fixture still holds the world, so it can be questioned after the manager has let go of
    // layer 0.
    EXPECT_TRUE(world->IsDisposed());
    EXPECT_TRUE(Get<TacticalDeployModel>().deploymentGridData.IsEmpty());
}

TEST_F(BattleSoldiersServiceTest, ALaterWaveBringsOnlyTheEnemyAndWakesThePlayersTeam)
{
    ChooseMissionOfTwoWaves();
    Pick("Okoro");
    ASSERT_TRUE(SpawnWave());
    // This is a reference to the live model, so the counts further down follow each spawn and
    // removal.
    const BattleSoldiersModel& soldiers = Get<BattleSoldiersModel>();
    EXPECT_EQ(soldiers.BlueCount(), 1);
    const int firstWave = soldiers.RedCount();
    EXPECT_GT(firstWave, 0);
    // Both teams arrive with the first wave, yet a single completion is expected for it.
    EXPECT_EQ(completedTeams.size(), 1u);

    GameAccessor::Execute(ChangeAliveSoldiersStateCommand{.isIdle = true});
    // The idle command reaches both sides: the one blue soldier plus every enemy counted in
    // firstWave.
    EXPECT_EQ(CountTagged(soldiers.AliveSoldierAgents(), "IDLE"), 1 + firstWave);

    // The first wave's enemies are gone; the next ones come alone.
    for (const Ref<SoldierAgent>& enemy : BattleSoldiersModel::Soldiers(soldiers.RedTeam())) {
        // The loop runs over a copy of the red team, since RemoveAgent takes soldiers out of the
        // model while the loop is under way.
        Get<BattleSoldiersModel>().RemoveAgent(*enemy->quilAgent);
    }
    Get<BattleModel>().EndWave(true);
    // Emptied so that the comparison with "Red" sees the second spawn alone, without the entry of
    // the first wave.
    completedTeams.clear();
    ASSERT_TRUE(SpawnWave());
    EXPECT_EQ(soldiers.BlueCount(), 1);
    EXPECT_GT(soldiers.RedCount(), 0);
    EXPECT_EQ(completedTeams, std::vector<std::string>{"Red"});
    // The idle command came before these enemies existed, and they do not inherit its tag.
    EXPECT_EQ(CountTagged(soldiers.RedTeam(), "IDLE"), 0);

    GameAccessor::Execute(ChangeAliveSoldiersStateCommand{.isIdle = false});
    EXPECT_EQ(CountTagged(soldiers.BlueTeam(), "IDLE"), 0);
}

TEST_F(BattleSoldiersServiceTest, ASoldierIsSelectedOnlyWhileTheFightRuns)
{
    Pick("Okoro");
    ASSERT_TRUE(SpawnWave());
    EXPECT_EQ(console.Take("Game mode not handled in battle soldier service"), 1);
    BattleSoldiersModel& soldiers = Get<BattleSoldiersModel>();
    const Ref<SoldierAgent> okoro = soldiers.BlueTeam()[0];

    // No running fight has been reported to the battle model yet, so the command must leave the
    // selection empty.
    GameAccessor::Execute(SelectSoldierCommand(okoro));
    EXPECT_FALSE(soldiers.CurrentSoldier());

    const auto running = New<FixedBattleState>(BattleStateType::BATTLE_RUNNING);
    // The same command is repeated after this change of state, which is the only difference
    // between the refused and the accepted selection.
    Get<BattleModel>().ChangeBattleState(*running);
    GameAccessor::Execute(SelectSoldierCommand(okoro));
    EXPECT_EQ(soldiers.CurrentSoldier(), okoro);
    EXPECT_TRUE(okoro->GetModule<Quillon::ArchetypeModule>()->HasTag("BATTLE_RUNNING"));

    // Clearing the selection says so, and tells those who follow it. Nothing looks the game's service up, so a second
    // one, over the same model, clears it.
    std::vector<SoldierAgent*> told;
    // The handler writes to a local vector by reference, so nothing may raise this event once the
    // test has returned.
    soldiers.soldierSelectionChanged.Bind({&soldiers, [&](SoldierAgent* soldier) { told.push_back(soldier); }});
    New<BattleSoldiersService>()->ClearSelection();
    EXPECT_FALSE(soldiers.CurrentSoldier());
    // Listeners hear of a cleared selection as one call with a null soldier, so a handler has to
    // accept null.
    EXPECT_EQ(told, std::vector<SoldierAgent*>{nullptr});
    EXPECT_EQ(console.Take("Clearing selection."), 1);

    // Leaving the fight takes the tag away again.
    const auto ended = New<FixedBattleState>(BattleStateType::END_WAVE);
    Get<BattleModel>().ChangeBattleState(*ended);
    EXPECT_FALSE(okoro->GetModule<Quillon::ArchetypeModule>()->HasTag("BATTLE_RUNNING"));
}

} // namespace
} // namespace Testing
