#include "server/guilds/GuildStore.h"

#include "base/text/Strings.h"
#include "server/players/PlayerStore.h"
#include "support/TestPaths.h"
#include "support/server/OlderServerStarts.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace GameServer {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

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

GuildRecord Named(GuildRecord guild, std::string name)
{
    guild.name = std::move(name);
    return guild;
}

/// How a server that keeps nothing but the guilds' records writes them.
enum class Writer
{
    /// Founds with an insert, writes a guild with an update of its record.
    UPDATES_IN_PLACE,
    /// Writes a guild by replacing its row, so that nothing else of the row stays.
    REPLACES_ROWS,
    /// Inserts or updates the record and skeletons of a definition of its own, the name as it stands, one of them in a
    /// column that this server no longer has.
    UPSERTS_LOWER_SKELETONS,
};

/// The file, written by a server of one of those kinds, which is not running this one's code.
class OlderServer
{
public:
    OlderServer(const std::filesystem::path& file, Writer writer) : _store(file), _writer(writer)
    {
        if (_writer == Writer::UPSERTS_LOWER_SKELETONS) {
            _store.Transact([&] { _store.AddColumn("guilds", "lower_skeleton", "TEXT"); });
        }
    }

    void Found(const GuildRecord& guild)
    {
        if (_writer == Writer::UPDATES_IN_PLACE) {
            Run("INSERT INTO guilds (id, record) VALUES (?, ?)", guild);
        } else {
            Write(guild);
        }
    }

    void Write(const GuildRecord& guild)
    {
        switch (_writer) {
        case Writer::UPDATES_IN_PLACE:
            _store.Transact(
                [&] { _store.Run("UPDATE guilds SET record = ? WHERE id = ?", {guild.ToJson().ToText(), guild.id}); });
            return;
        case Writer::REPLACES_ROWS:
            Run("INSERT OR REPLACE INTO guilds (id, record) VALUES (?, ?)", guild);
            return;
        case Writer::UPSERTS_LOWER_SKELETONS:
            _store.Transact([&] {
                _store.Run("INSERT INTO guilds (id, record, skeleton, lower_skeleton) VALUES (?1, ?2, ?3, ?3) "
                           "ON CONFLICT(id) DO UPDATE SET record = ?2, skeleton = ?3, lower_skeleton = ?3",
                           {guild.id, guild.ToJson().ToText(), guild.name});
            });
            return;
        }
    }

    void Disband(std::string_view guildId)
    {
        _store.Transact([&] { _store.Run("DELETE FROM guilds WHERE id = ?", {guildId}); });
    }

private:
    void Run(const char* statement, const GuildRecord& guild)
    {
        _store.Transact([&] { _store.Run(statement, {guild.id, guild.ToJson().ToText()}); });
    }

    PlayerStore _store;
    Writer _writer;
};

/// Every row of what is worked out of the guilds' records, and the records, in an order of their own; and how the
/// index's tables and their lookups are defined.
std::vector<std::string> Derived(const PlayerStore& store)
{
    std::vector<std::string_view> tables = GuildIndex::Tables();
    tables.push_back("guilds_changed");
    std::vector<std::string> rows;
    for (const std::string_view table : tables) {
        for (std::string& definition : store.Rows("SELECT 'schema: ' || sql AS line FROM sqlite_master "
                                                  "WHERE tbl_name = ? AND sql IS NOT NULL ORDER BY line",
                                                  {table})) {
            rows.push_back(std::move(definition));
        }
    }
    tables.insert(tables.begin(), "guilds");
    for (const std::string_view table : tables) {
        // Each column quoted, whatever the table holds, but a listing's place, its guild's rowid, which each file
        // numbers its own way; and the count of this server's own writes of a record.
        const std::string columns = Strings::Join(
            store.Rows("SELECT 'quote(' || name || ')' FROM pragma_table_info(?) WHERE name NOT IN ('guild_rowid', "
                       "'revision') ORDER BY cid",
                       {table}),
            " || ',' || ");
        const std::string select =
            fmt::format("SELECT '{}: ' || {} AS line FROM {} ORDER BY line", table, columns, table);
        for (std::string& row : store.Rows(select.c_str())) {
            rows.push_back(std::move(row));
        }
    }
    // The chat's shared documents, by their guilds: the sessions are named at random.
    for (std::string& row : store.Rows("SELECT 'chat: ' || guild || ' ' || data AS line FROM chat_sessions "
                                       "CROSS JOIN chat_documents USING (session) ORDER BY line")) {
        rows.push_back(std::move(row));
    }
    return rows;
}

/// Derived of a file of its own, into which this server has saved the guilds and nothing else.
std::vector<std::string> DerivedOfSaved(const std::vector<GuildRecord>& guilds)
{
    const Testing::TemporaryFolder folder;
    PlayerStore store(folder / "players.db");
    GuildStore saved(store, "key");
    store.Transact([&] {
        for (const GuildRecord& guild : guilds) {
            saved.Save(guild);
        }
    });
    return Derived(store);
}

/// The ids of guilds or of their standings, in their order.
template <class Item>
std::vector<std::string> Ids(const std::vector<Item>& items, std::string Item::* id = &Item::id)
{
    std::vector<std::string> ids;
    ids.reserve(items.size());
    for (const Item& item : items) {
        ids.push_back(item.*id);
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

    /// Why each start since the last call made the index anew, a text to a start that did.
    std::vector<std::string> TakeReasonsForANewIndex() { return Testing::ReasonsForANewGuildIndex(_console.Take()); }

    Testing::TemporaryFolder _folder;
    ConsoleCapture _console{ConsoleCapture::Terminal::MUTE};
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
        EXPECT_THAT(Ids(guilds.List({.membersBelow = 2}, 0, 3).guilds), ElementsAre("guild-2"));
        EXPECT_THAT(Ids(guilds.SeasonStandings(SEASON, 3), &GuildStanding::guildId),
                    ElementsAre("guild-2", "guild-1", "sample-guild"));
    });
}

TEST_F(GuildIndexTest, AFirstStartSaysThatItMadeTheIndexInANewFileAndTheNextSaysNothingOfIt)
{
    const auto indexLines = [&] {
        std::vector<std::string> lines;
        for (const Base::LogLine& line : _console.Take()) {
            if (line.text.starts_with("The guilds' index")) {
                lines.push_back(line.text);
            }
        }
        return lines;
    };
    Transact([](GuildStore& guilds) { guilds.Save(Guild("guild-1", {"leader"})); });
    EXPECT_THAT(indexLines(), ElementsAre("The guilds' index is made in a new file"));
    Transact([](GuildStore& guilds) { EXPECT_EQ(guilds.FindOfMember("leader")->id, "guild-1"); });
    EXPECT_THAT(indexLines(), ElementsAre());
}

TEST_F(GuildIndexTest, TheListingsOfAFileWhoseIndexHasNoneAreMadeAtStart)
{
    Transact([](GuildStore& guilds) {
        guilds.Save(WithTrophies(Guild("guild-1", {"leader"}), 5));
        guilds.Save(WithTrophies(Guild("guild-2", {"other"}), 8));
    });
    {
        PlayerStore store(_folder / "players.db");
        // As a server wrote it whose index had no listings, and no version.
        store.Transact([&] {
            store.Run("DROP TABLE guild_listings");
            store.Run("DROP TABLE guild_index");
        });
    }
    TakeReasonsForANewIndex();
    Transact([](GuildStore& guilds) {
        const GuildPage page = guilds.List({.namePart = "GUILD"}, 1, 3);
        EXPECT_THAT(Ids(page.guilds), ElementsAre("guild-2"));
        EXPECT_EQ(page.fitting, 2);
        EXPECT_THAT(Ids(guilds.SeasonStandings(SEASON, 1), &GuildStanding::guildId), ElementsAre("guild-2"));
        EXPECT_EQ(guilds.FindOfMember("leader")->id, "guild-1");
    });
    EXPECT_THAT(TakeReasonsForANewIndex(), ElementsAre("the file keeps no version of it"));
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

/// The guilds that this server saved, before a server of another kind writes them.
std::vector<GuildRecord> GuildsOfThisServer()
{
    return {
        Named(Guild("iron", {"leader-1", "soldier-1", "soldier-2"}, {"drifter"}), "Iron Tide"),
        Named(WithTrophies(Guild("gull", {"leader-2", "soldier-3"}), 5), "Gull Watch"),
        Named(WithTrophies(Guild("lamp", {"leader-3"}), 8), "Lamplighters"),
        Named(Guild("sample", {"sample-1", "sample-2"}), "Sample Guild"),
    };
}

/// What a server of that kind then does, guild by guild as it saves them; the guilds as they end.
std::vector<GuildRecord> PlayAsAnOlderServer(OlderServer& older)
{
    // The drifter is taken in, and the soldier leaves to found a guild whose name this one shows alike.
    GuildRecord iron = Named(Guild("iron", {"leader-1", "soldier-2", "drifter"}), "Iron Tide");
    older.Write(iron);
    const GuildRecord tide = Named(Guild("tide", {"soldier-1"}), "Tide Mark");
    older.Found(tide);
    // A wanderer applies twice, and the Gull Watch kicks its soldier and wins a war.
    GuildRecord gull = Named(WithTrophies(Guild("gull", {"leader-2"}, {"wanderer"}), 9), "Gull Watch");
    older.Write(gull);
    iron.applications.Add("wanderer-application", {.playerId = "wanderer"});
    older.Write(iron);
    // The kicked soldier joins the sample guild, which so is one no more; the Lamplighters' last member leaves.
    const GuildRecord sample = Named(Guild("sample", {"sample-1", "sample-2", "soldier-3"}), "Sample Guild");
    older.Write(sample);
    older.Disband("lamp");
    return {iron, gull, sample, tide};
}

/// By the kind of server, and whether this one's file tracked the guilds' changes when that one wrote it.
class WrittenByAnOlderServerTest : public GuildIndexTest, public testing::WithParamInterface<std::tuple<Writer, bool>>
{
public:
    static std::string Name(const testing::TestParamInfo<ParamType>& info)
    {
        constexpr std::array WRITERS{"UpdatesInPlace", "ReplacesRows", "UpsertsLowerSkeletons"};
        const auto [writer, isTracked] = info.param;
        return fmt::format("{}{}", WRITERS.at(static_cast<int>(writer)),
                           isTracked ? "" : "IntoAFileThatTrackedNothing");
    }
};

TEST_P(WrittenByAnOlderServerTest, TheIndexAndTheSkeletonsAreInStepWithTheRecordsAtTheNextStart)
{
    const auto [writer, isTracked] = GetParam();
    Transact([](GuildStore& guilds) {
        for (const GuildRecord& guild : GuildsOfThisServer()) {
            guilds.Save(guild);
        }
    });
    if (!isTracked) {
        // As a server made the file that kept the index, of no version, but had the file track nothing.
        PlayerStore store(_folder / "players.db");
        store.Transact([&] {
            store.Run("DROP TABLE guild_index");
            for (const char* change : {"insert", "update", "delete"}) {
                store.Run(fmt::format("DROP TRIGGER guilds_changed_by_{}", change).c_str());
            }
            store.Run("DROP TABLE guilds_changed");
        });
    }
    std::vector<GuildRecord> written;
    {
        OlderServer older(_folder / "players.db", writer);
        written = PlayAsAnOlderServer(older);
    }

    TakeReasonsForANewIndex();
    Transact([&](GuildStore& guilds) {
        for (const GuildRecord& guild : guilds.All()) {
            for (const auto& [playerId, member] : guild.members) {
                const std::optional<GuildRecord> own = guilds.FindOfMember(playerId);
                EXPECT_EQ(own ? own->id : "none", guild.id) << playerId;
            }
            for (const auto& [applicationId, application] : guild.applications) {
                EXPECT_THAT(Ids(guilds.AppliedToBy(application.playerId)), testing::Contains(guild.id))
                    << application.playerId;
            }
        }
        EXPECT_FALSE(guilds.FindOfMember("leader-3"));
        // A row replaced is one made anew, last in the listings.
        EXPECT_THAT(Ids(guilds.AppliedToBy("wanderer")), UnorderedElementsAre("iron", "gull"));
        EXPECT_THAT(Ids(guilds.AppliedToBy("drifter")), ElementsAre());
        EXPECT_THAT(Ids(guilds.Samples(3)), ElementsAre());
        EXPECT_EQ(guilds.SeasonPlace(*guilds.Find("gull"), SEASON), 1);
        EXPECT_TRUE(guilds.IsNameTaken("TIDE MARK"));
        EXPECT_TRUE(guilds.IsNameTaken("T1de Mark"));
    });
    // Writes alone leave the index of this version, and the guilds that they changed are indexed again one by one.
    std::vector<std::string> traces;
    if (writer == Writer::UPSERTS_LOWER_SKELETONS) {
        traces.emplace_back("the guilds have a column lower_skeleton, which an older server adds at its start");
    }
    if (!isTracked) {
        traces.emplace_back("the file keeps no version of it");
    }
    std::vector<std::string> reasons;
    if (!traces.empty()) {
        reasons.push_back(Strings::Join(traces, "; "));
    }
    EXPECT_EQ(TakeReasonsForANewIndex(), reasons);

    // All of it as this server works it out of the same records, and nothing left to index.
    PlayerStore store(_folder / "players.db");
    if (writer == Writer::UPSERTS_LOWER_SKELETONS) {
        // The older server's start gave the table back a column that this one's start takes away again.
        EXPECT_FALSE(store.Run("SELECT 1 FROM pragma_table_info('guilds') WHERE name = 'lower_skeleton'"));
    }
    EXPECT_EQ(Derived(store), DerivedOfSaved(written));
    EXPECT_FALSE(store.Run("SELECT 1 FROM guild_listings CROSS JOIN guilds ON guilds.id = guild_listings.guild "
                           "WHERE guild_listings.guild_rowid <> guilds.rowid"));
}

INSTANTIATE_TEST_SUITE_P(, WrittenByAnOlderServerTest,
                         testing::Combine(testing::Values(Writer::UPDATES_IN_PLACE, Writer::REPLACES_ROWS,
                                                          Writer::UPSERTS_LOWER_SKELETONS),
                                          testing::Bool()),
                         WrittenByAnOlderServerTest::Name);

TEST_F(GuildIndexTest, AGuildThatAnotherServerFoundsInTheRowOfOneThatItDisbandedIsListedInItsPlace)
{
    Transact([](GuildStore& guilds) {
        guilds.Save(Guild("iron", {"leader-1"}));
        guilds.Save(Guild("zeta", {"leader-2"}));
    });
    {
        // Alpha is founded and goes, and is founded again once Zeta has gone too: SQLite gives a new row the number
        // after the last, which is Zeta's, and Alpha is indexed again first.
        OlderServer older(_folder / "players.db", Writer::UPDATES_IN_PLACE);
        older.Found(Guild("alpha", {"leader-3"}));
        older.Disband("alpha");
        older.Disband("zeta");
        older.Found(Guild("alpha", {"leader-2"}));
    }
    Transact([](GuildStore& guilds) {
        EXPECT_THAT(Ids(guilds.List({}, 0, 3).guilds), ElementsAre("iron", "alpha"));
        EXPECT_THAT(Ids(guilds.SeasonStandings(SEASON, 3), &GuildStanding::guildId), ElementsAre("iron", "alpha"));
    });
}

TEST_F(GuildIndexTest, AStartIndexesOnlyWhatAnotherServerChanged)
{
    Transact([](GuildStore& guilds) {
        guilds.Save(Guild("guild-1", {"leader"}));
        guilds.Save(Guild("guild-2", {"other"}));
    });
    {
        PlayerStore store(_folder / "players.db");
        EXPECT_EQ(store.Run("SELECT count(*) FROM guilds_changed"), "0");
        // A row that the index should not have, of a guild that nobody changed, stays.
        store.Transact([&] {
            store.Run("INSERT INTO guild_members (player, guild, pvp_points) VALUES ('stranger', 'guild-1', 0)");
        });
        OlderServer(_folder / "players.db", Writer::UPDATES_IN_PLACE).Write(Guild("guild-2", {"other", "newcomer"}));
    }
    TakeReasonsForANewIndex();
    Transact([](GuildStore& guilds) { EXPECT_EQ(guilds.FindOfMember("newcomer")->id, "guild-2"); });
    EXPECT_THAT(TakeReasonsForANewIndex(), ElementsAre());
    PlayerStore store(_folder / "players.db");
    EXPECT_EQ(store.Run("SELECT count(*) FROM guild_members WHERE player = 'stranger'"), "1");
}

TEST_F(GuildIndexTest, AnIndexOfAnotherVersionIsMadeAnewInThisOnesShape)
{
    GuildRecord fighters = Guild("guild-2", {"fighter"});
    fighters.members.At("fighter").pvpPoints = 10;
    const std::vector<GuildRecord> saved = {Guild("guild-1", {"leader"}), fighters};
    Transact([&](GuildStore& guilds) {
        for (const GuildRecord& guild : saved) {
            guilds.Save(guild);
        }
    });
    {
        // A table of the index in an older shape, which its creation would keep, with a row of a player whom no
        // record names.
        PlayerStore store(_folder / "players.db");
        store.Transact([&] {
            store.Run("UPDATE guild_index SET version = 'older'");
            store.Run("DROP TABLE guild_members");
            store.Run("CREATE TABLE guild_members (player TEXT NOT NULL, guild TEXT NOT NULL)");
            store.Run("INSERT INTO guild_members (player, guild) VALUES ('stranger', 'guild-1')");
        });
    }
    TakeReasonsForANewIndex();
    Transact([](GuildStore& guilds) {
        EXPECT_EQ(guilds.FindOfMember("leader")->id, "guild-1");
        EXPECT_FALSE(guilds.FindOfMember("stranger"));
        EXPECT_THAT(Ids(guilds.WithArenaPointsOrOf("nobody")), ElementsAre("guild-2"));
    });
    // Of another version, the index is of another shape wherever the versions differ, which goes without saying.
    EXPECT_THAT(TakeReasonsForANewIndex(),
                ElementsAre(testing::MatchesRegex("it is of version \"older\", and this server's is \"[^\"]+\"")));
    PlayerStore store(_folder / "players.db");
    EXPECT_EQ(Derived(store), DerivedOfSaved(saved));
    EXPECT_NE(store.Run("SELECT version FROM guild_index"), "older");
}

/// What leaves an index that its version no longer describes, as the statements that leave it in a file that this
/// server wrote: an older server's start (Testing::OLDER_SERVER_STARTS) or a mend.
struct UntrustedIndex
{
    std::string_view name;
    std::vector<const char*> statements;
    /// Why the next start makes the index anew.
    std::string_view reason;
};

/// A file mended by hand or by another tool, which leaves the index's version as it was.
const UntrustedIndex MENDED_FILES[] = {
    {"WithoutTheMembers", {"DROP TABLE guild_members"}, "its table guild_members is missing"},
    {"WithoutTheApplicants", {"DROP TABLE guild_applicants"}, "its table guild_applicants is missing"},
    {"WithoutTheSamples", {"DROP TABLE guild_samples"}, "its table guild_samples is missing"},
    {"WithoutTheTrophies", {"DROP TABLE guild_trophies"}, "its table guild_trophies is missing"},
    {"WithoutTheListings", {"DROP TABLE guild_listings"}, "its table guild_listings is missing"},
    // Nothing then names the guild that a server disbands.
    {"WithoutTheChangedGuildsAndTheirTriggers",
     {"DROP TRIGGER guilds_changed_by_insert", "DROP TRIGGER guilds_changed_by_update",
      "DROP TRIGGER guilds_changed_by_delete", "DROP TABLE guilds_changed", "DELETE FROM guilds WHERE id = 'gone'"},
     "its table guilds_changed is missing"},
    {"WithoutEitherSkeleton",
     {"DROP INDEX guilds_by_skeleton", "ALTER TABLE guilds DROP COLUMN skeleton", "DROP INDEX guilds_by_upper_skeleton",
      "ALTER TABLE guilds DROP COLUMN upper_skeleton"},
     "the guilds have no column skeleton; the guilds have no column upper_skeleton"},
    {"WithoutTheSkeletonsInCapitals",
     {"DROP INDEX guilds_by_upper_skeleton", "ALTER TABLE guilds DROP COLUMN upper_skeleton"},
     "the guilds have no column upper_skeleton"},
    {"WithMembersWithoutTheirArenaPoints",
     {"DROP TABLE guild_members",
      "CREATE TABLE guild_members (player TEXT NOT NULL, guild TEXT NOT NULL, PRIMARY KEY (player, guild))",
      "INSERT INTO guild_members (player, guild) SELECT key, guilds.id FROM guilds, json_each(record, '$.members')"},
     "its table guild_members is of another shape"},
    {"WithoutTheLookupOfTheSeasonsTrophies",
     {"DROP INDEX guild_trophies_by_season"},
     "its table guild_trophies is of another shape"},
    {"WithoutTheVersion", {"DELETE FROM guild_index"}, "the file keeps no version of it"},
    {"WithTheVersionInATableOfAnotherShape",
     {"ALTER TABLE guild_index ADD COLUMN since TEXT"},
     "its table guild_index is of another shape"},
    // Each said, but for a shape that another version would explain.
    {"WithoutTheSamplesAfterAnOlderServersStart",
     {"DROP TABLE guild_samples", "ALTER TABLE guilds ADD COLUMN lower_skeleton TEXT"},
     "the guilds have a column lower_skeleton, which an older server adds at its start; "
     "its table guild_samples is missing"},
};

void PrintTo(const UntrustedIndex& index, std::ostream* out)
{
    *out << index.name;
}

class UntrustedIndexTest : public GuildIndexTest, public testing::WithParamInterface<UntrustedIndex>
{
public:
    static std::vector<UntrustedIndex> Cases()
    {
        std::vector<UntrustedIndex> cases;
        for (const Testing::OlderServerStart& start : Testing::OLDER_SERVER_STARTS) {
            cases.push_back({start.name, {start.statements.begin(), start.statements.end()}, start.reason});
        }
        cases.insert(cases.end(), std::begin(MENDED_FILES), std::end(MENDED_FILES));
        return cases;
    }

    static std::string Name(const testing::TestParamInfo<UntrustedIndex>& info) { return std::string(info.param.name); }
};

TEST_P(UntrustedIndexTest, IsMadeAnewAtTheNextStart)
{
    std::vector<GuildRecord> saved = GuildsOfThisServer();
    saved.push_back(Named(Guild("ann", {"leader-4"}), Testing::ANN_ASTRONAUT));
    saved.push_back(Named(Guild("gone", {"leader-5"}), "Gone Away"));
    saved[1].members.At("soldier-3").pvpPoints = 40;
    Transact([&](GuildStore& guilds) {
        for (const GuildRecord& guild : saved) {
            guilds.Save(guild);
        }
    });
    {
        PlayerStore store(_folder / "players.db");
        store.Transact([&] {
            for (const char* statement : GetParam().statements) {
                store.Run(statement);
            }
        });
    }

    TakeReasonsForANewIndex();
    Transact([](GuildStore& guilds) {
        // The twin by its joiner, and the lookalikes that the skeletons have always found.
        for (const char* twin : Testing::ANN_ASTRONAUT_TWINS) {
            EXPECT_TRUE(guilds.IsNameTaken(twin)) << twin;
        }
        EXPECT_FALSE(guilds.IsNameTaken("Ann \U0001F680"));
        EXPECT_EQ(guilds.FindOfMember("soldier-1")->id, "iron");
        EXPECT_THAT(Ids(guilds.AppliedToBy("drifter")), ElementsAre("iron"));
        EXPECT_THAT(Ids(guilds.Samples(3)), ElementsAre("sample"));
        EXPECT_THAT(Ids(guilds.WithArenaPointsOrOf("leader-4")), ElementsAre("gull", "ann"));
        EXPECT_EQ(guilds.List({}, 0, 10).fitting, guilds.Count());
        EXPECT_THAT(Ids(guilds.SeasonStandings(SEASON, 2), &GuildStanding::guildId), ElementsAre("lamp", "gull"));
        EXPECT_EQ(guilds.SeasonPlace(*guilds.Find("gull"), SEASON), 2);
    });
    EXPECT_THAT(TakeReasonsForANewIndex(), ElementsAre(GetParam().reason));
    // All of it as this server works it out of the same records, and no trace left of an older start.
    PlayerStore store(_folder / "players.db");
    GuildStore guilds(store, "key");
    std::vector<GuildRecord> records;
    store.Transact([&] { records = guilds.All(); });
    EXPECT_EQ(Derived(store), DerivedOfSaved(records));
    EXPECT_FALSE(store.Run("SELECT 1 FROM sqlite_master WHERE name = 'guild_skeletons'"));
}

INSTANTIATE_TEST_SUITE_P(, UntrustedIndexTest, testing::ValuesIn(UntrustedIndexTest::Cases()),
                         UntrustedIndexTest::Name);

TEST_F(GuildIndexTest, AGuildThatTheIndexNamesWrongIsNotFoundForIt)
{
    Transact([](GuildStore& guilds) { guilds.Save(Guild("guild-1", {"leader"})); });
    {
        PlayerStore store(_folder / "players.db");
        store.Transact([&] {
            store.Run("INSERT INTO guild_members (player, guild, pvp_points) VALUES ('stranger', 'guild-1', 10)");
            store.Run("INSERT INTO guild_applicants (player, guild) VALUES ('stranger', 'guild-1')");
            store.Run("INSERT INTO guild_samples (guild) VALUES ('guild-1')");
        });
    }
    Transact([](GuildStore& guilds) {
        EXPECT_FALSE(guilds.FindOfMember("stranger"));
        EXPECT_EQ(guilds.FindOfMember("leader")->id, "guild-1");
        EXPECT_THAT(Ids(guilds.AppliedToBy("stranger")), ElementsAre());
        EXPECT_THAT(Ids(guilds.Samples(3)), ElementsAre());
        EXPECT_THAT(Ids(guilds.WithArenaPointsOrOf("nobody")), ElementsAre());
        EXPECT_THAT(Ids(guilds.WithArenaPointsOrOf("leader")), ElementsAre("guild-1"));
    });
}

} // namespace
} // namespace GameServer
