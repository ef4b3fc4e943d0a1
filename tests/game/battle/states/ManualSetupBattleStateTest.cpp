/*
 * Runs the QA tool's manual set-up inside the whole game: a set-up is filled in, validated, and
 * either refused with a popup or turned into the battle that the ordinary states then fight. Tests
 * change the set-up through events, as the screens do, or write straight into the model, and then
 * validate. A refusal keeps the tool waiting and applies nothing; a success rewrites the battle,
 * player and arena models and saves the set-up as JSON in the preferences. Further tests cover
 * that JSON, with its empty slots and short arrays. The last ones let the battle run.
 */
#include "game/battle/states/ManualSetupBattleState.h"
#include "base/containers/Lists.h"
#include "base/json/Json.h"
#include "base/object/Global.h"
#include "base/types/JsonReader.h"
#include "base/types/JsonWriter.h"
#include "engine/device/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/text/Text.h"
#include "framework/game/Game.h"
#include "framework/popups/IPopup.h"
#include "framework/popups/PopupManager.h"
#include "framework/states/StateMachine.h"
#include "game/battle/states/OpeningBattleStates.h"
#include "game/data/arenas/ArenaConfig.h"
#include "game/data/arenas/ArenaConfigModel.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/battle/AbilityModel.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/battle/BattleSoldiersModel.h"
#include "game/data/battle/SoldierAgent.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/campaigns/MissionConfig.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/debug/ManualSetupModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/player/PlayerLoadout.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/flow/events/ToolEvents.h"
#include "game/flow/states/BattleStates.h"
#include "game/helpers/battle/ManualSetupHelper.h"
#include "game/presentation/sound/SoundModel.h"
#include "support/game/GameTest.h"
#include "support/game/QaToolBattleTest.h"

namespace Testing {
namespace {

using enum BattleManualSetupStateEnum;

/// The QA tool after its start-up, waiting in the manual set-up with the game's configuration.
class ManualSetupBattleStateTest : public GameTest
{
protected:
    ManualSetupBattleStateTest() : GameTest(ContextStart::AT_ONCE, Mode::QA_TOOL)
    {
        // The configuration has to be there before the tool's state is entered, since the tests
        // take their missions and soldiers from it. The two frames at the end let the tool reach
        // its waiting state.
        EXPECT_TRUE(LoadConfiguration());
        UseEmptyScenesWithPopups();
        States().SetState<QAToolState>();
        RunFrames(2);
    }

    // Hands out the live model, so a test can fill slots in place and the next validation sees
    // them.
    static ManualSetupModel& SetUpModel() { return Get<ManualSetupModel>(); }

    /// As the set-up screens do: the tester goes to another step and back to the validation.
    void Validate()
    {
        // Going by way of TEAM makes the step to VALIDATE a real change even when the last
        // validation left the set-up there, so a test can validate several times.
        Send<ManualSetupStateEvent>(ManualSetupStateEvent::STATE_CHANGE, static_cast<int>(TEAM));
        Send<ManualSetupStateEvent>(ManualSetupStateEvent::STATE_CHANGE, static_cast<int>(VALIDATE));
        RunFrames(2);
    }

    // Gives "none" without a popup, the description's text if the scene has one at this path, and
    // else the popup's type name, so that a popup nobody expected shows up by name in a failed
    // comparison.
    static std::string ShownPopupText()
    {
        const auto popup = GameAccessor::Popup().CurrentPopup();
        if (!popup) {
            return "none";
        }
        SceneObject* description = Global<Scenes>().FindObject("/PopUps/Container/YesPopup/Root/Description");
        return description ? description->RequireComponent<Text>().GetText() : popup->GetType().Name();
    }

    static void ClosePopups() { GameAccessor::Popup().CloseAll(); }

    // Takes the index-th soldier of the configuration who is not an NPC and gives him level 10.
    // Each call makes a new record, so two slots may hold the same soldier without sharing it. An
    // index beyond the playable soldiers throws.
    static Ref<SoldierProgression> PlayableSoldier(int index)
    {
        std::vector<Ref<SoldierConfig>> soldiers;
        for (const Ref<SoldierConfig>& soldier : Get<SoldiersConfigModel>().soldiersById.Values()) {
            if (!soldier->isNpc) {
                soldiers.push_back(soldier);
            }
        }
        const Ref<SoldierProgression> progression = New<SoldierProgression>();
        progression->soldierId = soldiers.at(static_cast<size_t>(index))->id;
        progression->soldierLevel = 10;
        return progression;
    }

    // Looks at both the game's state and the battle's, as a refused set-up has to leave the two
    // where they were.
    static bool IsWaiting()
    {
        return States().IsCurrentState<QAToolState>() &&
               Get<BattleModel>().BattleState() == BattleStateType::MANUAL_SETUP;
    }
};

TEST_F(ManualSetupBattleStateTest, AFailingSetupShowsTheFirstCheckThatFailsAndKeepsWaiting)
{
    ASSERT_TRUE(IsWaiting());
    // The set-up is mended one fault at a time, and the popup moves on with it: first the teams,
    // then the arena, then the battle.
    Validate();
    EXPECT_EQ(ShownPopupText(), ManualSetupHelper::WRONG_SETUP_POPUP_DESCRIPTION_TEAM) << "nobody on either side";
    EXPECT_TRUE(IsWaiting());
    ClosePopups();

    const Ref<MissionConfig> mission = Get<CampaignsConfigModel>().missionsById.Values().front();
    Send<ManualSetupIntegerEvent>(ManualSetupIntegerEvent::MISSION_REF, mission->missionId);
    SetUpModel().setup.blueTeamSoldierProgressions[0] = PlayableSoldier(0);
    // The blue team now has a soldier, so the check of the teams passes and this template is what
    // the arena's check refuses.
    SetUpModel().setup.templateName = "Template_ArtCover";
    Validate();
    EXPECT_EQ(ShownPopupText(), ManualSetupHelper::WRONG_SETUP_POPUP_DESCRIPTION_ARENA);
    EXPECT_TRUE(IsWaiting());
    ClosePopups();

    Send<ManualSetupStringEvent>(ManualSetupStringEvent::TEMPLATE, std::string("Template_01"));
    // An id that stands for no battle. The template has just been put right, so this is the one
    // fault left.
    SetUpModel().setup.battleId = -5;
    Validate();
    EXPECT_EQ(ShownPopupText(), ManualSetupHelper::WRONG_SETUP_POPUP_BATTLE);
    EXPECT_TRUE(IsWaiting());
    EXPECT_TRUE(Global<Preferences>().GetString(ManualSetupHelper::PREFS_KEY).empty()) << "nothing applied";
}

TEST_F(ManualSetupBattleStateTest, AGoodSetupBecomesTheBattleOfTheGameAndIsKeptOnTheDevice)
{
    const Ref<MissionConfig> mission = Get<CampaignsConfigModel>().missionsById.Values().front();
    Send<ManualSetupIntegerEvent>(ManualSetupIntegerEvent::MISSION_REF, mission->missionId);
    ManualSetup& setup = SetUpModel().setup;
    setup.blueTeamSoldierProgressions[0] = PlayableSoldier(0);
    // The gap between slots 0 and 3 is meant: the loadout has to keep the grid places, which the
    // keys 0 and 3 below prove, and not close the ranks.
    setup.blueTeamSoldierProgressions[3] = PlayableSoldier(1);
    setup.redTeamSoldierProgressions = std::vector<Ref<SoldierProgression>>(15);
    // The red team's 15 slots make up waves of five. Slots 0 and 1 fall into the first and 5 and 6
    // into the second, while 10 to 14 stay empty and give no wave, hence the two waves checked
    // below.
    for (const int slot : {0, 1, 5, 6}) {
        setup.redTeamSoldierProgressions[slot] = PlayableSoldier(slot % 2);
    }
    setup.arenaPreset = 2;
    // Energy caps for the levels 0 to 20, below the tool's own player level.
    Get<PlayerProgressionModel>().itemIdToPlayerLevelCap.Set(1, std::vector<int>(21, 30));
    Validate();
    EXPECT_EQ(ShownPopupText(), "none");
    EXPECT_TRUE(States().IsCurrentState<BattleState>());
    const Handle<Vantor::NestedStateMachine> battleStates = States().CurrentState()->SubStateMachine();
    EXPECT_TRUE(battleStates->IsCurrentState<InitializeBattleState>()) << "the ordinary battle begins";

    const BattleConfig& battle = *Get<BattleModel>().CurrentConfig();
    EXPECT_EQ(battle.waves, (std::vector<std::vector<int64_t>>{{0, 1}, {5, 6}}));
    EXPECT_EQ(Get<BattleModel>().waveCount, 2);
    PlayerProgressionModel& player = Get<PlayerProgressionModel>();
    ASSERT_EQ(player.playerLoadouts.size(), 1u);
    EXPECT_EQ(player.playerLoadouts[0]->selectedSoldierByGridIndex.Keys(), (std::vector<int>{0, 3}));
    EXPECT_EQ(player.soldierIdToSoldierProgression.At(setup.blueTeamSoldierProgressions[0]->soldierId),
              setup.blueTeamSoldierProgressions[0])
        << "the player's soldier is the set-up's";
    // The cap table has 21 entries, for levels 0 to 20, so 20 is the last level that can be looked
    // up.
    EXPECT_EQ(player.playerLevel, 20) << "no higher than the level tables reach";
    EXPECT_EQ(Get<TeamDeploymentModel>().CurrentGameMode(), GameMode::CAMPAIGN);
    std::vector<float> weights;
    for (const ArenaPresetEntry& entry :
         Get<ArenaConfigModel>().GetArenaConfigById(setup.arenaId)->arenaPresetProbabilities) {
        weights.push_back(entry.accumulatedWeight);
    }
    // The one weight above zero stands at place 2, the arenaPreset chosen above. The number is 2
    // to the power of 31, which a float holds exactly, so comparing for equality is sound.
    EXPECT_EQ(weights, (std::vector<float>{0, 0, 2147483648.0f, 0})) << "the night is always drawn";

    const std::string saved = Global<Preferences>().GetString(ManualSetupHelper::PREFS_KEY);
    const ManualSetup restored = JsonReader().Read<ManualSetup>(Json::Parse(saved));
    // The saved text is read into a set-up and written again. Equal texts mean that no field which
    // is written gets lost or altered on the way.
    EXPECT_EQ(restored.SavedText(), saved) << "empty slots included";
    EXPECT_FALSE(restored.redTeamSoldierProgressions[2]);
    EXPECT_EQ(restored.blueTeamSoldierProgressions[3]->soldierLevel, 10);
}

TEST_F(ManualSetupBattleStateTest, TheSavedSetupTellsOfEachSoldierWhetherItsGuildUnlockedItAndOnlyThere)
{
    ManualSetup setup;
    setup.blueTeamSoldierProgressions[0] = PlayableSoldier(0);
    // Rank 3 is what makes the guild flag true for this soldier. The red one keeps the rank he was
    // made with and comes out false.
    setup.blueTeamSoldierProgressions[0]->guildRank = 3;
    setup.redTeamSoldierProgressions[5] = PlayableSoldier(1);
    const Json saved = Json::Parse(setup.SavedText());
    EXPECT_EQ(saved.At("blueTeamSoldierProgressions").AsArray()[0].At("isGuildUnlocked"), Json(true));
    EXPECT_EQ(saved.At("redTeamSoldierProgressions").AsArray()[5].At("isGuildUnlocked"), Json(false));
    EXPECT_TRUE(saved.At("blueTeamSoldierProgressions").AsArray()[1].IsNull()) << "an empty slot stays null";
    // The flag is added by SavedText alone; the plain writer, given the same soldier, leaves it
    // out.
    EXPECT_FALSE(JsonWriter().Write(*setup.blueTeamSoldierProgressions[0]).Contains("isGuildUnlocked"))
        << "the soldiers' record is written as before everywhere else";

    const ManualSetup restored = JsonReader().Read<ManualSetup>(saved);
    // The rank comes back from its own field, and the extra flag in the text does not disturb the
    // reading.
    EXPECT_EQ(restored.blueTeamSoldierProgressions[0]->guildRank, 3) << "the member is read as nothing";
}

TEST_F(ManualSetupBattleStateTest, ABattleReferenceAfterAnAppliedSetupFillsTheEnemyFromTheBattle)
{
    const Ref<MissionConfig> mission = Get<CampaignsConfigModel>().missionsById.Values().front();
    Send<ManualSetupIntegerEvent>(ManualSetupIntegerEvent::MISSION_REF, mission->missionId);
    ManualSetup& setup = SetUpModel().setup;
    setup.blueTeamSoldierProgressions[0] = PlayableSoldier(0);
    // The applied set-up files these under the loadout ids 0 to 4, which the configuration's battles use too.
    for (int slot = 0; slot < 5; ++slot) {
        setup.redTeamSoldierProgressions[slot] = PlayableSoldier(1);
    }
    // The set-up has to be applied first: this is what files the five red soldiers under ids that
    // the reference below looks up too.
    Validate();
    ASSERT_EQ(ShownPopupText(), "none");

    const BattleConfig& battle = *Get<BattlesConfigModel>().battlesById.At(mission->battleId);
    // Has to fetch the battle's own soldiers, although the same ids were just used for the
    // set-up's red team.
    Send<ManualSetupIntegerEvent>(ManualSetupIntegerEvent::BATTLE_REF, static_cast<uint32_t>(battle.id));
    // Compares the battle's first list with the first five red slots and stops at the shorter of
    // the two.
    for (size_t position = 0; position < battle.soldiers.at(0).size() && position < 5; ++position) {
        const Ref<SoldierProgression>& slot = setup.redTeamSoldierProgressions.at(position);
        ASSERT_TRUE(slot) << position;
        EXPECT_EQ(slot->soldierId, battle.soldiers[0][position]) << "the battle's soldier, not the last set-up's";
        // PlayableSoldier gives level 10, so level 1 shows that the slot was filled anew, even
        // where the soldier happens to be the same.
        EXPECT_EQ(slot->soldierLevel, 1) << position;
    }
}

TEST_F(ManualSetupBattleStateTest, ASavedSetupWithShortArraysIsReadAtFullLengths)
{
    // The arrays named here are too short, and the red orders and red soldiers are missing
    // altogether.
    const std::string saved = R"({"blueOrdersId":[4],"firstblueTactics":[1,2],"redTeamStatuses":[2],)"
                              R"("blueTeamSoldierProgressions":[{"soldierId":7},null,{"soldierId":9}]})";
    ManualSetup setup = JsonReader().Read<ManualSetup>(Json::Parse(saved));
    // Brings the arrays to their fixed lengths: two orders, four tactics, five blue slots and
    // fifteen red ones. Values already read keep their places, so [4] becomes 4 and 2, and [1,2]
    // becomes 1, 2, 0, 0.
    setup.FitArrays();
    EXPECT_EQ(setup.blueOrdersId, (std::vector<uint32_t>{4, 2})) << "the missing id is the default one";
    EXPECT_EQ(setup.firstblueTactics, (std::vector<int>{1, 2, 0, 0}));
    EXPECT_EQ(setup.redOrdersId.size(), 2u);
    ASSERT_EQ(setup.blueTeamSoldierProgressions.size(), 5u);
    // The null between the two soldiers is kept as an empty slot, so the second of them stays at
    // place 2.
    EXPECT_EQ(setup.blueTeamSoldierProgressions[2]->soldierId, 9u);
    EXPECT_FALSE(setup.blueTeamSoldierProgressions[4]);
    EXPECT_EQ(setup.redTeamSoldierProgressions.size(), 15u);
    ASSERT_EQ(setup.redTeamStatuses.size(), 15u);
    EXPECT_EQ(setup.redTeamStatuses[0], 2);

    // Two slots more than the blue team has; the same call has to shorten as well as lengthen.
    setup.blueTeamSoldierProgressions.resize(7);
    setup.FitArrays();
    EXPECT_EQ(setup.blueTeamSoldierProgressions.size(), 5u) << "a longer array is cut";
}

using ManualSetupBattleTest = QaToolBattleTest;

TEST_F(ManualSetupBattleTest, AValidatedSetupIsFoughtByTheOrdinaryBattle)
{
    const ManualSetup& setup = SetUpFirstMission(3);
    ValidateUntilTheBattleRuns();
    const BattleModel& battle = Get<BattleModel>();
    const CoverTemplateConfig& covers =
        Get<ArenaConfigModel>().coverTemplatesByName.At(battle.CurrentConfig()->templateSceneName);
    EXPECT_EQ(battle.coverIndexToSmartObject.Size(), covers.coverCount) << "every cover of the template is filed";
    EXPECT_TRUE(battle.coverReadyForDeployment);
    std::vector<uint32_t> squad;
    for (const Ref<SoldierAgent>& soldier : Get<BattleSoldiersModel>().BlueTeam()) {
        squad.push_back(soldier->soldierConfig->id);
    }
    EXPECT_EQ(squad.size(), 3u);
    // The squad's order is left open. Three soldiers on the field and each slot's id among them is
    // what counts.
    for (const int slot : {0, 1, 2}) {
        EXPECT_TRUE(Contains(squad, setup.blueTeamSoldierProgressions[slot]->soldierId));
    }

    // Fought to its end, the battle gives the tool back, waiting for the next set-up.
    Get<AbilityModel>().SetAutoMode(true, true);
    // Nobody plays here, so without the auto mode set above the battle would lack the player's
    // part. The limit is generous because a whole battle is fought.
    ASSERT_TRUE(RunUntil([] { return States().IsCurrentState<QAToolState>(); }, 900));
    // Waits on its own, since the tool's state can be current before the battle model reports that
    // it waits for a set-up.
    EXPECT_TRUE(RunUntil([] { return Get<BattleModel>().BattleState() == BattleStateType::MANUAL_SETUP; }, 30));
}

TEST_F(ManualSetupBattleTest, WithoutTheGameOverTimerTheBattleLastsTheToolsOwnTimeOut)
{
    // Has to be set before the validation, which turns the set-up into the battle's time limit.
    SetUpFirstMission(1).useGameOverTimer = false;
    ValidateUntilTheBattleRuns();
    const Ref<MissionConfig> mission = Get<CampaignsConfigModel>().missionsById.Values().front();
    // Guards the next check: with a mission time below 900, a time left above 900 cannot be the
    // mission's.
    ASSERT_LT(mission->timeOut, 900);
    EXPECT_GT(Get<BattleModel>().BattleStateTimeLeft(), 900) << "999 seconds, not the mission's own";
    EXPECT_LT(Get<BattleModel>().BattleStateTimeLeft(), ManualSetupHelper::MISSION_WITHOUT_TIMER_TIMEOUT + 1);
}

} // namespace
} // namespace Testing
