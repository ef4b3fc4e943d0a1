/*
 * Ends guild battles of two modes, war and enlistment, and checks what the reward screen then
 * shows. The fixture fills the guild model by hand once the session is connected; tests adjust
 * that model, end a battle through EndBattle and read the loaded scene by object path. Ranks and
 * trophies are changed before the battle ends, so that the screen opens on them. The last test
 * works differently: it keeps one screen open and asks its view the same question while the war's
 * data changes underneath.
 */
#include "engine/loop/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/states/StateMachine.h"
#include "game/data/battle/BattleModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/guild/war/GuildPvpLeaderboards.h"
#include "game/data/guild/war/GuildPvpSeasonConfig.h"
#include "game/data/guild/war/GuildPvpSeasonInfoConfig.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/player/RewardModel.h"
#include "game/data/pvp/PvpRank.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/time/DateModel.h"
#include "game/flow/commands/TeamDeploymentCommands.h"
#include "game/flow/states/BattleStates.h"
#include "game/flow/states/HubStates.h"
#include "game/ui/guild-war/GuildVictoryView.h"
#include "support/game/RewardScreenObjects.h"
#include "support/game/SampleConfig.h"
#include "support/game/ServedGameTest.h"

namespace Testing {
namespace {

using RewardScreenObjects::IsShown;

constexpr const char* WAR_BLOCK = "Root/ModeBlocks/GuildPvpReward";
constexpr const char* ENLISTMENT_BLOCK = "Root/ModeBlocks/GuildEnlistmentReward";

std::string TextOf(std::string_view path)
{
    return RewardScreenObjects::Text(path).GetText();
}

// Joins a block and a path relative to it: In(WAR_BLOCK, "Rank") gives
// "Root/ModeBlocks/GuildPvpReward/Rank".
std::string In(std::string_view block, std::string_view path)
{
    return fmt::format("{}/{}", block, path);
}

// The name doubles as the icon, and points is where the rank begins: with ranks at 0, 600 and
// 1500, a guild of 600 trophies holds the middle one.
Ref<PvpRank> Rank(const std::string& name, int points)
{
    auto rank = New<PvpRank>();
    rank->name = name;
    rank->icon = name;
    rank->points = points;
    return rank;
}

/// A guild battle has just ended for Harbour Rats, 40 points and the second place of a group of four into its war.
class GuildResultScreen : public ServedGameTest
{
protected:
    // gtest's ASSERT macros cannot stand in a constructor, hence EXPECT: a configuration that does
    // not load fails the test, but the setup still runs on.
    GuildResultScreen()
    {
        EXPECT_TRUE(LoadConfiguration());
        Get<LocalizationModel>().AddContent(ReadSampleTexts());
        Connect();
        LoadPopups();

        GuildModel& guilds = Get<GuildModel>();
        guilds.ownGuild = New<GuildConfig>();
        guilds.ownGuild->name = "Harbour Rats";
        guilds.ownGuild->icon = "GP_01";
        guilds.ownGuild->season = New<GuildPvpSeasonConfig>();
        guilds.ownGuild->war = New<GuildPvpWarConfig>();
        // These two entries are the 2 that the enlistment test expects in front of the slash in
        // the company's count.
        guilds.ownGuild->war->unlockedSoldiers = {{11, 1}, {12, 1}};
        guilds.seasonInfo = New<GuildPvpSeasonInfoConfig>();
        // Out of order, as a season's list may come.
        guilds.seasonInfo->ranks = {Rank("Gold 1", 1500), Rank("Bronze 1", 0), Rank("Silver 1", 600)};
        guilds.leaderboards = New<GuildPvpLeaderboardGroupConfig>();
        // The number of lines matters: an own guild with rank 0 is shown in the place equal to the
        // group's size, here #4.
        for (int index = 0; index < 4; ++index) {
            guilds.leaderboards->guildLeaderboardSortedById.push_back(New<GuildPvpWarGuildLeaderboardConfig>());
        }
        guilds.leaderboards->ownGuildLeaderboard = guilds.leaderboards->guildLeaderboardSortedById[1];
        guilds.leaderboards->ownGuildLeaderboard->points = 40;
        guilds.leaderboards->ownGuildLeaderboard->rank = 2;
        guilds.lastEarnedPoints = 25;
    }

    // Puts the outcome and the context in place before the state changes, so that the reward state
    // finds them when it begins. It then waits for the scene itself to appear and lets another 4.5
    // seconds pass before the caller reads the screen. The return type must stay void for
    // ASSERT_TRUE to compile.
    void EndBattle(Ref<BattleContext> context, bool won)
    {
        Get<BattleModel>().SetBattleWon(won);
        Get<RewardModel>().battleRewards.Clear();
        // Taken before the context is moved into the command, since the mode is still needed
        // afterwards to choose the state.
        const GameMode mode = context->mode;
        GameAccessor::Execute(UpdateBattleContextCommand{.updatedContext = std::move(context)});
        if (mode == GameMode::GUILD_PVP) {
            States().ChangeState<RewardBattleGuildPVPState>();
        } else {
            States().ChangeState<RewardBattleGuildEnlistmentState>();
        }
        ASSERT_TRUE(RunUntil([] { return Global<Scenes>().Find("RewardScreen_2D") != nullptr; }));
        RunSeconds(4.5f);
    }

    void EndWarBattle(bool won) { EndBattle(New<BattleContext>(GameMode::GUILD_PVP, 0), won); }

    /// The first mission of the sample's first assignment.
    void EndEnlistmentBattle(bool won)
    {
        EndBattle(New<EnlistmentBattleContext>(GameMode::GUILD_ENLIST, SampleAssignmentId(), 0), won);
    }

    // The configuration is keyed by id, so the assignment is sought by its reference; the tests
    // thus hold no numeric id that the sample could change.
    uint32_t SampleAssignmentId()
    {
        for (const auto& [id, reference] : Get<GuildsConfigModel>().assignmentsById) {
            if (reference == "PIER_SWEEP") {
                return id;
            }
        }
        // ADD_FAILURE does not end the function, so an id still has to be returned; the test is
        // already marked as failed by then.
        ADD_FAILURE() << "the sample has no PIER_SWEEP assignment";
        return 0;
    }

    // Requires a loaded reward screen, as the results of both lookups are used without a check:
    // call it after EndBattle.
    GuildVictoryView& View() const
    {
        return Global<Scenes>().Find("RewardScreen_2D")->Find("RewardScreen")->RequireComponent<GuildVictoryView>();
    }

    // Goes between two battles of one test. EndBattle waits for a scene by its name, and a screen
    // left over from the first battle would satisfy that wait at once.
    void LeaveScreen()
    {
        States().ChangeState<ObjectiveState>();
        RunFrames(2);
    }
};

TEST_F(GuildResultScreen, AWonWarBattleShowsThePointsWonThePlaceAndTheRankThatTheTrophiesReach)
{
    // Exactly the points of Silver 1.
    Get<GuildModel>().ownGuild->season->trophies = 600;
    EndWarBattle(true);
    EXPECT_EQ(TextOf("Root/Right/Outcome/SmallTitle"), "VICTORY");
    EXPECT_TRUE(IsShown(WAR_BLOCK));
    EXPECT_FALSE(IsShown(ENLISTMENT_BLOCK));
    EXPECT_EQ(TextOf(In(WAR_BLOCK, "Position")), "#2");
    EXPECT_EQ(TextOf(In(WAR_BLOCK, "Rank")), "Silver I") << "the rank's name in the player's language";
    EXPECT_EQ(TextOf(In(WAR_BLOCK, "Score/Value")), "40");
    EXPECT_EQ(TextOf(In(WAR_BLOCK, "Score/Won")), "+25");
    EXPECT_FALSE(IsShown("Root/Right/Buttons/Soldiers"));
    // The fixture lists Gold first, so finding Bronze in front shows that the model's own list was
    // reordered, not just a copy of it.
    const std::vector<Ref<PvpRank>>& ranks = Get<GuildModel>().seasonInfo->ranks;
    EXPECT_EQ(ranks.front()->name, "Bronze 1") << "the season's ranks are sorted by their points";
}

/// The war block is all that a war battle's recap holds: it stands in the middle of the recap's frame, whatever the
/// shape of the screen. The last shape is the one the other tests run at.
TEST_F(GuildResultScreen, AWarBattlesResultStandsInTheMiddleOfTheRecapAtEveryShape)
{
    EndWarBattle(true);
    const auto bounds = [](std::string_view path) {
        return RewardScreenObjects::Object(path).RequireComponent<RectTransform>().ScreenBounds(nullptr);
    };
    for (const Vector2Int& size : {Vector2Int{2532, 1170}, Vector2Int{2048, 1536}, Vector2Int{1920, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Global<Screen>().SetResolution(size);
        // The new resolution needs frames to reach the layout before the bounds are measured.
        RunFrames(2);
        const Rect recap = bounds("Root/Right/Recap");
        const Rect block = bounds(WAR_BLOCK);
        // The tolerance grows with the screen: a recap 416 high allows the centres to differ by 2,
        // one 624 high by 3.
        const float unit = recap.height / 208;
        EXPECT_NEAR(block.x + block.width / 2, recap.x + recap.width / 2, unit);
        EXPECT_NEAR(block.y + block.height / 2, recap.y + recap.height / 2, unit);
    }
}

TEST_F(GuildResultScreen, AnUnrankedGuildShowsAsTheLastOfItsGroup)
{
    // Rank 0 stands for a guild without a place. The trophies stay untouched here, and the rank
    // expected is the one that begins at 0 points.
    Get<GuildModel>().leaderboards->ownGuildLeaderboard->rank = 0;
    EndWarBattle(true);
    EXPECT_EQ(TextOf(In(WAR_BLOCK, "Position")), "#4");
    EXPECT_EQ(TextOf(In(WAR_BLOCK, "Rank")), "Bronze I");
}

TEST_F(GuildResultScreen, ALostWarBattleHidesTheWarBlockAndShowsNoDefeatTextButALostEnlistmentDoes)
{
    EndWarBattle(false);
    EXPECT_EQ(TextOf("Root/Right/Outcome/SmallTitle"), "DEFEAT");
    EXPECT_FALSE(IsShown(WAR_BLOCK));
    // The war's defeat leaves this text hidden, while the enlistment's defeat below shows it, so
    // both modes are needed to pin the difference.
    EXPECT_FALSE(IsShown("Root/Right/Outcome/DefeatText"));
    LeaveScreen();

    EndEnlistmentBattle(false);
    EXPECT_FALSE(IsShown(ENLISTMENT_BLOCK));
    EXPECT_TRUE(IsShown("Root/Right/Outcome/DefeatText"));
}

TEST_F(GuildResultScreen, AWonEnlistmentMissionShowsItsNamesAndTheWarCompany)
{
    EndEnlistmentBattle(true);
    EXPECT_TRUE(IsShown(ENLISTMENT_BLOCK));
    EXPECT_FALSE(IsShown(WAR_BLOCK));
    EXPECT_EQ(TextOf(In(ENLISTMENT_BLOCK, "Name")), "Harbour Rats");
    EXPECT_EQ(TextOf(In(ENLISTMENT_BLOCK, "Company/Count")),
              fmt::format("2/{}", Get<PlayerSessionModel>().allSoldiers.size()));
    EXPECT_EQ(TextOf("Root/Right/Recap/Mission"), "OUTER PIERS");
    EXPECT_FALSE(IsShown("Root/Right/Buttons/Soldiers"));
}

TEST_F(GuildResultScreen, TheEnlistmentEndsDuringTheBattleOnceTheServersClockReachesTheMatchmakingDate)
{
    EndEnlistmentBattle(true);
    GuildPvpWarConfig& war = *Get<GuildModel>().ownGuild->war;
    // The server's clock is read once, after the battle, so that the cases' dates are offsets from
    // the same moment.
    const DateTime now = Get<DateModel>().GetCurrentServerUtcDateTime();
    struct Case
    {
        GuildPvpState state;
        int secondsToMatchmaking;
        bool ended;
    };
    // The first two cases differ in the date alone, the last two in the state alone: a date one
    // second past ends the enlistment only while the state is still ENLISTMENT.
    for (const Case& test : {Case{GuildPvpState::ENLISTMENT, 30, false}, Case{GuildPvpState::ENLISTMENT, -1, true},
                             Case{GuildPvpState::MATCHMAKING_OK, -1, false}}) {
        SCOPED_TRACE(fmt::format("{} {}", EnumName(test.state), test.secondsToMatchmaking));
        war.state = test.state;
        war.matchmakingDate = now.AddSeconds(test.secondsToMatchmaking).ToIsoText() + "Z";
        EXPECT_EQ(View().EnslistementFinishedDuringBattle(), test.ended);
    }
    // A guild without a war must give false as well. The reference war is not to be used from here
    // on, as its object may be gone.
    Get<GuildModel>().ownGuild->war = nullptr;
    EXPECT_FALSE(View().EnslistementFinishedDuringBattle());
}

} // namespace
} // namespace Testing
