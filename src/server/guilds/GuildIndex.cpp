#include "server/guilds/GuildIndex.h"

#include "base/text/Unicode.h"
#include "server/players/PlayerStore.h"

#include <array>
#include <fmt/format.h>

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

/// The skeleton of a name in capitals, as the screens that show names so show it. Two names that differ only in case
/// meet here.
std::string UpperSkeleton(std::string_view name)
{
    return Unicode::ConfusableSkeleton(Unicode::ToUpper(name));
}

} // namespace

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
    _store.AddColumn("guilds", "skeleton", "TEXT");
    _store.AddColumn("guilds", "upper_skeleton", "TEXT");
    _store.Run("CREATE INDEX IF NOT EXISTS guilds_by_skeleton ON guilds (skeleton)");
    _store.Run("CREATE INDEX IF NOT EXISTS guilds_by_upper_skeleton ON guilds (upper_skeleton)");
    _store.Run("CREATE TABLE IF NOT EXISTS guilds_changed (guild TEXT PRIMARY KEY)");
    _store.Run("CREATE TABLE IF NOT EXISTS guild_index (id INTEGER PRIMARY KEY, version TEXT NOT NULL)");
    // A file whose index an older server made, or none, has no version: its tables may lack rows, columns or triggers,
    // and what was written while they lacked them is not known. Made anew, the tables take this version's shape, which
    // making them only where they are missing would not give them.
    const bool hasLowerCaseSkeletons = DropLowerCaseSkeletons();
    if (hasLowerCaseSkeletons || _store.Run("SELECT version FROM guild_index WHERE id = 1") != Version()) {
        MakeAnew();
    }
    TrackChanges();
}

std::vector<std::string> GuildIndex::Changed() const
{
    return _store.Rows("SELECT guild FROM guilds_changed");
}

bool GuildIndex::DropLowerCaseSkeletons()
{
    // Names were once also compared in lower case, which no screen shows. A server of that time adds the column back at
    // its start and works out the skeletons of every guild by its own definition, writing no record for the triggers to
    // see, so the column is the trace of its start.
    _store.Run("DROP INDEX IF EXISTS guilds_by_lower_skeleton");
    if (!_store.Run("SELECT 1 FROM pragma_table_info('guilds') WHERE name = 'lower_skeleton'")) {
        return false;
    }
    _store.Run("ALTER TABLE guilds DROP COLUMN lower_skeleton");
    return true;
}

void GuildIndex::MakeAnew()
{
    for (const IndexTable& table : TABLES) {
        if (_store.Run("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", {table.name})) {
            _store.Run(
                fmt::format("INSERT OR IGNORE INTO guilds_changed (guild) SELECT guild FROM {}", table.name).c_str());
            _store.Run(fmt::format("DROP TABLE {}", table.name).c_str());
        }
        _store.Run(fmt::format("CREATE TABLE {} ({})", table.name, table.columns).c_str());
        for (const Lookup& lookup : table.lookups) {
            if (!lookup.name.empty()) {
                _store.Run(fmt::format("CREATE INDEX {} ON {} {}", lookup.name, table.name, lookup.key).c_str());
            }
        }
    }
    _store.Run("INSERT OR IGNORE INTO guilds_changed (guild) SELECT id FROM guilds");
    // Where the server before kept the skeletons' version, which this one holds.
    _store.Run("DROP TABLE IF EXISTS guild_skeletons");
    _store.Run("INSERT OR REPLACE INTO guild_index (id, version) VALUES (1, ?)", {Version()});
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

bool GuildIndex::IsNameTaken(std::string_view name) const
{
    const std::string skeleton = Unicode::ConfusableSkeleton(name);
    const std::string upperSkeleton = UpperSkeleton(name);
    return _store
        .Run("SELECT 1 FROM guilds WHERE skeleton = ?1 OR upper_skeleton = ?2 LIMIT 1", {skeleton, upperSkeleton})
        .has_value();
}

} // namespace GameServer
