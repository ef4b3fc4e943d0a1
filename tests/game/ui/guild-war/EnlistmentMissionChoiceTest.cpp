/*
 * Opens the mission choice of a guild's enlistment and reads from its scene what a player would
 * see. The fixture loads the configuration, connects, and builds a guild whose war has one
 * unlocked assignment. Enter then sets the attempts used, selects that assignment and changes the
 * state, and the tests look objects up by their path. A test that opens the screen twice goes
 * through PVEMissionChoiceState in between, because the wait for the screen ends as soon as a
 * scene of that name is found.
 */
#include "engine/scene/Scenes.h"
#include "framework/states/StateMachine.h"
#include "game/data/battle-config/BattleConfig.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/guild/war/GuildPvpAssignmentMissionConfig.h"
#include "game/data/guild/war/GuildPvpPlayerConfig.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/time/DateModel.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/states/MissionStates.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_TitlePriceButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/guild-war/GPVPEnlistmentMissionChoiceView.h"
#include "support/game/Roster.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"

namespace Testing {
namespace {

// The paths begin with the scene's own name, because Object looks up the full path in the scene
// that it finds under SCREEN.
constexpr const char* SCREEN = "MissionChoiceScreen";
constexpr const char* TILES = "MissionChoiceScreen/Root/List/Scroll/Viewport/Content";
constexpr const char* FIGHT = "MissionChoiceScreen/Root/Mission/Buttons/Fight";

// Needs the screen to be loaded already, which the tests make sure of by waiting for its scene
// first.
SceneObject& Object(std::string_view path)
{
    SceneObject* found = Global<Scenes>().Find(SCREEN)->Find(path);
    EXPECT_TRUE(found) << path;
    return *found;
}

std::string TextOf(std::string_view path)
{
    return Object(path).RequireComponent<CustomText>().SeenText();
}

// Counts the parents too: an active object under an inactive one is not shown.
bool IsShown(std::string_view path)
{
    return Object(path).IsActiveInHierarchy();
}

/// The missions of the sample's first assignment, unlocked in Harbour Rats' enlistment, which ends in an hour.
class EnlistmentMissionChoice : public ServedGameTest
{
protected:
    // The order matters: the assignment's id and missions come from the loaded configuration, and
    // the war is built from them.
    EnlistmentMissionChoice()
    {
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        Connect();
        FillRoster(Get<PlayerProgressionModel>(), Get<PlayerSessionModel>());

        const GuildsConfigModel& config = Get<GuildsConfigModel>();
        // The map leads from id to reference, so the id for a known reference is found by walking
        // through it.
        for (const auto& [id, reference] : config.assignmentsById) {
            if (reference == "PIER_SWEEP") {
                assignmentId = id;
            }
        }
        auto assignment = New<GuildPvpAssignmentConfig>();
        assignment->assignmentRef = assignmentId;
        assignment->unlocked = true;
        assignment->missions = config.assignmentMissionsByAssignmentId.At(assignmentId);
        auto war = New<GuildPvpWarConfig>();
        // Stored under the same id that Enter later selects.
        war->idToAssignments.Set(assignmentId, assignment);
        // An hour ahead of the server's clock and not of the machine's, written as ISO text with a
        // "Z" for UTC.
        war->matchmakingDate = Get<DateModel>().GetCurrentServerUtcDateTime().AddHours(1).ToIsoText() + "Z";
        GuildModel& guilds = Get<GuildModel>();
        guilds.ownGuild = New<GuildConfig>();
        guilds.ownGuild->name = "Harbour Rats";
        guilds.ownGuild->war = war;
        // Starts with default values; Enter writes the attempts into it.
        guilds.playerInfo = New<GuildPvpPlayerConfig>();
    }

    // Sets the attempts and the assignment before the state changes, so that the screen opens on
    // them. The assertion ends this helper alone if the scene never comes: the calling test goes
    // on.
    void Enter(int usedAttempts)
    {
        Get<GuildModel>().playerInfo->enlistmentAttempts = usedAttempts;
        GameAccessor::Execute(SelectGuildAssignmentCommand{.assignmentId = assignmentId});
        States().ChangeState<GuildEnlistementMissionChoiceState>();
        ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find(SCREEN) != nullptr; }));
        // The wait ends once the scene exists; this gives the screen time to fill before it is
        // read.
        RunSeconds(0.5);
    }

    // Read from the configuration, so the tests hold whatever limit it sets.
    int Attempts() const
    {
        return static_cast<int>(
            Get<ConstantsConfigModel>().constantsById.At(ConstantsIdHelper::GPVP_ENLIST_BATTLEATTEMPTS));
    }

    // The button keeps its state as a plain number, which is read here as a ButtonStateEnum.
    static ButtonStateEnum FightState()
    {
        return static_cast<ButtonStateEnum>(
            Object(FIGHT).RequireComponent<HB_TitlePriceButton>().CurrentStateId().value);
    }

    const std::vector<Ref<GuildPvpAssignmentMissionConfig>>& Missions() const
    {
        return Get<GuildsConfigModel>().assignmentMissionsByAssignmentId.At(assignmentId);
    }

    // Zero until the constructor finds the assignment by its reference.
    uint32_t assignmentId = 0;
};

TEST_F(EnlistmentMissionChoice, ListsTheAssignmentsMissionsUnderTheEnlistmentsCountdown)
{
    Enter(0);
    EXPECT_TRUE(IsShown("MissionChoiceScreen/Root"));
    EXPECT_FALSE(IsShown(fmt::format("{}/Briefing", TILES)));
    EXPECT_FALSE(IsShown("MissionChoiceScreen/Root/Mission/Buttons/Simulate"));
    // Tiles are numbered from 0, so the last of them carries the count less one.
    EXPECT_TRUE(IsShown(fmt::format("{}/MissionTile_{}", TILES, std::ssize(Missions()) - 1)));
    EXPECT_EQ(TextOf("MissionChoiceScreen/Root/Mission/Name"), "OUTER PIERS");
    // Searching backwards from position 0 can match at the start alone, so this checks a prefix
    // and leaves open what follows the minutes. Time has passed since the end was set an hour
    // ahead, hence 59 minutes.
    EXPECT_EQ(TextOf("MissionChoiceScreen/Root/List/Header/Title").rfind("ENLISTMENT ENDS IN 59m", 0), 0u)
        << TextOf("MissionChoiceScreen/Root/List/Header/Title");
}

TEST_F(EnlistmentMissionChoice, TheFightButtonIsLockedOnceEveryAttemptIsUsed)
{
    // The two sides of the limit: with one attempt left the button still calls to fight, and with
    // none left it locks.
    Enter(Attempts() - 1);
    EXPECT_EQ(FightState(), ButtonStateEnum::CALL_TO_ACTION);
    EXPECT_EQ(TextOf(fmt::format("{}/Price/Amount", FIGHT)), "1");
    States().ChangeState<PVEMissionChoiceState>();
    RunFrames(2);

    Enter(Attempts());
    EXPECT_EQ(FightState(), ButtonStateEnum::LOCK);
}

TEST_F(EnlistmentMissionChoice, AfterABattleTheMissionPlayedIsSelectedAgainAndANewEntryStartsAtTheFirst)
{
    // As the second mission leaves it on the way to its battle.
    GameAccessor::Execute(SelectMissionCommand{.missionId = 1, .mode = GameMode::GUILD_ENLIST, .extra = assignmentId});
    // Changes the state without Enter, whose selection of the assignment would replace the mission
    // just selected. Missions count from 0, so id 1 is the second, "INNER BASIN".
    States().ChangeState<GuildEnlistementMissionChoiceState>();
    ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find(SCREEN) != nullptr; }));
    RunSeconds(0.5);
    EXPECT_EQ(TextOf("MissionChoiceScreen/Root/Mission/Name"), "INNER BASIN");
    States().ChangeState<PVEMissionChoiceState>();
    RunFrames(2);

    // Enter selects the assignment anew, and the choice falls back to the first mission.
    Enter(0);
    EXPECT_EQ(TextOf("MissionChoiceScreen/Root/Mission/Name"), "OUTER PIERS");
}

TEST_F(EnlistmentMissionChoice, ABossInAnyWaveMarksTheMissionWhateverTheBattlesOwnFlag)
{
    // A reference into the model, so the changes below reach the battle that the screen looks up
    // for its first tile.
    BattleConfig& battle = *Get<BattlesConfigModel>().battlesById.At(Missions().front()->battleId);
    for (std::vector<int>& wave : battle.statuses) {
        std::ranges::fill(wave, EnemyStatus::NORMAL);
    }
    // The flag says boss while no wave holds one, and the tile must follow the waves.
    battle.isBossBattle = true;
    Enter(0);
    EXPECT_FALSE(IsShown(fmt::format("{}/MissionTile_0/Boss", TILES)));

    // Makes sure that there is a last enemy in the last wave to change.
    ASSERT_FALSE(battle.statuses.empty() || battle.statuses.back().empty());
    // The opposite case: one boss, the last enemy of the last wave, with the flag off.
    battle.statuses.back().back() = EnemyStatus::BOSS;
    battle.isBossBattle = false;
    States().ChangeState<PVEMissionChoiceState>();
    RunFrames(2);
    Enter(0);
    EXPECT_TRUE(IsShown(fmt::format("{}/MissionTile_0/Boss", TILES)));
}

} // namespace
} // namespace Testing
