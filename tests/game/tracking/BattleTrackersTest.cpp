/*
 * Plays battles through the game's models and checks the tracking messages that come out. Tests
 * set up a context, fire model signals or change the game state, run frames and then read the
 * messages back by name with Sent. A campaign start follows missionPrepared and an end follows
 * missionSynchronised, while a PvP start follows the change to BattleState. The match id made at
 * the start ties the later messages to it, so the game time and the picked soldiers must be in
 * place before the start. The derived fixtures load the game's configuration and add an opponent
 * or a battle of several waves.
 */
#include "base/object/Global.h"
#include "engine/loop/FrameTime.h"
#include "engine/ui/events/PointerEvent.h"
#include "game/data/arenas/ArenaConfig.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/arenas/ArenaModel.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle/AbilityModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/battle/CharacterRecap.h"
#include "game/data/battle/SoldierAgent.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/ChapterConfig.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/cinematics/BattleCinematicModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/device/PerformanceModel.h"
#include "game/data/orders/SoldierOrdersModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpMatch.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/pvp/PvpRank.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/data/tracking/TrackingModel.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/HubStates.h"
#include "support/game/TrackingTest.h"

namespace Halberd {
namespace {

constexpr uint32_t MISSION = 12;
constexpr uint32_t CHAPTER = 3;

// Holds what the battles share: running online services, a chapter named chapter_3, and soldiers 7
// and 9 as the picked squad. Its helpers prepare a mission, build an end-of-battle recap and
// imitate a drag.
class BattleTrackersTest : public Testing::TrackingTest
{
protected:
    /// With the game's configuration, whose soldiers have what their power is worked out from.
    explicit BattleTrackersTest(bool withConfiguration = false)
    {
        // Loaded before the entries below are set, so soldiers 7 and 9 and chapter 3 carry the
        // names the tests expect even when the game's own configuration is present.
        if (withConfiguration) {
            EXPECT_TRUE(LoadConfiguration());
        }
        StartOnlineServices();
        const auto chapter = New<ChapterConfig>();
        chapter->referenceId = "chapter_3";
        Get<CampaignsConfigModel>().chaptersById.Set(CHAPTER, chapter);
        for (const uint32_t soldierId : {7u, 9u}) {
            const auto config = New<SoldierConfig>();
            config->id = soldierId;
            config->referenceId = "soldier_" + std::to_string(soldierId);
            Get<SoldiersConfigModel>().soldiersById.Set(soldierId, config);
            const auto progression = New<SoldierProgression>();
            progression->soldierId = soldierId;
            // Ten times the id, so 7 has 70 and 9 has 90, and a message that swapped the two
            // soldiers would show it.
            progression->power = static_cast<int>(soldierId) * 10;
            // The order counts: 7 is reported as soldier 1 and 9 as soldier 2, and PvpTrackersTest
            // takes the first entry for soldier 7.
            Get<BattleModel>().pickedSoldierProgressions.push_back(progression);
        }
    }

    /// A campaign mission of battle 1000, with a time-out of 90.7 seconds.
    static void PrepareCampaignMission(double gameTime)
    {
        const auto mission = New<MissionConfig>();
        mission->missionId = MISSION;
        mission->battleId = 1000;
        mission->chapterId = CHAPTER;
        mission->referenceId = "mission_3_2";
        mission->timeOut = 90.7f;
        Get<CampaignsConfigModel>().missionsById.Set(MISSION, mission);
        Get<CampaignsConfigModel>().chapterIdsByMissionId.Set(MISSION, CHAPTER);
        Get<TeamDeploymentModel>().SetBattleContext(New<BattleContext>(GameMode::CAMPAIGN, MISSION, CHAPTER));
        // Set before the signal because the match id depends on the time at which the mission is
        // prepared.
        Global<FrameTime>().gameTime = gameTime;
        Get<BattleModel>().missionPrepared.Execute();
    }

    // Builds one soldier's line of the battle's result. The soldier must already be in the
    // configuration, as it is looked up by id. In the end message isDead is turned round: a living
    // soldier has the state true.
    static Ref<CharacterRecap> Recap(uint32_t soldierId, bool isDead, bool isMvp)
    {
        const auto recap = New<CharacterRecap>();
        recap->soldierConfig = Get<SoldiersConfigModel>().soldiersById.At(soldierId);
        recap->isDead = isDead;
        recap->isMvp = isMvp;
        return recap;
    }

    // Fires the drag signal as if the player had touched the soldier. The agent is a local that
    // ends with this call, so a listener must not hold on to its address.
    static void Drag(uint32_t soldierId, DraggingState state)
    {
        SoldierAgent agent(Get<SoldiersConfigModel>().soldiersById.At(soldierId), nullptr, {});
        Get<BattleSoldiersModel>().soldierDragged.Execute(agent, state, PointerEvent());
    }
};

TEST_F(BattleTrackersTest, ACampaignBattleStartsWithItsMissionItsSquadAndAMatchIdThatItsEndRepeats)
{
    const Ref<PlayerLoadout> loadout = Get<PlayerProgressionModel>().GetPlayerLoadout(GameMode::CAMPAIGN, 0);
    loadout->selectedOrderIds = {4, 5};
    // Tactics are stored from 0 and reported from 1, so {0, 2} becomes rank1 1 and rank2 3. Order
    // 5 has no tactics and therefore no rank keys in the message.
    loadout->orderIdToTactics.Set(4, {0, 2});
    PrepareCampaignMission(12.5);
    RunFrames();
    const std::vector<Json> started = Sent("BATTLE_PVE_START");
    ASSERT_EQ(started.size(), 1u);
    // The match id 2266 equals the battle 1000, plus the soldier ids 7 and 9, plus 1250, which is
    // the time 12.5 times 100. The time limit of 90.7 is cut to 90, not rounded. Both sides are
    // written out by the same code, so the spacing of the literal does not matter.
    EXPECT_EQ(started[0].ToText(), Json::Parse(R"({"battle_pve_type": "chapter_3", "battle_pve_mission": "mission_3_2",
        "battle_pve_event_id": "", "battle_pve_battle": "1000", "battle_pve_find_item": false,
        "battle_time_limit": 90, "battle_player_soldier_1_id": "soldier_7", "battle_player_soldier_1_power": 70,
        "battle_player_soldier_2_id": "soldier_9", "battle_player_soldier_2_power": 90,
        "battle_player_order_1_base": "4", "battle_player_order_1_rank1": 1, "battle_player_order_1_rank2": 3,
        "battle_player_order_2_base": "5", "battle_pve_match": "2266"})")
                                       .ToText());

    BattleModel& battle = Get<BattleModel>();
    battle.SetBattleWon(true);
    // Reported as 59: the fraction is dropped here too.
    battle.timeSpent = 59.9f;
    battle.missionObjective = 2;
    // Soldier 7 lives and gets the state true. Soldier 9 is dead and gets false, yet is still
    // named as the battle's best, so the two flags are independent.
    battle.alliesCharacterRecaps = {Recap(7, false, false), Recap(9, true, true)};
    battle.missionSynchronised.Execute();
    RunFrames();
    const std::vector<Json> ended = Sent("BATTLE_PVE_END");
    ASSERT_EQ(ended.size(), 1u);
    // The match id is the one sent at the start. The counts, confirmations and tactics of the
    // orders hold the lowest 32-bit integer, as nothing was recorded for them. The auto and
    // confirm keys run up to soldier 5 although two soldiers fought, while the state and moves
    // keys stop at the squad's size.
    EXPECT_EQ(ended[0].ToText(),
              Json::Parse(R"({"battle_pve_match": "2266", "battle_end": "win", "battle_result_wave": 0,
        "battle_time": 59, "battle_player_speed_mode": 0, "battle_player_autoplay_mode": 0,
        "battle_player_soldier_1_state": true, "battle_rpg_soldier_1_ability_moves": 0,
        "battle_player_soldier_2_state": false, "battle_rpg_soldier_2_ability_moves": 0, "battle_mvp": "soldier_9",
        "battle_player_order_1_count": -2147483648, "battle_player_order_2_count": -2147483648,
        "battle_player_order_1_confirm": -2147483648, "battle_player_order_2_confirm": -2147483648,
        "battle_player_order_1_tactic": -2147483648, "battle_player_order_2_tactic": -2147483648,
        "battle_result": 2, "battle_player_rpg_mode_full_auto": false, "battle_player_rpg_mode_switch": 0,
        "battle_rpg_soldier_1_ability_auto": 0, "battle_rpg_soldier_1_ability_confirm": 0,
        "battle_rpg_soldier_2_ability_auto": 0, "battle_rpg_soldier_2_ability_confirm": 0,
        "battle_rpg_soldier_3_ability_auto": 0, "battle_rpg_soldier_3_ability_confirm": 0,
        "battle_rpg_soldier_4_ability_auto": 0, "battle_rpg_soldier_4_ability_confirm": 0,
        "battle_rpg_soldier_5_ability_auto": 0, "battle_rpg_soldier_5_ability_confirm": 0})")
                  .ToText());
}

TEST_F(BattleTrackersTest, ABattleWithoutAMissionStartsItsMatchIdAtTheLowestBattle)
{
    Get<TeamDeploymentModel>().SetBattleContext(New<BattleContext>(GameMode::DEFAULT, 1));
    // At time 0 the clock adds nothing to the match id, which leaves the battle and the soldier
    // ids.
    Global<FrameTime>().gameTime = 0;
    Get<BattleModel>().missionPrepared.Execute();
    RunFrames();
    const std::vector<Json> started = Sent("BATTLE_PVE_START");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].At("battle_pve_battle").AsText(), "-2147483648");
    // The missing battle is the lowest 32-bit integer, -2147483648, which counts as 2147483648
    // when taken as unsigned. Adding 7 and 9 gives 2147483664, and the unsigned literal keeps this
    // sum from overflowing.
    EXPECT_EQ(started[0].At("battle_pve_match").AsText(), std::to_string(2147483648u + 7 + 9));
    EXPECT_EQ(started[0].At("battle_pve_type").AsText(), "");
    EXPECT_EQ(started[0].At("battle_time_limit").AsInt64(), 0);
}

TEST_F(BattleTrackersTest, AnEndTellsTheSoldiersByOutcomeAndCountsOnlyThePlayersFinishedInterventions)
{
    PrepareCampaignMission(1);
    // Soldier 7 ends two drags and is expected to have 2 moves; starting or continuing a drag adds
    // none. Soldier 9 starts one without ending it and stays at 0.
    Drag(7, DraggingState::DragStarted);
    Drag(7, DraggingState::Dragging);
    Drag(7, DraggingState::DragEnded);
    Drag(7, DraggingState::DragEnded);
    Drag(9, DraggingState::DragStarted);
    // Both changes of speed count, up and down, which makes the speed mode 2.
    Get<BattleSoldiersModel>().ModifySpeedFactor(true);
    Get<BattleSoldiersModel>().ModifySpeedFactor(false);
    // Of these two calls, one with both flags true and one with both false, a single one is
    // counted, so the autoplay mode is 1.
    Get<AbilityModel>().SetAutoMode(true, true);
    Get<AbilityModel>().SetAutoMode(false, false);
    SoldierOrdersModel& soldierOrders = Get<SoldierOrdersModel>();
    soldierOrders.modeSwitches = 3;
    // The index starts at 0 and the keys at 1, so entry 4 is reported as soldier 5.
    soldierOrders.abilityTrigger[4] = 2;

    BattleModel& battle = Get<BattleModel>();
    // The first of three ends on the same battle. No recaps are set yet, so the squad's soldiers
    // are reported with the state false and no best soldier is named.
    battle.giveUp = true;
    battle.missionSynchronised.Execute();
    // Taken back before the next signal, so that the second end is told as a defeat and not as
    // another quit.
    battle.giveUp = false;
    // Both teams have a best soldier, 7 among the enemies and 9 among the allies, so the name sent
    // shows which team was read: the enemies' after a defeat, the allies' after a victory.
    battle.enemiesCharacterRecaps = {Recap(9, false, false), Recap(7, false, true)};
    battle.alliesCharacterRecaps = {Recap(7, false, false), Recap(9, false, true)};
    battle.missionSynchronised.Execute();
    battle.SetBattleWon(true);
    battle.missionSynchronised.Execute();
    RunFrames();

    const std::vector<Json> ended = Sent("BATTLE_PVE_END");
    ASSERT_EQ(ended.size(), 3u);
    const Json& givenUp = ended[0];
    EXPECT_EQ(givenUp.At("battle_end").AsText(), "quit");
    EXPECT_EQ(givenUp.At("battle_player_speed_mode").AsInt64(), 2);
    EXPECT_EQ(givenUp.At("battle_player_autoplay_mode").AsInt64(), 1);
    EXPECT_FALSE(givenUp.At("battle_player_soldier_1_state").AsBool());
    EXPECT_FALSE(givenUp.At("battle_player_soldier_2_state").AsBool());
    EXPECT_FALSE(givenUp.Contains("battle_mvp"));

    const Json& lost = ended[1];
    EXPECT_EQ(lost.At("battle_end").AsText(), "lose");
    EXPECT_EQ(lost.At("battle_mvp").AsText(), "soldier_7");
    // A defeat leaves these keys out altogether, unlike giving up, which sends the soldier states
    // as false.
    EXPECT_FALSE(lost.Contains("battle_player_soldier_1_state"));
    EXPECT_FALSE(lost.Contains("battle_result"));

    const Json& won = ended[2];
    EXPECT_EQ(won.At("battle_mvp").AsText(), "soldier_9");
    // The drags were made before the first end and are still reported at the third, so an end does
    // not reset the counts.
    EXPECT_EQ(won.At("battle_rpg_soldier_1_ability_moves").AsInt64(), 2);
    EXPECT_EQ(won.At("battle_rpg_soldier_2_ability_moves").AsInt64(), 0);
    EXPECT_EQ(won.At("battle_player_rpg_mode_switch").AsInt64(), 3);
    EXPECT_EQ(won.At("battle_rpg_soldier_5_ability_confirm").AsInt64(), 2);
}

/// A solo battle against Rival, whose one soldier is the game's first, with the player's 7 and 9 on the grid.
class PvpTrackersTest : public BattleTrackersTest
{
protected:
    PvpTrackersTest() : BattleTrackersTest(true)
    {
        UseEmptyScenes();
        // Taken from the loaded configuration so that the rival has real data from which a power
        // can be worked out; the start test expects that power to be above 0.
        rivalSoldierId = Get<SoldiersConfigModel>().soldiersById.begin()->key;
        const auto match = New<PvpMatch>();
        match->username = "Rival";
        match->hashtag = 100;
        const auto rivalSoldier = New<SoldierProgression>();
        rivalSoldier->soldierId = rivalSoldierId;
        match->soldiers.Set(rivalSoldierId, rivalSoldier);
        match->orders = {31, 32};
        match->selectedOrderIds = {31, 32};
        // Order 31 alone has tactics, the second being 1, so its rank2 is reported as 2 and order
        // 32 has no rank keys.
        match->orderIdToTactics.Set(31, {0, 1, 0});
        Get<PvpModel>().opponentMatchs = {match};
        Get<PvpModel>().SetOpponentMatchIndex(0);

        PlayerProgressionModel& progression = Get<PlayerProgressionModel>();
        // Soldiers are placed by grid index, 0 for 7 and 1 for 9, which gives the order in which
        // the start message lists them.
        progression.GetPlayerLoadout(GameMode::PVP, 0)->selectedSoldierByGridIndex = {{0, 7}, {1, 9}};
        // Soldier 9 is left without a progression on purpose: the start test expects it to be
        // named without a power and a console message to say so.
        progression.soldierIdToSoldierProgression.Set(7, Get<BattleModel>().pickedSoldierProgressions[0]);
        Get<TeamDeploymentModel>().SetBattleContext(New<BattleContext>(GameMode::PVP, 0));
    }

    uint32_t rivalSoldierId = 0;
};

TEST_F(PvpTrackersTest, ASoloBattleStartsWithBothTeamsAndEndsWithTheOpponentsFateAndThePointsItCost)
{
    // Entering the battle state is what triggers the start here; missionPrepared is not fired.
    States().ChangeState<BattleState>();
    RunFrames();
    const std::vector<Json> started = Sent("BATTLE_PVP_START");
    ASSERT_EQ(started.size(), 1u);
    const Json& start = started[0];
    // The id is read back from the tracking model because it is made during the start, and is then
    // compared with both messages.
    const std::string matchId = std::to_string(Get<TrackingModel>().lastPvpMatchId);
    EXPECT_EQ(start.At("battle_pvp_type").AsText(), "solo");
    EXPECT_EQ(start.At("battle_pvp_id").AsText(), matchId);
    EXPECT_EQ(start.At("battle_player_soldier_1_id").AsText(), "soldier_7");
    EXPECT_EQ(start.At("battle_player_soldier_1_power").AsInt64(), 70);
    EXPECT_EQ(start.At("battle_player_soldier_2_id").AsText(), "soldier_9");
    EXPECT_FALSE(start.Contains("battle_player_soldier_2_power"));
    EXPECT_EQ(console.Take("Can't find soldier progression of 9, so cannot add tracking data for it."), 1);
    EXPECT_EQ(start.At("battle_enemy_id").AsText(), "Rival");
    const SoldierConfig& rival = *Get<SoldiersConfigModel>().soldiersById.At(rivalSoldierId);
    EXPECT_EQ(start.At("battle_enemy_soldier_1_id").AsText(), rival.referenceId);
    EXPECT_GT(start.At("battle_enemy_soldier_1_power").AsInt64(), 0);
    EXPECT_EQ(start.At("battle_enemy_order_2_base").AsText(), "32");
    EXPECT_EQ(start.At("battle_enemy_order_1_rank2").AsInt64(), 2);
    EXPECT_FALSE(start.Contains("battle_enemy_order_2_rank1"));
    EXPECT_TRUE(Sent("BATTLE_PVE_START").empty());

    PvpModel& pvp = Get<PvpModel>();
    // Lowered after the start, so the end message has to report the difference, -15, and not the
    // points that remain.
    pvp.rankingPoints -= 15;
    pvp.currentRank->name = "Bronze";
    BattleModel& battle = Get<BattleModel>();
    battle.alliesCharacterRecaps = {Recap(7, true, false), Recap(9, true, false)};
    // The battle was not won, so the best soldier comes from this list. The rival is alive and has
    // the state true, while both of the player's soldiers are dead.
    battle.enemiesCharacterRecaps = {Recap(rivalSoldierId, false, true)};
    battle.missionSynchronised.Execute();
    RunFrames();
    EXPECT_TRUE(Sent("BATTLE_PVE_END").empty());
    const std::vector<Json> ended = Sent("BATTLE_PVP_END");
    ASSERT_EQ(ended.size(), 1u);
    const Json& end = ended[0];
    // The end of a PvP battle carries the match id under the battle_pve_match key, whereas its
    // start uses battle_pvp_id.
    EXPECT_EQ(end.At("battle_pve_match").AsText(), matchId);
    EXPECT_EQ(end.At("battle_end").AsText(), "lose");
    EXPECT_FALSE(end.At("battle_player_soldier_2_state").AsBool());
    EXPECT_EQ(end.At("battle_mvp").AsText(), rival.referenceId);
    EXPECT_TRUE(end.At("battle_enemy_soldier_1_state").AsBool());
    EXPECT_EQ(end.At("battle_enemy_order_1_count").AsInt64(), -2147483648);
    EXPECT_EQ(end.At("battle_pvp_rank").AsText(), "");
    EXPECT_EQ(end.At("battle_pvp_points").AsInt64(), -15);
}

TEST_F(PvpTrackersTest, WithoutAMatchTheStartIsNotTracked)
{
    // The fixture's match is removed before the battle state is entered, so the start finds no
    // opponent. It must then log one message and send nothing.
    Get<PvpModel>().opponentMatchs.clear();
    States().ChangeState<BattleState>();
    RunFrames();
    EXPECT_EQ(console.Take("Cannot track battle Pvp start as there are no matches."), 1);
    EXPECT_TRUE(Sent("BATTLE_PVP_START").empty());
}

/// A campaign battle of three waves, of 5, 6 and 6 soldiers, in the game's first arena.
class BattleSurroundingsTest : public BattleTrackersTest
{
protected:
    BattleSurroundingsTest() : BattleTrackersTest(true)
    {
        UseEmptyScenes();
        const auto config = New<BattleConfig>();
        config->templateSceneName = "Battle_Template";
        // Only the sizes matter to these tests. Together they make 17 soldiers in three waves, and
        // 17 / 3 cut to 5, plus the two picked soldiers, agrees with the 7 that the messages
        // report.
        config->waves = {std::vector<int64_t>(5), std::vector<int64_t>(6), std::vector<int64_t>(6)};
        Get<BattleModel>().SetCurrentConfig(config);
        arenaId = Get<ArenaConfigModel>().arenasById.begin()->key;
    }

    // Goes through one loading: setup, entering the arena, then intro. The clock is moved between
    // the two state changes, so the loading time is introTime minus setupTime.
    void LoadArena(double setupTime, double introTime) const
    {
        Global<FrameTime>().gameTime = setupTime;
        Get<BattleModel>().battleStateChanged.Execute(BattleStateType::ARENA_SETUP);
        Get<ArenaModel>().EnterArena(arenaId, Get<ArenaConfigModel>());
        Global<FrameTime>().gameTime = introTime;
        Get<BattleModel>().battleStateChanged.Execute(BattleStateType::INTRO);
    }

    int arenaId = 0;
};

TEST_F(BattleSurroundingsTest, ALoadedBattleTellsItsLoadingTimeArenaAndSoldiersUnderItsMatchId)
{
    // Prepared before loading because the loading message carries the match id of this start. The
    // later clock changes in LoadArena must not alter that id.
    PrepareCampaignMission(99);
    LoadArena(100, 103.5);
    LoadArena(200, 201);
    RunFrames();

    const std::vector<Json> loaded = Sent("LOADING_BATTLE");
    ASSERT_EQ(loaded.size(), 2u);
    const std::string arena = Get<ArenaConfigModel>().arenasById.At(arenaId)->name;
    // The time is 103.5 - 100 = 3.5. The battle id is taken from the start message itself, so the
    // check holds whatever way the id is worked out.
    EXPECT_EQ(loaded[0].ToText(), Json(Json::Members{{"soldier_number", 7},
                                                     {"arena", arena},
                                                     {"first_time", true},
                                                     {"time", 3.5},
                                                     {"battle_type", "CAMPAIGN"},
                                                     {"battle_id", Sent("BATTLE_PVE_START")[0].At("battle_pve_match")}})
                                      .ToText());
    // The same arena is loaded a second time, so first_time turns false, and the time is measured
    // afresh: 201 - 200 = 1.
    EXPECT_FALSE(loaded[1].At("first_time").AsBool());
    EXPECT_DOUBLE_EQ(loaded[1].At("time").AsDouble(), 1);
}

TEST_F(BattleSurroundingsTest, ACinematicOfADefenceIsAPlayerBattlesAndAnAbilitysCannotBeSkipped)
{
    // A defence has its own game mode but is reported under the battle type PVP.
    Get<TeamDeploymentModel>().SetBattleContext(New<BattleContext>(GameMode::PVP_DEFENSE, 1));
    BattleCinematicModel& cinematics = Get<BattleCinematicModel>();
    cinematics.SetBattleCinematicPlay(BattleCinematicType::ABILITY, "Grenade");
    RunFrames();
    // Read while the cinematic is still playing, before the stop below, and compared with the id
    // in the PLAY message.
    const std::string cinematicId = cinematics.CurrentCinematicId();
    cinematics.SetCurrentBattleCinematicStop();
    RunFrames();

    const std::vector<Json> sent = Sent("BATTLE_CINEMATIC");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].At("battle_type").AsText(), "PVP");
    EXPECT_EQ(sent[0].At("cinematic_event").AsText(), "PLAY");
    EXPECT_EQ(sent[0].At("cinematic_id").AsText(), cinematicId);
    EXPECT_FALSE(sent[0].At("cinematic_skippable").AsBool());
    EXPECT_EQ(sent[0].At("cinematic_type").AsText(), "ABILITY");
    EXPECT_EQ(sent[1].At("cinematic_event").AsText(), "STOP");
}

TEST_F(BattleSurroundingsTest, LeavingTheBattleTellsItsFrameRateOnceWithEachEndedWave)
{
    // Passes through setup and intro so that the arena and its waves are known before the battle
    // is left.
    LoadArena(0, 1);
    PerformanceModel& performance = Get<PerformanceModel>();
    performance.averageFps = 58;
    performance.normalizedFps = 60;
    performance.battleStabilityData.maxNegDelta = -7;
    performance.wavesStabilityData.resize(3);
    // The index starts at 0 and the keys at 1, so this value is expected under
    // max_pos_delta_fps_wave_3.
    performance.wavesStabilityData[2].maxPosDelta = 4;

    // Neither going to the hub from outside a battle nor entering the battle state may send a
    // report. The report is due at the next change to the hub, which leaves a battle.
    States().ChangeState<HUBState>();
    States().ChangeState<BattleState>();
    RunFrames();
    EXPECT_TRUE(Sent("BATTLE_PERFORMANCE").empty());
    States().ChangeState<HUBState>();
    RunFrames();

    const std::vector<Json> sent = Sent("BATTLE_PERFORMANCE");
    ASSERT_EQ(sent.size(), 1u);
    const Json& report = sent[0];
    EXPECT_EQ(report.At("average_framerate").AsInt64(), 58);
    EXPECT_EQ(report.At("normalized_framerate").AsInt64(), 60);
    EXPECT_EQ(report.At("template").AsText(), "Battle_Template");
    EXPECT_EQ(report.At("average_soldier_number").AsInt64(), 7);
    EXPECT_EQ(report.At("global_max_neg_delta_fps").AsInt64(), -7);
    EXPECT_EQ(report.At("max_pos_delta_fps_wave_3").AsInt64(), 4);
    // The data was resized to three waves, so keys for a fourth must be absent, not sent as zero.
    EXPECT_FALSE(report.Contains("stability_percentage_wave_4"));
}

TEST_F(BattleTrackersTest, ASimulationTellsItsChapterOrItsEventAndHowManyTimesOver)
{
    PrepareCampaignMission(1);
    Get<CampaignsConfigModel>().chapterIdsByMissionId.Set(MISSION, CHAPTER);
    // The 3 is how many times over the mission was simulated and comes out as sim_attempts.
    Get<TeamDeploymentModel>().NotifySimulationEnded(New<SimulateContext>(GameMode::CAMPAIGN, MISSION, 3));
    Get<TeamDeploymentModel>().NotifySimulationEnded(
        New<SimulateContext>(GameMode::EVENT, 40, 1, std::nullopt, std::nullopt, 77));
    // An ordinary battle context passed to the same signal is ignored, which is why two messages
    // are expected from three calls.
    Get<TeamDeploymentModel>().NotifySimulationEnded(New<BattleContext>(GameMode::CAMPAIGN, MISSION));
    RunFrames();

    const std::vector<Json> sent = Sent("BATTLE_SIM");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].ToText(), Json::Parse(R"({"battle_pve_type": "chapter_3", "battle_pve_mission": "mission_3_2",
        "battle_pve_find_item": false, "sim_attempts": 3})")
                                    .ToText());
    // For an event the type is the event's id, 77, in place of a chapter name. Mission 40 was not
    // added to the configuration by this test, and its name is sent empty.
    EXPECT_EQ(sent[1].At("battle_pve_type").AsText(), "77");
    EXPECT_EQ(sent[1].At("battle_pve_mission").AsText(), "");
}

} // namespace
} // namespace Halberd
