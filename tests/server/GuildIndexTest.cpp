#include "server/guilds/GuildStore.h"

#include "server/players/PlayerStore.h"
#include "support/TestPaths.h"

#include <gmock/gmock.h>

namespace GameServer {
namespace {

using testing::ElementsAre;

constexpr const char* SEASON = "2026-03";

/// A guild of members who are players, but for those named `sample-...`.
GuildRecord Guild(std::string id, std::vector<std::string> members, std::vector<std::string> applicants = {})
{
    GuildRecord guild;
    guild.id = std::move(id);
    guild.name = guild.id;
    for (const std::string& member : members) {
        guild.members.Add(member, {.isSample = member.starts_with("sample-")});
    }
    for (const std::string& applicant : applicants) {
        guild.applications.Add(applicant + "-application", {.playerId = applicant});
    }
    return guild;
}

GuildRecord WithTrophies(GuildRecord guild, int trophies)
{
    guild.season = {.seasonId = SEASON, .trophies = trophies};
    return guild;
}

std::vector<std::string> Ids(const std::vector<GuildRecord>& guilds)
{
    std::vector<std::string> ids;
    ids.reserve(guilds.size());
    for (const GuildRecord& guild : guilds) {
        ids.push_back(guild.id);
    }
    return ids;
}

class GuildIndexTest : public testing::Test
{
protected:
    /// Runs `work` in a transaction of a store of the file.
    void Transact(FunctionRef<void(GuildStore&)> work)
    {
        PlayerStore store(_folder / "players.db");
        GuildStore guilds(store, "key");
        store.Transact([&] { work(guilds); });
    }

    /// Writes the guilds as a server did that kept no index of them.
    void WriteAsAnOlderServer(const std::vector<GuildRecord>& guilds)
    {
        PlayerStore store(_folder / "players.db");
        store.Transact([&] {
            store.Run("CREATE TABLE guilds (id TEXT PRIMARY KEY, record TEXT NOT NULL)");
            for (const GuildRecord& guild : guilds) {
                store.Run("INSERT INTO guilds (id, record) VALUES (?, ?)", {guild.id, guild.ToJson().ToText()});
            }
        });
    }

    Testing::TemporaryFolder _folder;
};

TEST_F(GuildIndexTest, TheGuildsOfAnOlderServerAreFoundByTheirMembersApplicantsSamplesAndTrophies)
{
    WriteAsAnOlderServer({
        Guild("sample-guild", {"sample-1", "sample-2"}, {"applicant"}),
        WithTrophies(Guild("guild-1", {"leader", "soldier"}, {"applicant"}), 5),
        WithTrophies(Guild("guild-2", {"other"}), 8),
    });
    Transact([](GuildStore& guilds) {
        EXPECT_EQ(guilds.FindOfMember("soldier")->id, "guild-1");
        EXPECT_EQ(guilds.FindOfMember("other")->id, "guild-2");
        EXPECT_FALSE(guilds.FindOfMember("applicant"));
        EXPECT_THAT(Ids(guilds.AppliedToBy("applicant")), ElementsAre("sample-guild", "guild-1"));
        EXPECT_THAT(Ids(guilds.Samples(3)), ElementsAre("sample-guild"));
        EXPECT_EQ(guilds.SeasonPlace(*guilds.Find("guild-1"), SEASON), 2);
    });
}

TEST_F(GuildIndexTest, TheIndexFollowsEverySaveOfAGuild)
{
    Transact([](GuildStore& guilds) {
        guilds.Save(Guild("sample-guild", {"sample-1"}));
        guilds.Save(Guild("guild-1", {"leader", "soldier"}, {"applicant"}));
        ASSERT_EQ(guilds.FindOfMember("soldier")->id, "guild-1");

        // The soldier leaves, the applicant is taken in, and a player joins the sample guild.
        guilds.Save(Guild("guild-1", {"leader", "applicant"}));
        guilds.Save(Guild("sample-guild", {"sample-1", "soldier"}));
        EXPECT_EQ(guilds.FindOfMember("soldier")->id, "sample-guild");
        EXPECT_EQ(guilds.FindOfMember("applicant")->id, "guild-1");
        EXPECT_THAT(Ids(guilds.AppliedToBy("applicant")), ElementsAre());
        EXPECT_THAT(Ids(guilds.Samples(3)), ElementsAre());

        // A guild without members is gone, and so is every trace of it.
        guilds.Save(Guild("guild-1", {}));
        EXPECT_FALSE(guilds.FindOfMember("leader"));
    });
    // As the file keeps it.
    Transact([](GuildStore& guilds) {
        EXPECT_EQ(guilds.FindOfMember("soldier")->id, "sample-guild");
        EXPECT_FALSE(guilds.FindOfMember("leader"));
    });
}

TEST_F(GuildIndexTest, AGuildsSeasonPlaceCountsThoseWithMoreTrophiesAndThoseWithAsManyBeforeIt)
{
    Transact([](GuildStore& guilds) {
        guilds.Save(WithTrophies(Guild("first", {"a"}), 3));
        guilds.Save(WithTrophies(Guild("second", {"b"}), 7));
        // It counts the trophies of the season that it has moved on from.
        GuildRecord movedOn = Guild("moved-on", {"c"});
        movedOn.season = {.seasonId = "2026-04"};
        movedOn.lastSeason = {.seasonId = SEASON, .trophies = 9};
        guilds.Save(movedOn);
        guilds.Save(WithTrophies(Guild("third", {"d"}), 3));
        guilds.Save(Guild("none", {"e"}));

        // As a guild stands in memory, with trophies that its record may not have yet.
        const struct
        {
            std::string id;
            int trophies;
            int place;
        } cases[] = {
            {"moved-on", 9, 1}, {"second", 7, 2}, {"first", 3, 3}, {"third", 3, 4}, {"third", 8, 2}, {"none", 0, 0},
        };
        for (const auto& [id, trophies, place] : cases) {
            GuildRecord guild = *guilds.Find(id);
            guild.season = {.seasonId = SEASON, .trophies = trophies};
            guild.lastSeason = {};
            EXPECT_EQ(guilds.SeasonPlace(guild, SEASON), place) << id << " with " << trophies;
        }
        EXPECT_EQ(guilds.SeasonPlace(*guilds.Find("second"), "2026-02"), 0);
    });
}

TEST_F(GuildIndexTest, AMemberWhomTheIndexNamesWrongIsNotFoundInThatGuild)
{
    Transact([](GuildStore& guilds) { guilds.Save(Guild("guild-1", {"leader"})); });
    {
        PlayerStore store(_folder / "players.db");
        store.Transact([&] {
            store.Run("INSERT INTO guild_members (player, guild, pvp_points) VALUES ('stranger', 'guild-1', 0)");
        });
    }
    Transact([](GuildStore& guilds) {
        EXPECT_FALSE(guilds.FindOfMember("stranger"));
        EXPECT_EQ(guilds.FindOfMember("leader")->id, "guild-1");
    });
}

} // namespace
} // namespace GameServer
