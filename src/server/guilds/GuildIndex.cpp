#include "server/guilds/GuildIndex.h"

#include "base/log/Console.h"
#include "base/text/Numbers.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "base/types/JsonReader.h"
#include "server/players/PlayerStore.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <iterator>

namespace GameServer {
namespace {

/// The index's own version, raised with every change of its tables, its triggers or what they hold, so that every
/// file's index is made anew at its next start.
constexpr int DEFINITION = 1;

/// What the file's index was worked out by: the index's own version and the skeletons', the forms of a name that are
/// compared and the skeleton itself, which another ICU may change.
std::string Version()
{
    return fmt::format("{}; names as written and in capitals, {}", DEFINITION, Unicode::ConfusableSkeletonVersion());
}

/// An index of SQLite on a table of the guilds' index: `key` is what follows the table's name.
struct Lookup
{
    std::string_view name;
    std::string_view key;
};

/// A table of the index, of its columns as SQL defines them, with the lookups that read it by other than its key.
struct IndexTable
{
    std::string_view name;
    std::string_view columns;
    std::array<Lookup, 2> lookups;
};

constexpr std::array<IndexTable, 5> TABLES{{
    // A member's or an applicant's guilds, by the player; and those of the members with arena points.
    {"guild_members",
     "player TEXT NOT NULL, guild TEXT NOT NULL, pvp_points INTEGER NOT NULL, PRIMARY KEY (player, guild)",
     {{{"guild_members_by_guild", "(guild)"}, {"guild_members_with_pvp_points", "(guild) WHERE pvp_points > 0"}}}},
    {"guild_applicants",
     "player TEXT NOT NULL, guild TEXT NOT NULL, PRIMARY KEY (player, guild)",
     {{{"guild_applicants_by_guild", "(guild)"}}}},
    {"guild_samples", "guild TEXT PRIMARY KEY", {}},
    // A guild's trophies in its season and in the one before.
    {"guild_trophies",
     "guild TEXT NOT NULL, season TEXT NOT NULL, trophies INTEGER NOT NULL, PRIMARY KEY (guild, season)",
     {{{"guild_trophies_by_season", "(season, trophies)"}}}},
    // What the lists of guilds show and choose by, a short row to a guild in the order of the guilds' rows, so that a
    // list reads the guilds it shows and not every record.
    {"guild_listings",
     "guild_rowid INTEGER PRIMARY KEY, guild TEXT NOT NULL UNIQUE, name TEXT NOT NULL, upper_name TEXT NOT NULL, "
     "icon TEXT NOT NULL, state INTEGER NOT NULL, country TEXT NOT NULL, members INTEGER NOT NULL, "
     "power INTEGER NOT NULL",
     {}},
}};

/// The guilds that changed under the index, each named once.
constexpr IndexTable CHANGED{"guilds_changed", "guild TEXT PRIMARY KEY", {}};

/// The index's version, in its one row.
constexpr IndexTable MARK{"guild_index", "id INTEGER PRIMARY KEY, version TEXT NOT NULL", {}};

/// Every table that the index makes, the ones that name guilds first.
constexpr std::array<const IndexTable*, 7> EVERY_TABLE{&TABLES[0], &TABLES[1], &TABLES[2], &TABLES[3],
                                                       &TABLES[4], &CHANGED,   &MARK};

/// A column of the guilds' rows that holds a skeleton of their names, with the lookup that reads it.
struct SkeletonColumn
{
    const char* name;
    const char* lookup;
};

constexpr std::array<SkeletonColumn, 2> SKELETONS{
    {{"skeleton", "guilds_by_skeleton"}, {"upper_skeleton", "guilds_by_upper_skeleton"}}};

/// The statements that make the table and its lookups, as SQLite keeps them in `sqlite_master`.
std::vector<std::string> Definition(const IndexTable& table)
{
    std::vector<std::string> statements = {fmt::format("CREATE TABLE {} ({})", table.name, table.columns)};
    for (const Lookup& lookup : table.lookups) {
        if (!lookup.name.empty()) {
            statements.push_back(fmt::format("CREATE INDEX {} ON {} {}", lookup.name, table.name, lookup.key));
        }
    }
    return statements;
}

bool HasTable(const PlayerStore& store, std::string_view name)
{
    return store.Run("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", {name}).has_value();
}

/// Whether the file keeps the table as Definition makes it: its definition, its lookups and any trigger on it, but for
/// the lookups that SQLite makes of the table's keys, which follow from its definition.
bool IsOfItsShape(const PlayerStore& store, const IndexTable& table)
{
    std::vector<std::string> expected = Definition(table);
    std::vector<std::string> found =
        store.Rows("SELECT sql FROM sqlite_master WHERE tbl_name = ? AND sql IS NOT NULL", {table.name});
    std::ranges::sort(expected);
    std::ranges::sort(found);
    return found == expected;
}

/// The skeleton of a name in capitals, as the screens that show names so show it. Two names that differ only in case
/// meet here.
std::string UpperSkeleton(std::string_view name)
{
    return Unicode::ConfusableSkeleton(Unicode::ToUpper(name));
}

/// The listings that a list of guilds weighs, and the criteria's conditions on each, of their arguments bound as ?1 to
/// ?7 (Arguments).
struct Selection
{
    std::string listings;
    std::string conditions;
};

Selection Select(const GuildCriteria& criteria)
{
    // A criterion that is not set takes every guild, as a condition of its arguments alone, which SQLite weighs once
    // and not guild by guild.
    const auto condition = [](bool isSet, int argument, std::string_view test) {
        return isSet ? fmt::format(fmt::runtime(test), argument) : fmt::format("?{} = ''", argument);
    };
    // A guild without trophies in the season has none. Above none, only the guilds with as many fit, and they are
    // walked through the index of the season's trophies, so that the guilds with fewer are never weighed; at none or
    // below, every guild fits but those with fewer, who are looked up once.
    std::string listings = "guild_listings";
    std::string trophies = "?6 = '' AND ?7 = ''";
    if (criteria.trophiesFrom && *criteria.trophiesFrom > 0) {
        listings = "guild_trophies AS t CROSS JOIN guild_listings ON guild_listings.guild = t.guild";
        trophies = "t.season = ?7 AND t.trophies >= CAST(?6 AS INTEGER)";
    } else if (criteria.trophiesFrom) {
        trophies = "guild_listings.guild NOT IN (SELECT guild FROM guild_trophies WHERE season = ?7 AND "
                   "trophies < CAST(?6 AS INTEGER))";
    }
    return {
        .listings = std::move(listings),
        .conditions =
            fmt::format("{} AND {} AND {} AND {} AND {} AND {}",
                        condition(!criteria.namePart.empty(), 1, "instr(upper_name, ?{}) > 0"),
                        condition(criteria.membersBelow.has_value(), 2, "members < CAST(?{} AS INTEGER)"),
                        condition(criteria.state.has_value(), 3, "state = CAST(?{} AS INTEGER)"),
                        condition(!criteria.country.empty(), 4, "country = ?{}"),
                        condition(criteria.powerBelow.has_value(), 5, "power < CAST(?{} AS INTEGER)"), trophies),
    };
}

/// Those of Select; a criterion that is not set is empty.
std::array<std::string, 7> Arguments(const GuildCriteria& criteria)
{
    const auto number = [](const std::optional<int>& value) { return value ? std::to_string(*value) : ""; };
    return {Unicode::ToUpper(criteria.namePart),
            number(criteria.membersBelow),
            number(criteria.state),
            criteria.country,
            number(criteria.powerBelow),
            number(criteria.trophiesFrom),
            criteria.trophiesFrom ? criteria.season : ""};
}

/// A line of the season's board as the index keeps it, of the guild's listing `l` with `trophies`.
constexpr std::string_view STANDING = "json_object('guildId', l.guild, 'name', l.name, 'icon', l.icon, 'trophies', {}, "
                                      "'collectionPower', l.power, 'members', l.members)";

} // namespace

void GuildStanding::Describe(TypeBuilder<GuildStanding>& type)
{
    type.Field("guildId", &GuildStanding::guildId);
    type.Field("name", &GuildStanding::name);
    type.Field("icon", &GuildStanding::icon);
    type.Field("trophies", &GuildStanding::trophies);
    type.Field("collectionPower", &GuildStanding::collectionPower);
    type.Field("members", &GuildStanding::members);
}

std::vector<std::string_view> GuildIndex::Tables()
{
    std::vector<std::string_view> names;
    for (const IndexTable& table : TABLES) {
        names.push_back(table.name);
    }
    return names;
}

void GuildIndex::Open()
{
    // A file whose index an older server made, or none, has no version: its tables may lack rows, columns or triggers,
    // and what was written while they lacked them is not known. So it is when an older server has started on it since,
    // or a table of the index has gone or taken another shape, whoever mended the file. Made anew, the tables take this
    // version's shape, which making them only where they are missing would not give them. A new file, of no guilds and
    // none of the index's tables, is no mend.
    const bool isNewFile =
        std::ranges::none_of(EVERY_TABLE, [&](const IndexTable* table) { return HasTable(_store, table->name); }) &&
        _store.Run("SELECT count(*) FROM guilds") == "0";
    std::vector<std::string> reasons = TakeOlderStartsTraces();
    if (std::optional<std::string> versionFault = VersionFault()) {
        // Its shape is then another wherever the versions differ, which goes without saying table by table.
        reasons.push_back(std::move(*versionFault));
    } else {
        std::ranges::move(ShapeFaults(), std::back_inserter(reasons));
    }
    for (const SkeletonColumn& column : SKELETONS) {
        _store.AddColumn("guilds", column.name, "TEXT");
        _store.Run(fmt::format("CREATE INDEX IF NOT EXISTS {} ON guilds ({})", column.lookup, column.name).c_str());
    }
    if (isNewFile) {
        Console::Log("The guilds' index is made in a new file");
        MakeAnew();
    } else if (!reasons.empty()) {
        // Indexing every guild again takes seconds of a start at a hundred thousand of them, so the start says why.
        Console::Log(fmt::format("The guilds' index is made anew, and every guild indexed again, {} of them: {}",
                                 _store.Run("SELECT count(*) FROM guilds").value(), Strings::Join(reasons, "; ")));
        MakeAnew();
    }
    TrackChanges();
}

std::vector<std::string> GuildIndex::Changed() const
{
    return _store.Rows("SELECT guild FROM guilds_changed");
}

std::vector<std::string> GuildIndex::TakeOlderStartsTraces()
{
    std::vector<std::string> traces;
    // Names were once also compared in lower case, which no screen shows. A server of that time adds the column back at
    // its start and works out the skeletons of every guild by its own definition.
    _store.Run("DROP INDEX IF EXISTS guilds_by_lower_skeleton");
    if (_store.Run("SELECT 1 FROM pragma_table_info('guilds') WHERE name = 'lower_skeleton'")) {
        _store.Run("ALTER TABLE guilds DROP COLUMN lower_skeleton");
        traces.emplace_back("the guilds have a column lower_skeleton, which an older server adds at its start");
    }
    // A server of the time after kept its skeletons' version in a table of its own, which it makes again at its start
    // when it is not there, and then works out every guild's skeletons by its own definition, joiners kept.
    if (HasTable(_store, "guild_skeletons")) {
        _store.Run("DROP TABLE guild_skeletons");
        traces.emplace_back("the file has a table guild_skeletons, which an older server makes at its start");
    }
    return traces;
}

std::optional<std::string> GuildIndex::VersionFault() const
{
    constexpr std::string_view NO_VERSION = "the file keeps no version of it";
    if (!IsOfItsShape(_store, MARK)) {
        return HasTable(_store, MARK.name) ? fmt::format("its table {} is of another shape", MARK.name)
                                           : std::string(NO_VERSION);
    }
    const std::optional<std::string> version = _store.Run("SELECT version FROM guild_index WHERE id = 1");
    if (!version) {
        return std::string(NO_VERSION);
    }
    if (*version != Version()) {
        return fmt::format("it is of version \"{}\", and this server's is \"{}\"", *version, Version());
    }
    return std::nullopt;
}

std::vector<std::string> GuildIndex::ShapeFaults() const
{
    std::vector<std::string> faults;
    for (const IndexTable* table : EVERY_TABLE) {
        if (table != &MARK && !IsOfItsShape(_store, *table)) {
            faults.push_back(fmt::format("its table {} is {}", table->name,
                                         HasTable(_store, table->name) ? "of another shape" : "missing"));
        }
    }
    for (const SkeletonColumn& column : SKELETONS) {
        if (!_store.Run("SELECT 1 FROM pragma_table_info('guilds') WHERE name = ?", {column.name})) {
            faults.push_back(fmt::format("the guilds have no column {}", column.name));
        }
    }
    return faults;
}

void GuildIndex::MakeAnew()
{
    // The guilds that what is left of the index names and whose records have gone, whose chat goes with them.
    std::vector<std::string> gone;
    for (const IndexTable* table : EVERY_TABLE) {
        if (_store.Run("SELECT 1 FROM pragma_table_info(?) WHERE name = 'guild'", {table->name})) {
            const std::string select =
                fmt::format("SELECT DISTINCT guild FROM {} WHERE guild NOT IN (SELECT id FROM guilds)", table->name);
            std::ranges::move(_store.Rows(select.c_str()), std::back_inserter(gone));
        }
    }
    for (const IndexTable* table : EVERY_TABLE) {
        _store.Run(fmt::format("DROP TABLE IF EXISTS {}", table->name).c_str());
        for (const std::string& statement : Definition(*table)) {
            _store.Run(statement.c_str());
        }
    }
    _store.Run("INSERT INTO guilds_changed (guild) SELECT id FROM guilds");
    for (const std::string& guildId : gone) {
        _store.Run("INSERT OR IGNORE INTO guilds_changed (guild) VALUES (?)", {guildId});
    }
    _store.Run("INSERT INTO guild_index (id, version) VALUES (1, ?)", {Version()});
}

void GuildIndex::TrackChanges()
{
    // An older server writes the guilds and knows nothing of their index, but the file's own triggers run for every
    // server that writes it. They name each guild whose record an insert, an update or a delete changes, and indexing
    // the guild takes its name off. This server counts each of its own writes of a record in `revision`, which no
    // other server writes, and the triggers pass over a write that counts: running their bodies for every write cost a
    // founding a fifth more. A trigger's conflict with a row would fail the writer's statement, whatever its own
    // clause, so they add a guild only where it is not yet named.
    _store.AddColumn("guilds", "revision", "INTEGER");
    // Made anew at each start, so that the file has these and no others of an earlier definition.
    _store.Run("DROP TRIGGER IF EXISTS guilds_changed_by_insert");
    _store.Run("DROP TRIGGER IF EXISTS guilds_changed_by_update");
    _store.Run("DROP TRIGGER IF EXISTS guilds_changed_by_delete");
    _store.Run("CREATE TRIGGER guilds_changed_by_insert AFTER INSERT ON guilds WHEN NEW.revision IS NULL BEGIN "
               "INSERT INTO guilds_changed (guild) SELECT NEW.id WHERE NOT EXISTS "
               "(SELECT 1 FROM guilds_changed WHERE guild = NEW.id); END");
    _store.Run("CREATE TRIGGER guilds_changed_by_update AFTER UPDATE OF id, record ON guilds "
               "WHEN NEW.revision IS OLD.revision BEGIN "
               "INSERT INTO guilds_changed (guild) SELECT OLD.id WHERE NOT EXISTS "
               "(SELECT 1 FROM guilds_changed WHERE guild = OLD.id); "
               "INSERT INTO guilds_changed (guild) SELECT NEW.id WHERE NOT EXISTS "
               "(SELECT 1 FROM guilds_changed WHERE guild = NEW.id); END");
    _store.Run("CREATE TRIGGER guilds_changed_by_delete AFTER DELETE ON guilds BEGIN "
               "INSERT INTO guilds_changed (guild) SELECT OLD.id WHERE NOT EXISTS "
               "(SELECT 1 FROM guilds_changed WHERE guild = OLD.id); END");
}

void GuildIndex::Index(const GuildRecord& guild)
{
    Unindex(guild.id);
    _store.Run("UPDATE guilds SET skeleton = ?, upper_skeleton = ? WHERE id = ?",
               {Unicode::ConfusableSkeleton(guild.name), UpperSkeleton(guild.name), guild.id});
    for (const auto& [playerId, member] : guild.members) {
        _store.Run("INSERT INTO guild_members (player, guild, pvp_points) VALUES (?, ?, ?)",
                   {playerId, guild.id, std::to_string(member.pvpPoints)});
    }
    for (const auto& [applicationId, application] : guild.applications) {
        _store.Run("INSERT OR IGNORE INTO guild_applicants (player, guild) VALUES (?, ?)",
                   {application.playerId, guild.id});
    }
    if (guild.IsSample()) {
        _store.Run("INSERT INTO guild_samples (guild) VALUES (?)", {guild.id});
    }
    // A listing in the guild's place is that of a guild which another server disbanded, and which is not yet indexed
    // again: SQLite gives a new row the rowid of the last, when the last has gone.
    _store.Run(
        "INSERT OR REPLACE INTO guild_listings (guild_rowid, guild, name, upper_name, icon, state, country, members, "
        "power) SELECT rowid, id, ?2, ?3, ?4, CAST(?5 AS INTEGER), ?6, CAST(?7 AS INTEGER), CAST(?8 AS INTEGER) "
        "FROM guilds WHERE id = ?1",
        {guild.id, guild.name, Unicode::ToUpper(guild.name), guild.icon, std::to_string(guild.state), guild.country,
         std::to_string(guild.members.Size()), std::to_string(guild.CollectionPower())});
    // The season's own record is the one that counts when both name the same season.
    for (const GuildSeasonRecord* season : {&guild.lastSeason, &guild.season}) {
        if (!season->seasonId.empty()) {
            _store.Run("INSERT OR REPLACE INTO guild_trophies (guild, season, trophies) VALUES (?, ?, ?)",
                       {guild.id, season->seasonId, std::to_string(season->trophies)});
        }
    }
}

void GuildIndex::Unindex(std::string_view guildId)
{
    for (const IndexTable& table : TABLES) {
        _store.Run(fmt::format("DELETE FROM {} WHERE guild = ?", table.name).c_str(), {guildId});
    }
    _store.Run("DELETE FROM guilds_changed WHERE guild = ?", {guildId});
}

std::vector<GuildRecord> GuildIndex::OfMember(std::string_view playerId) const
{
    return GuildRecord::FromTexts(
        _store.Rows("SELECT guilds.record FROM guild_members CROSS JOIN guilds ON guilds.id = guild_members.guild "
                    "WHERE guild_members.player = ? ORDER BY guilds.rowid",
                    {playerId}));
}

std::vector<GuildRecord> GuildIndex::AppliedToBy(std::string_view playerId) const
{
    return GuildRecord::FromTexts(
        _store.Rows("SELECT guilds.record FROM guild_applicants CROSS JOIN guilds ON guilds.id = "
                    "guild_applicants.guild WHERE guild_applicants.player = ? ORDER BY guilds.rowid",
                    {playerId}));
}

std::vector<GuildRecord> GuildIndex::Samples(int count) const
{
    return GuildRecord::FromTexts(
        _store.Rows("SELECT guilds.record FROM guild_samples CROSS JOIN guilds ON guilds.id = guild_samples.guild "
                    "ORDER BY guilds.rowid LIMIT CAST(? AS INTEGER)",
                    {std::to_string(count)}));
}

std::vector<GuildRecord> GuildIndex::WithArenaPointsOrOf(std::string_view playerId) const
{
    return GuildRecord::FromTexts(
        _store.Rows("SELECT guilds.record FROM (SELECT guild FROM guild_members WHERE pvp_points > 0 "
                    "UNION SELECT guild FROM guild_members WHERE player = ?) AS listed "
                    "CROSS JOIN guilds ON guilds.id = listed.guild ORDER BY guilds.rowid",
                    {playerId}));
}

GuildPage GuildIndex::List(const GuildCriteria& criteria, int64_t first, int count) const
{
    const auto [listings, conditions] = Select(criteria);
    const std::array<std::string, 7> arguments = Arguments(criteria);
    const std::string page = fmt::format(
        "SELECT guilds.record FROM (SELECT guild_listings.guild, guild_listings.guild_rowid FROM {} WHERE {} "
        "ORDER BY guild_listings.guild_rowid LIMIT CAST(?8 AS INTEGER) OFFSET CAST(?9 AS INTEGER)) AS page "
        "CROSS JOIN guilds ON guilds.id = page.guild ORDER BY page.guild_rowid",
        listings, conditions);
    const std::string fitting = fmt::format("SELECT count(*) FROM {} WHERE {}", listings, conditions);
    const std::string limit = std::to_string(count);
    const std::string offset = std::to_string(first);
    const auto& [name, members, state, country, power, trophies, season] = arguments;
    return {
        .guilds = GuildRecord::FromTexts(
            _store.Rows(page.c_str(), {name, members, state, country, power, trophies, season, limit, offset})),
        .fitting = Numbers::Parse<int64_t>(
            _store.Run(fitting.c_str(), {name, members, state, country, power, trophies, season}).value()),
    };
}

std::vector<GuildStanding> GuildIndex::SeasonStandings(std::string_view seasonId, int count) const
{
    // Those above none, those with none in the order of the guilds' rows, and those below none: each walked from its
    // top, through the index of the season's trophies, as far as the board goes. Only the guilds' places are sorted,
    // among those that have as many trophies, and only the lines shown are made.
    const auto ranked = [&](std::string_view comparison) {
        return fmt::format(
            "SELECT {} FROM (SELECT t.guild, t.trophies, r.guild_rowid FROM guild_trophies AS t CROSS JOIN "
            "guild_listings AS r ON r.guild = t.guild WHERE t.season = ?1 AND t.trophies {} 0 "
            "ORDER BY t.trophies DESC, r.guild_rowid LIMIT CAST(?2 AS INTEGER)) AS top CROSS JOIN guild_listings AS l "
            "ON l.guild_rowid = top.guild_rowid ORDER BY top.trophies DESC, top.guild_rowid",
            fmt::format(STANDING, "top.trophies"), comparison);
    };
    const std::string unranked = fmt::format(
        "SELECT {} FROM guild_listings AS l WHERE NOT EXISTS (SELECT 1 FROM guild_trophies AS t WHERE t.guild = "
        "l.guild AND t.season = ?1 AND t.trophies <> 0) ORDER BY l.guild_rowid LIMIT CAST(?2 AS INTEGER)",
        fmt::format(STANDING, 0));
    std::vector<GuildStanding> standings;
    for (const std::string& statement : {ranked(">"), unranked, ranked("<")}) {
        const std::string left = std::to_string(count - std::ssize(standings));
        for (const std::string& text : _store.Rows(statement.c_str(), {seasonId, left})) {
            standings.push_back(JsonReader().Read<GuildStanding>(Json::Parse(text)));
        }
    }
    return standings;
}

int64_t GuildIndex::CountAhead(std::string_view guildId, std::string_view seasonId, int trophies) const
{
    const std::optional<std::string> ahead =
        _store.Run("SELECT count(*) FROM guild_trophies CROSS JOIN guilds ON guilds.id = guild_trophies.guild "
                   "WHERE guild_trophies.season = ?1 AND guild_trophies.trophies >= CAST(?3 AS INTEGER) AND "
                   "guild_trophies.guild <> ?2 AND (guild_trophies.trophies > CAST(?3 AS INTEGER) OR "
                   "guilds.rowid < (SELECT rowid FROM guilds WHERE id = ?2))",
                   {seasonId, guildId, std::to_string(trophies)});
    return Numbers::Parse<int64_t>(ahead.value());
}

bool GuildIndex::IsNameTaken(std::string_view name) const
{
    const std::string skeleton = Unicode::ConfusableSkeleton(name);
    const std::string upperSkeleton = UpperSkeleton(name);
    return _store
        .Run("SELECT 1 FROM guilds WHERE skeleton = ?1 OR upper_skeleton = ?2 LIMIT 1", {skeleton, upperSkeleton})
        .has_value();
}

} // namespace GameServer
