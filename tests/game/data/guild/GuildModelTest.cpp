/*
 * Checks the guild model from the server's JSON to the lists shown to the player. Receive fills
 * response models from two fixed answers, and the fixture hands their parts to one GuildModel.
 * These parts are shared references, so a change made through guilds is also visible in hub and
 * warInfo. The tests then call the steps that derive data, such as sorted members, season rank,
 * assignments and leaderboards, and repeat some of them after the player has left.
 */
#include "game/data/guild/GuildModel.h"
#include "base/containers/Lists.h"
#include "game/data/guild/GuildResponseModels.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/guild/war/GuildPvpResponseModels.h"
#include "game/data/pvp/PvpRank.h"
#include "game/net/ObjectSynchronizer.h"
#include "support/engine/EngineTest.h"

namespace Halberd {
namespace {

using Testing::EngineTest;

// Members carry no id of their own; it comes from their key. The contributor "gone" is not a
// member, and the ranks are deliberately out of order, so neither may be relied on by the code
// that reads them.
constexpr char HUB_ANSWER[] = R"({
    "guild": {
        "id": "wolves", "state": 1, "warState": 5, "chat": {"id": "den"},
        "members": {"ada": {"rank": 3, "donationValue": 2}, "bo": {"rank": 0}},
        "applications": {"first": {"_id": "cy"}},
        "season": {"trophies": 250, "topContributors": [{"id": "gone", "points": 90}, {"id": "bo", "points": 40}]}},
    "season": {"enlistmentPrefabRef": 6, "ranks": [{"points": 300}, {"points": 50}, {"points": 100}]},
    "ranks": {"1": "Gold"}})";

constexpr char WAR_ANSWER[] = R"({
    "guildWar": {
        "_id": "war-1", "playerCount": 3,
        "assignments": [{"assignmentRef": 20}, {"assignmentRef": 21}, {"assignmentRef": 22}],
        "shards": [{"reference": 9, "value": 4}, {"reference": 9, "value": 6}],
        "teamProgression": [{"id": "ada"}, {"id": "bo"}]},
    "leaderboards": {"guildLeaderboard": [{"id": "Zebras"}, {"id": "wolves", "points": 70}, {"id": "ants"}]}})";

template <class Model>
Ref<Model> Receive(std::string_view answer, Ref<Model> model = New<Model>())
{
    New<ObjectSynchronizer>()->SyncObject(*model, answer);
    return model;
}

class GuildModelTest : public EngineTest
{
protected:
    GuildModelTest()
    {
        guilds->ownGuild = hub->guild;
        guilds->seasonInfo = hub->season;
        guilds->ownGuild->war = warInfo->guildWar;
        guilds->leaderboards = warInfo->leaderboards;
    }

    // These initialisers run before the constructor body, which can therefore link the parts of
    // both answers.
    Ref<NetworkGuildHubResponseModel> hub = Receive<NetworkGuildHubResponseModel>(HUB_ANSWER);
    Ref<NetworkGuildPvpInfoResponseModel> warInfo = Receive<NetworkGuildPvpInfoResponseModel>(WAR_ANSWER);
    Ref<GuildModel> guilds = New<GuildModel>();
};

TEST_F(GuildModelTest, TheHubAnswerGivesMembersTheirIdsAndSeasonPoints)
{
    GuildConfig& guild = *guilds->ownGuild;
    guild.RefreshMemberLists();

    // A contributor who is not a member is skipped without a log line.
    EXPECT_TRUE(console.Take().empty());
    EXPECT_EQ(guild.state, GuildStatus::INVITE_ONLY);
    EXPECT_EQ(guild.warState, GuildPvpState::WAR);
    EXPECT_EQ(At(guild.sortedMembers, 0)->rank, GuildRank::LEADER);
    EXPECT_EQ(At(guild.sortedMembers, 1)->id, "bo");
    EXPECT_EQ(At(guild.sortedMembers, 1)->guildPvpPoints, 40);
    EXPECT_EQ(At(guild.sortedApplications, 0)->applicationId, "first");
    EXPECT_EQ(At(guild.sortedApplications, 0)->id, "cy");

    // Reset drops the guild but keeps the season, whose reference was read from
    // enlistmentPrefabRef.
    hub->Reset();
    EXPECT_FALSE(hub->guild);
    EXPECT_EQ(hub->season->enlistmentTemplateRef, 6u);
}

TEST_F(GuildModelTest, AskingForASecondGuildLeavesTheFirstAsItWas)
{
    const auto info = Receive<NetworkGuildInfoResponseModel>(HUB_ANSWER);
    const Ref<GuildConfig> first = info->guild;
    // The second answer must create a new guild and not write into the old one, since others may
    // still hold it. The new guild has no season because its answer has none.
    Receive(R"({"guild": {"id": "ants"}})", info);

    EXPECT_EQ(first->id, "wolves");
    EXPECT_EQ(info->guild->id, "ants");
    EXPECT_FALSE(info->guild->season);
}

TEST_F(GuildModelTest, AnAssignmentWithoutMissionsIsDroppedFromTheWar)
{
    const auto config = New<GuildsConfigModel>();
    // Assignment 20 has a mission, 22 has an empty list and 21 has no entry. Just 21 is logged and
    // dropped, so two assignments remain.
    config->assignmentMissionsByAssignmentId = {{20, {New<GuildPvpAssignmentMissionConfig>()}}, {22, {}}};
    GuildPvpWarConfig& war = *guilds->OwnWar();
    // The score puts "bo" ahead of "ada" once the war is synced.
    At(war.teamProgression, 1).score = 10;

    guilds->SyncWar(*config);
    guilds->SyncShards();

    EXPECT_EQ(console.Take("Assignment 21 isn't define in the game data"), 1);
    EXPECT_EQ(Count(war.assignments), 2);
    EXPECT_EQ(Count(guilds->IdToAssignments()->At(20)->missions), 1);
    EXPECT_EQ(war.teamProgression[0].id, "bo");
    // Reference 9 appears twice in the answer, with 4 and 6. The result is 6, not the sum.
    EXPECT_EQ(war.shardCountBySoldierId.At(9), 6);
}

TEST_F(GuildModelTest, TheSeasonRankIsTheHighestThatTheTrophiesReach)
{
    GuildPvpSeasonConfig& season = *guilds->ownGuild->season;
    // 250 trophies reach the ranks at 50 and 100, and the higher one wins. 300 reaches its rank
    // exactly. 10 reaches none, and the rank is still the 300 one of the round before.
    for (const auto [trophies, rankPoints] : {std::pair(250, 100), {300, 300}, {10, 300}}) {
        season.trophies = trophies;
        guilds->UpdateGuildSeasonRank();
        EXPECT_EQ(season.currentRank->points, rankPoints) << trophies;
    }
}

TEST_F(GuildModelTest, LiveDataReplacesTheMembersAndMovesTheLeaderboard)
{
    // "ada" appears twice and the first entry counts, with level 8. "bo" is absent and so leaves
    // the guild. The message has no donation for "ada", whose value of 2 is carried over from the
    // old member.
    const std::vector<GuildChatMemberInfoMessage> members{{.id = "di"}, {.id = "ada", .level = 8}, {.id = "ada"}};
    const std::vector<GuildChatLeaderboardMessage> lines{{"wolves", 95, 1, 2}};
    guilds->ApplyRealTimeData(members, lines);

    const GuildConfig& guild = *guilds->ownGuild;
    EXPECT_EQ(guild.members.Keys(), (std::vector<std::string>{"di", "ada"}));
    EXPECT_EQ(At(guild.sortedMembers, 1)->level, 8);
    EXPECT_EQ(At(guild.sortedMembers, 1)->donationValue, 2);

    const GuildPvpLeaderboardGroupConfig& boards = *guilds->leaderboards;
    EXPECT_EQ(boards.ownGuildLeaderboard->points, 95);
    EXPECT_EQ(At(boards.guildLeaderboardSortedById, 0)->id, "ants");
    // The order ignores case: a plain byte comparison would put "Zebras" before "ants".
    EXPECT_EQ(At(boards.guildLeaderboardSortedById, 2)->id, "Zebras");
}

TEST_F(GuildModelTest, AfterLeavingThereIsNoWarToShowOrSync)
{
    EXPECT_TRUE(guilds->IsGuildPvpDataValid());
    guilds->soldierTokenRequestPending = true;
    guilds->CleanUp();

    // After CleanUp there is no guild, war or season, and these three calls must cope with that.
    // The problem is logged once, while CurrentMatch throws.
    guilds->SyncWar(*New<GuildsConfigModel>());
    guilds->SyncLeaderboards();
    guilds->UpdateGuildSeasonRank();
    EXPECT_FALSE(guilds->IsGuildPvpDataValid());
    EXPECT_EQ(console.Take("GUILD PVP : invalid guild, war or season"), 1);
    EXPECT_FALSE(guilds->CanRequest());
    EXPECT_THROW(guilds->CurrentMatch(), IndexError);
}

TEST_F(GuildModelTest, ANewerWarRecordKeepsThePlayerCounts)
{
    const auto newer = New<GuildPvpWarConfig>();
    newer->playerCount = 9;
    // The merged record has the 3 players of the war already held, not the 9 of the newer one.
    // Merging with null gives null and does not fall back to the held war.
    EXPECT_EQ(guilds->OwnWar()->Merge(newer)->playerCount, 3);
    EXPECT_FALSE(guilds->OwnWar()->Merge(nullptr));
}

TEST_F(GuildModelTest, EnlistmentLinesRankByShardsThenByFewestAttempts)
{
    const GuildPvpPlayerEnlistmentProgressionConfig quick{.enlistmentAttempts = 2, .collectedShards = 10};
    // A positive result means a better line. With equal shards, 2 attempts beat 5; one more shard
    // outweighs the attempts.
    EXPECT_TRUE(quick.CompareTo({.enlistmentAttempts = 5, .collectedShards = 10}) > 0);
    EXPECT_TRUE(quick.CompareTo({.enlistmentAttempts = 5, .collectedShards = 11}) < 0);
}

} // namespace
} // namespace Halberd
