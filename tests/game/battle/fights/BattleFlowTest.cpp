#include "ai/runtime/agents/Agent.h"
#include "ai/runtime/animation/AnimationModule.h"
#include "ai/runtime/archetypes/ArchetypeModule.h"
#include "base/math/Random.h"
#include "engine/render/scene/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "game/battle/modules/AbilityModule.h"
#include "game/battle/modules/HealthModule.h"
#include "game/battle/modules/SoldierAnimationModule.h"
#include "game/battle/modules/TargetModule.h"
#include "game/battle/modules/WeaponModule.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle-logs/BattleLogs.h"
#include "game/data/battle-logs/GameLoggerModel.h"
#include "game/data/battle/AbilityModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/battle/SoldierAgent.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/TacticalDeployModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/states/BattleStates.h"
#include "game/helpers/battle/TagHelper.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/campaigns/MissionsHelper.h"
#include "game/presentation/sound/SoundModel.h"
#include "support/game/AnotherRun.h"
#include "support/game/ArenaBattleTest.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Halberd {
namespace {

using testing::ElementsAre;

/// Battles of the sample campaign, fought through the battle's own phases: the application's battle state, the
/// soldiers service spawning each wave from the game's files, the Deployer sending both teams to the grid points of
/// the battlefield, the recap at the end. The squad is picked as the deployment screen leaves it.
class BattleFlowTest : public Testing::ArenaBattleTest, public Testing::AnotherRun
{
protected:
    BattleFlowTest()
    {
        // As the start-up does, for the weapons' and the music's sounds, and for the services that wait for it.
        Get<SoundModel>().InitBus();
        FinishStartup();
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

    /// Chooses the mission of the sample campaign as its tile on the mission screen does.
    static void ChooseMission(std::string_view reference)
    {
        const uint32_t mission = Get<CampaignsConfigModel>().missionIdsByReference.At(reference);
        GameAccessor::Execute(SelectMissionCommand{.missionId = mission});
    }

    /// The Crest, two waves of five, against a squad of five picked from the first soldiers, who cast by themselves;
    /// cinematics are off, as a player may set them. True once the battle has reached its end.
    bool FightTheCrest(int seed)
    {
        ChooseMission("NORMAL_02_05");
        EXPECT_EQ(battle.CurrentConfig()->soldiers.size(), 2u) << "two waves";
        int cell = 0;
        for (const char* name : {"Haddad", "Okoro", "Lindqvist", "Brannock", "Duarte"}) {
            Pick(name, cell++);
        }
        PlaceEnemies();
        Get<AbilityModel>().SetAutoMode(true, true);
        Get<PlayerSessionModel>().SetCinematicEnable(false);
        Global<Random>().Seed(seed);
        States().ChangeState<BattleState>();
        return RunUntil([&] { return battle.BattleState() == BattleStateType::BATTLE_END; }, 600);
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

    /// Follows what each soldier of the battle does, from the wave in which it arrives.
    void Follow(SoldierAgent& soldier)
    {
        Quillon::Agent& agent = *soldier.quilAgent;
        if (!followed.insert(agent.id).second) {
            return;
        }
        everyone.push_back(Ref(&soldier));
        agent.GetModule<AbilityModule>()->abilityStarted.Bind(
            {&agent, [this](AbilityModule&, const AbilityConfig& config) { ++casts[config.mode]; }});
        agent.GetModule<WeaponModule>()->shot.Bind({&agent, [this](WeaponModule&) { ++shots; }});
        const Quillon::AgentId id = agent.id;
        agent.GetModule<TargetModule>()->targetAgentChanged.Bind(
            {&agent, [this, id](TargetModule& changed) { NoteTarget(id, changed); }});
    }

    void NoteTarget(Quillon::AgentId soldier, const TargetModule& changed)
    {
        if (const Ref<Quillon::Agent> enemy = changed.TargetAgent().Lock()) {
            targetsOf[soldier].insert(enemy->id);
        }
    }

    /// What every soldier that took part has lost so far, and the battle's log.
    void TakeStock()
    {
        for (const Ref<SoldierAgent>& soldier : everyone) {
            const auto health = soldier->quilAgent->GetModule<HealthModule>();
            lostBy[soldier->quilAgent->id] = {soldier->Name(), health->MaxHealth() - health->Health()};
        }
        log.clear();
        healsTo.clear();
        for (const Ref<IEntry>& entry : Get<GameLoggerModel>().data.All()) {
            const auto& record = static_cast<const AbstractLog&>(*entry);
            // A record with a target breaks its line before the target's id.
            std::string line = record.ToString() + record.Description();
            std::ranges::replace(line, '\n', ' ');
            log.push_back(line);
            const auto* change = Cast<HealthChangeLog>(&record);
            if (change && change->healthChange > 0) {
                healsTo[change->sourceId] += change->healthChange;
            }
        }
    }

    /// Whether anything of the soldier's body is drawn.
    static bool IsDrawn(const SoldierAgent& soldier)
    {
        const auto parts = soldier.quilAgent->actor->sceneObject->GetComponentsInChildren<Engine::Renderer>();
        return std::ranges::any_of(parts, [](const Engine::Renderer* part) { return part->IsEnabled(); });
    }

    /// How many of the enemies are drawn, of the fallen and of the living.
    void CountBodies(std::map<std::string, int>& drawn)
    {
        for (const Ref<SoldierAgent>& soldier : everyone) {
            if (soldier->TeamName() != TeamHelper::RED) {
                continue;
            }
            const char* kind = soldier->IsAlive() ? "living" : "fallen";
            drawn[kind] += IsDrawn(*soldier) ? 1 : 0;
            drawn[std::string("of the ") + kind] += 1;
        }
    }

    void OnState(BattleStateType state)
    {
        states.push_back(state);
        if (state == BattleStateType::OUTRO) {
            CountBodies(drawnAtTheEnd);
        }
        if (state == BattleStateType::BATTLE_RUNNING) {
            // Who is behind a cover as the wave begins.
            std::map<std::string, std::string>& poses = posesByWave.emplace_back();
            for (const Ref<SoldierAgent>& soldier : Get<BattleSoldiersModel>().AliveSoldierAgents()) {
                const auto animation = soldier->quilAgent->GetModule<Quillon::AnimationModule>();
                const std::string name =
                    fmt::format("{} {}", soldier->quilAgent->actor->sceneObject->Name(), soldier->quilAgent->id);
                poses[name] = animation->GetCurrentPoseName(0);
                Follow(*soldier);
            }
            if (posesByWave.size() == 2) {
                CountBodies(drawnAsTheSecondWaveBegins);
            }
        }
        if (state == BattleStateType::END_WAVE) {
            TakeStock();
        }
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
    std::map<std::string, int> drawnAsTheSecondWaveBegins;
    std::map<std::string, int> drawnAtTheEnd;
    std::vector<Ref<SoldierAnimationModule>> turning;
    int turnsBegun = 0;
    int turnsEnded = 0;

    std::set<Quillon::AgentId> followed;
    std::vector<Ref<SoldierAgent>> everyone;
    std::vector<std::map<std::string, std::string>> posesByWave;
    std::map<AbilityMode, int> casts;
    std::map<Quillon::AgentId, std::set<Quillon::AgentId>> targetsOf;
    int shots = 0;
    struct Loss
    {
        std::string name;
        float health = 0;
    };
    std::map<Quillon::AgentId, Loss> lostBy;
    std::map<uint32_t, float> healsTo;
    std::vector<std::string> log;
};

/// The phases of one battle, a suite apart from the fight of every wave so that ctest runs the two side by side.
using BattlePhasesTest = BattleFlowTest;

TEST_F(BattlePhasesTest, TheBattlesPhasesSpawnBothTeamsFromTheGameFilesDeployThemAndFightUntilOneTeamIsGone)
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

TEST_F(BattleFlowTest, FiveAgainstFiveFightEveryWaveOfAMissionTheRecapAddsUpTheHealthLostAndTheSeedRepeatsIt)
{
    if (const std::optional<int> seed = SeedOfAnotherRun()) {
        FightTheCrest(*seed);
        PrintForAnotherRun(log);
        return;
    }
    constexpr int SEED = 7;
    std::future<std::vector<std::string>> repeated = LogOfAnotherRun(SEED);
    std::future<std::vector<std::string>> otherSeed = LogOfAnotherRun(SEED + 1);
    ASSERT_TRUE(FightTheCrest(SEED)) << testing::PrintToString(states);

    using enum BattleStateType;
    EXPECT_THAT(states, ElementsAre(OUT_OF_BATTLE, ARENA_SETUP, SOLDIER_SETUP, CINEMATIC, INTRO, PRE_BATTLE_START,
                                    BATTLE_RUNNING, END_WAVE, SOLDIER_SETUP, START_TRANSITION, TRANSITIONNING,
                                    END_TRANSITION, BATTLE_RUNNING, END_WAVE, OUTRO, LAST_TUTO, CLEAN, BATTLE_END));
    ASSERT_EQ(everyone.size(), 15u) << "five of ours against two waves of five";
    EXPECT_TRUE(battle.BattleWon());
    EXPECT_EQ(readyCount, 10) << "every soldier deployed before the fight";

    // As each wave begins, all but the tanks crouch behind their covers.
    ASSERT_EQ(posesByWave.size(), 2u);
    for (const std::map<std::string, std::string>& poses : posesByWave) {
        EXPECT_EQ(poses.size(), 10u);
        for (const auto& [name, pose] : poses) {
            const bool isTank = name.starts_with("Brannock") || name.starts_with("Bailiff");
            EXPECT_EQ(pose == "Crouch", !isTank) << name << " " << pose;
        }
    }
    // The first wave's fallen sank away before the second arrived at their covers; the last wave's stay to the end.
    EXPECT_EQ(drawnAsTheSecondWaveBegins["of the fallen"], 5);
    EXPECT_EQ(drawnAsTheSecondWaveBegins["fallen"], 0);
    EXPECT_EQ(drawnAsTheSecondWaveBegins["living"], 5);
    EXPECT_EQ(drawnAtTheEnd["fallen"], drawnAtTheEnd["of the fallen"] - 5);
    EXPECT_GT(shots, 100);
    EXPECT_GT(casts[AbilityMode::ACTIVE], 0);
    EXPECT_TRUE(std::ranges::any_of(targetsOf, [](const auto& entry) { return entry.second.size() > 1; }))
        << "somebody whose enemy fell took another";

    // Every soldier's recap, from the battle's log, adds up to what its health lost.
    EXPECT_EQ(battle.alliesCharacterRecaps.size(), 5u);
    EXPECT_EQ(battle.enemiesCharacterRecaps.size(), 10u);
    float dealt = 0;
    float taken = 0;
    for (const auto* recaps : {&battle.alliesCharacterRecaps, &battle.enemiesCharacterRecaps}) {
        for (const Ref<CharacterRecap>& recap : *recaps) {
            ASSERT_TRUE(lostBy.contains(recap->sourceId));
            const Loss& loss = lostBy.at(recap->sourceId);
            SCOPED_TRACE(loss.name);
            EXPECT_NEAR(recap->damageTaken - healsTo[recap->sourceId], loss.health, 0.01f);
            dealt += recap->damage;
            taken += recap->damageTaken;
        }
    }
    EXPECT_GT(dealt, 1000);
    EXPECT_NEAR(dealt, taken, 0.05f);

    ASSERT_GT(log.size(), 100u);
    EXPECT_EQ(repeated.get(), log);
    EXPECT_NE(otherSeed.get(), log);
}

} // namespace
} // namespace Halberd
