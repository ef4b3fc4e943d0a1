#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "game/app/states/BattleStates.h"
#include "game/battle/modules/SoldierAnimationModule.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/battle/SoldierAgent.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/items/ItemsConfigModel.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/battle/TagHelper.h"
#include "game/helpers/campaigns/MissionsHelper.h"
#include "game/presentation/sound/SoundModel.h"
#include "support/game/ArenaBattleTest.h"

#include <gmock/gmock.h>
#include <map>
#include <string>
#include <vector>

namespace Halberd {
namespace {

using testing::ElementsAre;

/// The first battle of the sample campaign, fought through the battle's own phases: the application's battle state,
/// the soldiers service spawning the wave from the game's files, the Deployer sending both teams to the grid points
/// of the battlefield. The squad is picked as the deployment screen leaves it.
class BattleFlowTest : public Testing::ArenaBattleTest
{
protected:
    BattleFlowTest()
    {
        // As the start-up does, for the weapons' and the music's sounds.
        Get<SoundModel>().InitBus();
        battle.battleStateChanged.Bind(
            Signal<BattleStateType>::Listener::Unowned([this](BattleStateType state) { OnState(state); }));
    }

    ~BattleFlowTest() override
    {
        for (const Ref<SoldierAnimationModule>& animation : turning) {
            animation->soldierTurnOnSpotChangedHandler.UnbindAll(animation->owner.Get());
        }
    }

    void Pick(std::string_view name, int cell)
    {
        Ref<SoldierConfig> config;
        for (const auto& [id, soldier] : Get<SoldiersConfigModel>().soldiersById) {
            config = soldier->FirstNameSystem() == name ? soldier : config;
        }
        const auto progression = New<SoldierProgression>(*config);
        progression->selectedWeaponId = Get<ItemsConfigModel>().GetWeaponId(*config, 1);
        battle.pickedSoldierProgressions.push_back(progression);
        battle.pickedSoldierStats.push_back(config->rawStat);
        const uint32_t reference = MissionsHelper::GetSelectedPlayerLoadoutReferenceId(
            Get<TeamDeploymentModel>().CurrentBattleContext().Get(), Get<CampaignsConfigModel>());
        Get<PlayerProgressionModel>()
            .GetPlayerLoadout(GameMode::CAMPAIGN, reference)
            ->selectedSoldierByGridIndex.Set(cell, config->id);
        Get<TacticalDeployModel>().selectedSoldiersGridPositions.Set(cell, config->id);
    }

    /// The enemies of every wave, on the first slots of their grid.
    void PlaceEnemies()
    {
        auto& waves = Get<TacticalDeployModel>().enemySoldiersGridPositions;
        waves.clear();
        for (const auto& wave : battle.CurrentConfig()->soldiers) {
            TacticalDeployModel::GridPositions slots;
            for (const uint32_t soldierId : wave) {
                slots.Set(slots.Size(), soldierId);
            }
            waves.push_back(slots);
        }
    }

    /// Counts the turns on the spot that the soldiers begin and end.
    void WatchTurns()
    {
        for (const Ref<SoldierAgent>& soldier : Get<BattleSoldiersModel>().AliveSoldierAgents()) {
            const auto animation = soldier->quilAgent->GetModule<SoldierAnimationModule>();
            animation->soldierTurnOnSpotChangedHandler.Bind(
                {soldier->quilAgent.Get(),
                 [this](ITurnOnSpotSource& source) { ++(source.IsWaitingTurnOnSpot() ? turnsBegun : turnsEnded); }});
            turning.push_back(animation);
        }
    }

    void OnState(BattleStateType state)
    {
        states.push_back(state);
        if (state == BattleStateType::END_WAVE && aliveAtFirstWaveEnd.empty()) {
            for (const Ref<SoldierAgent>& soldier : Get<BattleSoldiersModel>().AliveSoldierAgents()) {
                aliveAtFirstWaveEnd[soldier->TeamName()] += 1;
            }
        }
        if (state != BattleStateType::PRE_BATTLE_START) {
            return;
        }
        // The fight is about to begin: who is deployed.
        for (const Ref<SoldierAgent>& soldier : Get<BattleSoldiersModel>().AliveSoldierAgents()) {
            const auto tags = soldier->quilAgent->GetModule<Quillon::ArchetypeModule>();
            readyCount += tags->HasTag(TagHelper::IDLE) ? 1 : 0;
        }
    }

    BattleModel& battle = Get<BattleModel>();
    std::vector<BattleStateType> states;
    int readyCount = 0;
    std::map<std::string, int> aliveAtFirstWaveEnd;
    std::vector<Ref<SoldierAnimationModule>> turning;
    int turnsBegun = 0;
    int turnsEnded = 0;
};

TEST_F(BattleFlowTest, TheBattlesPhasesSpawnBothTeamsFromTheGameFilesDeployThemAndFightUntilOneTeamIsGone)
{
    int cell = 0;
    for (const char* name : {"Haddad", "Okoro", "Lindqvist", "Brannock", "Duarte"}) {
        Pick(name, cell++);
    }
    PlaceEnemies();
    States().ChangeState<BattleState>();
    ASSERT_TRUE(RunUntil([&] { return battle.BattleState() == BattleStateType::BATTLE_RUNNING; }, 60));

    using enum BattleStateType;
    EXPECT_THAT(states, ElementsAre(OUT_OF_BATTLE, ARENA_SETUP, SOLDIER_SETUP, CINEMATIC, INTRO, PRE_BATTLE_START,
                                    BATTLE_RUNNING));
    const BattleSoldiersModel& soldiers = Get<BattleSoldiersModel>();
    EXPECT_EQ(soldiers.BlueCount(), 5);
    // The first wave's two grunts, from the templates of the arena's environment.
    EXPECT_EQ(soldiers.RedCount(), 2);
    EXPECT_EQ(readyCount, 7) << "every soldier deployed before the fight";
    for (const Ref<SoldierAgent>& soldier : soldiers.AliveSoldierAgents()) {
        const auto tags = soldier->quilAgent->GetModule<Quillon::ArchetypeModule>();
        EXPECT_TRUE(tags->HasTag("BATTLE_RUNNING")) << soldier->Name();
        EXPECT_FALSE(tags->HasTag(TagHelper::DEPLOY)) << soldier->Name();
    }

    WatchTurns();

    // Turning, walking and shooting on the real animator, the first wave ends once a team has no one left standing.
    ASSERT_TRUE(RunUntil([&] { return !aliveAtFirstWaveEnd.empty(); }, 240));
    EXPECT_EQ(aliveAtFirstWaveEnd.size(), 1u) << "one team gone, the other still standing";
    // The soldiers had to turn on the spot to face their targets, and their turns played to the end.
    EXPECT_GT(turnsBegun, 0);
    EXPECT_GT(turnsEnded, 0);
}

} // namespace
} // namespace Halberd
