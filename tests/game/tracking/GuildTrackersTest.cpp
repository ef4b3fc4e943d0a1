/*
 * Checks the reports on guild life: chats, requests, donations, leaving, applications, foundings,
 * enlistments and the start of a war. The base fixture gives the player a guild, and the war
 * fixture adds members, season, war and assignments to that same guild. Tests raise events of the
 * guild, chat or battle model, or walk through game states, then run frames and compare the
 * reports. The war start depends on both the battle context and the states passed through, so
 * their order within a test matters.
 */
#include "game/tracking/events/GuildTrackers.h"

#include "game/data/battle/BattleModel.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpLeaderboards.h"
#include "game/data/guild/war/GuildPvpSeasonConfig.h"
#include "game/data/guild/war/GuildPvpSeasonInfoConfig.h"
#include "game/data/guild/war/GuildPvpWarConfig.h"
#include "game/data/pvp/PvpRank.h"
#include "game/flow/states/GuildStates.h"
#include "game/online/chat/ChatModel.h"
#include "support/game/TrackingTest.h"

namespace Halberd {
namespace {

class GuildTrackersTest : public Testing::TrackingTest
{
protected:
    GuildTrackersTest()
    {
        UseEmptyScenes();
        StartOnlineServices();
        const auto guild = New<GuildConfig>();
        guild->id = "IRON_TIDE";
        guild->country = "FR";
        Get<GuildModel>().ownGuild = guild;
    }

    std::vector<Json> Updates()
    {
        // Frames run before the reports are read; the list holds what was told since the test
        // began, not since the last call.
        RunFrames();
        return Sent(GuildActionTracker::EVENT_NAME);
    }
};

TEST_F(GuildTrackersTest, ChatsRequestsAndDonationsAreToldWithTheirTargetAndSoldier)
{
    GuildModel& guilds = Get<GuildModel>();
    Get<ChatModel>().NotifyChatMessageSent();
    guilds.requested.Execute(77);
    // The arguments become guild_target_player_id, guild_action_info and guild_action_count, in
    // that order; of the three reports only this one has a target.
    guilds.donated.Execute("sample-IRON_TIDE-3", 88, 1);
    const std::vector<Json> sent = Updates();
    ASSERT_EQ(sent.size(), 3);
    EXPECT_EQ(sent[0], Json::Parse(R"({"guild_id": "IRON_TIDE", "guild_action": "chat", "guild_action_count": 1,
                                       "guild_region": "FR", "guild_action_info": "none"})"));
    EXPECT_EQ(sent[1], Json::Parse(R"({"guild_id": "IRON_TIDE", "guild_action": "request", "guild_action_count": 0,
                                       "guild_region": "FR", "guild_action_info": "77"})"));
    EXPECT_EQ(sent[2], Json::Parse(R"({"guild_id": "IRON_TIDE", "guild_action": "donate", "guild_action_count": 1,
                                       "guild_region": "FR", "guild_target_player_id": "sample-IRON_TIDE-3",
                                       "guild_action_info": "88"})"));
}

TEST_F(GuildTrackersTest, ALeaveNamesNoGuildAndAnApplicationNamesItsOwn)
{
    GuildModel& guilds = Get<GuildModel>();
    // The guild is gone before the event is raised, so the report has none to name and gives
    // "none" as its id.
    guilds.ownGuild = nullptr;
    guilds.onGuildLeave.Execute();
    GuildConfig closed;
    closed.state = GuildStatus::INVITE_ONLY;
    closed.country = "GB";
    // False makes it apply_cancel. The player has no guild now, so id, country and status come
    // from these arguments.
    guilds.guildApplicationUpdated.Execute(false, "GULL_WATCH", &closed);
    const std::vector<Json> sent = Updates();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0], Json::Parse(R"({"guild_id": "none", "guild_action": "leave", "guild_action_count": 0,
                                       "guild_region": "", "guild_action_info": "none"})"));
    EXPECT_EQ(sent[1], Json::Parse(R"({"guild_id": "GULL_WATCH", "guild_action": "apply_cancel",
                                       "guild_action_count": 0, "guild_region": "GB",
                                       "guild_action_info": "invit_only"})"));
}

TEST_F(GuildTrackersTest, OnlyAFoundingThatTheServerTookIsTold)
{
    GuildModel& guilds = Get<GuildModel>();
    guilds.ownGuild->name = "Harbour Rats";
    guilds.ownGuild->icon = "GP_03";
    // A failed founding must give no report, though the guild's name and icon are already filled
    // in.
    guilds.guildCreationProcessDone.Execute(false);
    guilds.guildCreationProcessDone.Execute(true);
    RunFrames();
    const std::vector<Json> sent = Sent(GuildCreateTracker::EVENT_NAME);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0], Json::Parse(R"({"guild_id": "IRON_TIDE", "guild_name": "Harbour Rats", "guild_create": true,
                                       "guild_desc": false, "guild_motd": false, "guild_icon": "GP_03",
                                       "guild_restriction": 0, "guild_region": "FR"})"));
}

/// A guild at war in the gold rank of its season, with two assignments and a group in which it stands third.
class GuildWarTrackersTest : public GuildTrackersTest
{
protected:
    GuildWarTrackersTest()
    {
        GuildModel& guilds = Get<GuildModel>();
        // The base constructor has already put this guild in the model, so the war data is added
        // to it, not to a new one.
        GuildConfig& guild = *guilds.ownGuild;
        // The members' ids decide which entries of the bonus leaderboard are the guild's own.
        guild.members.Add("me", New<GuildMemberConfig>());
        guild.members.Add("okoro", New<GuildMemberConfig>());
        guild.season = New<GuildPvpSeasonConfig>();
        guild.season->trophies = 1600;
        guild.season->currentRank = New<PvpRank>();
        guild.season->currentRank->name = "Gold 1";
        guild.war = New<GuildPvpWarConfig>();
        guild.war->id = "IRON_TIDE-war-1";
        guild.war->groupId = "group-7";
        guild.war->playerCount = 6;
        guild.war->activePlayerCount = 5;
        guild.war->matchmakingDate = "2026-03-03T12:00:00Z";
        // This is 90.5 seconds after the matchmaking and is told as a guild_war_matching_time of
        // 90.
        guild.war->battleDate = "2026-03-03T12:01:30.5Z";
        // The order counts: 301 is told as assignment 1 and 302 as assignment 2.
        for (const uint32_t reference : {301U, 302U}) {
            guild.war->assignments.push_back(New<GuildPvpAssignmentConfig>());
            guild.war->assignments.back()->assignmentRef = reference;
        }
        guilds.seasonInfo = New<GuildPvpSeasonInfoConfig>();
        guilds.seasonInfo->id = "GUILD_SEASON_2026_03";
    }

    /// Guilds with 500, 400, 300, 200 and 100 points, and best fighters of whom the first, third and sixth are ours.
    void GroupWithOwnPlace(int guildRank)
    {
        auto boards = New<GuildPvpLeaderboardGroupConfig>();
        for (int points = 500; points > 0; points -= 100) {
            boards->guildLeaderboard.push_back(New<GuildPvpWarGuildLeaderboardConfig>());
            boards->guildLeaderboard.back()->points = points;
        }
        // A place counted from 1, so 3 means the guild with 300 points; the tests also pass 0 and
        // 6, which lie outside the five guilds.
        boards->guildRank = guildRank;
        // Places 1, 3 and 6 belong to members, but the war start is expected to tell only 1 and 3:
        // the second "me" must be left out.
        for (const char* id : {"me", "rival-1", "okoro", "rival-2", "rival-3", "me"}) {
            boards->bonusLeaderboard.push_back(New<GuildPvpWarPlayerLeaderboardConfig>());
            boards->bonusLeaderboard.back()->id = id;
            // The size already includes the entry just added, so the points run from 10 to 60 and
            // show the place they came from.
            boards->bonusLeaderboard.back()->points = 10 * static_cast<int>(boards->bonusLeaderboard.size());
        }
        Get<GuildModel>().leaderboards = boards;
    }

    void SetMode(GameMode mode) { Get<TeamDeploymentModel>().SetBattleContext(New<BattleContext>(mode, 0)); }

    std::vector<Json> WarStarts()
    {
        RunFrames();
        return Sent(GuildPVPStartTracker::EVENT_NAME);
    }
};

TEST_F(GuildWarTrackersTest, OnlyAnEnlistmentMissionIsToldWithTheWarsAssignments)
{
    BattleModel& battle = Get<BattleModel>();
    // The same event in a war battle must give no enlistment report.
    SetMode(GameMode::GUILD_PVP);
    battle.missionPrepared.Execute();
    SetMode(GameMode::GUILD_ENLIST);
    battle.missionPrepared.Execute();
    RunFrames();
    const std::vector<Json> sent = Sent(GuildPVPEnlistmentTracker::EVENT_NAME);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0], Json::Parse(R"({"guild_id": "IRON_TIDE", "guild_season_id": "GUILD_SEASON_2026_03",
                                       "guild_season_rank": "Gold 1", "guild_enlistment_id": "IRON_TIDE-war-1",
                                       "guild_enlistment_members": 6, "guild_enlistment_assignment_1": "301",
                                       "guild_enlistment_assignment_2": "302"})"));
}

/// The first entry of the war's choice comes with no war battle behind it: only one after a war battle is told.
TEST_F(GuildWarTrackersTest, TheWarStartIsToldFromTheHubAfterAWarBattle)
{
    GroupWithOwnPlace(3);
    States().ChangeState<GuildHUBState>();
    States().ChangeState<GuildWarChoiceState>();
    // Reading the reports runs the frames, so a report from this first entry would show here and
    // not be mistaken for the later one.
    EXPECT_TRUE(WarStarts().empty());

    // With a war battle as context, the same walk from the hub to the choice is now told.
    SetMode(GameMode::GUILD_PVP);
    States().ChangeState<GuildHUBState>();
    States().ChangeState<GuildWarChoiceState>();
    const std::vector<Json> sent = WarStarts();
    ASSERT_EQ(sent.size(), 1);
    // The enlistment id is the war's own id, while guild_war_id is its groupId. Bonuses keep their
    // place in the keys, so the rival in second place leaves a gap between 1 and 3.
    EXPECT_EQ(sent[0], Json::Parse(R"({"guild_id": "IRON_TIDE", "guild_season_id": "GUILD_SEASON_2026_03",
                                       "guild_season_rank": "Gold 1", "guild_enlistment_id": "IRON_TIDE-war-1",
                                       "guild_war_id": "group-7", "guild_war_matching_time": 90,
                                       "guild_war_members": 6, "guild_war_reward_members": 5,
                                       "guild_war_points": 300, "guild_war_trophies": 1600,
                                       "guild_war_bonus_1": "me", "guild_war_bonus_1_points": 10,
                                       "guild_war_bonus_3": "okoro", "guild_war_bonus_3_points": 30})"));
}

TEST_F(GuildWarTrackersTest, AGuildPlacedOutsideItsGroupHasNoWarPoints)
{
    SetMode(GameMode::GUILD_PVP);
    // 6 is one past the five guilds and 0 is before the first; each pass enters the choice from
    // the hub once, so two reports come.
    for (const int rank : {6, 0}) {
        GroupWithOwnPlace(rank);
        States().ChangeState<GuildHUBState>();
        States().ChangeState<GuildWarChoiceState>();
    }
    const std::vector<Json> sent = WarStarts();
    ASSERT_EQ(sent.size(), 2);
    for (const Json& event : sent) {
        EXPECT_EQ(event.At("guild_war_points"), Json(0));
    }
}

} // namespace
} // namespace Halberd
