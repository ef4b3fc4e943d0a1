#pragma once

#include "server/guilds/GuildRecord.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GameServer {

class PlayerStore;

/// What a list of guilds chooses them by. A criterion left empty takes every guild.
struct GuildCriteria
{
    /// Found in the name, whatever the case of either (Unicode::ContainsIgnoreCase).
    std::string namePart;
    std::optional<int> membersBelow;
    std::optional<int> state;
    std::string country;
    /// Of GuildRecord::CollectionPower.
    std::optional<int> powerBelow;
    /// Of GuildRecord::TrophiesIn `season`: a guild that has none in it has 0.
    std::optional<int> trophiesFrom;
    std::string season;
};

/// A page of the guilds that fit some criteria, and how many fit in all.
struct GuildPage
{
    std::vector<GuildRecord> guilds;
    int64_t fitting = 0;
};

/// A guild's line on a season's board, as the index keeps it.
struct GuildStanding
{
    static void Describe(TypeBuilder<GuildStanding>& type);

    std::string guildId;
    std::string name;
    std::string icon;
    int trophies = 0;
    int collectionPower = 0;
    int members = 0;
};

/// What is worked out of the guilds' records, beside them in the players' file, so that a lookup reads the guilds it
/// needs and not every record: their members, applicants, samples, trophies and short listings in tables of their own,
/// and the skeletons of their names in the guilds' rows. The file names in `guilds_changed` every guild whose record
/// changed without its index, by whichever server, for the store to index again from the record. The index keeps its
/// version in the file too: one of another version, or of none, as an older server's file has, is made anew at the
/// next start, every guild with it, and so is one that an older server has started on since, or that lacks a table or
/// has one of another shape; the start logs which of these it found. Its tables and columns are named here alone: it
/// writes nothing else, and reads the guilds' records only as its lookups name them.
class GuildIndex
{
public:
    /// The tables that hold a row or more for a guild, by its id in their `guild` column.
    static std::vector<std::string_view> Tables();

    explicit GuildIndex(PlayerStore& store) : _store(store) {}

    /// Brings the file's index up to this version, once the guilds' table is there, and has the file name the guilds
    /// that change under it from now on. Called inside the store's first transaction.
    void Open();

    /// The guilds that the file names as changed under the index, each to be indexed again or unindexed.
    std::vector<std::string> Changed() const;

    /// Brings every row of the index for the guild up to its record, and takes its name off the changed.
    void Index(const GuildRecord& guild);
    void Unindex(std::string_view guildId);

    // The records of the guilds that the index names, in the order of the guilds' rows. The records have the last word:
    // the store passes over those that say otherwise.

    /// Those of which the player is a member.
    std::vector<GuildRecord> OfMember(std::string_view playerId) const;
    /// Those to which the player has applied.
    std::vector<GuildRecord> AppliedToBy(std::string_view playerId) const;
    /// The first `count` of those whose members are none of them players.
    std::vector<GuildRecord> Samples(int count) const;
    /// Those of which a member has arena points, and the player's own.
    std::vector<GuildRecord> WithArenaPointsOrOf(std::string_view playerId) const;

    /// The guilds whose listings fit, from the `first` of them on: at most `count`.
    GuildPage List(const GuildCriteria& criteria, int64_t first, int count) const;
    /// The first `count` lines of a season's standings: the most trophies first, those that have as many in the order
    /// of the guilds' rows.
    std::vector<GuildStanding> SeasonStandings(std::string_view seasonId, int count) const;
    /// How many other guilds have more than `trophies` in the season, or as many and come before the guild.
    int64_t CountAhead(std::string_view guildId, std::string_view seasonId, int trophies) const;

    /// Whether a guild has a name that may be taken for `name` in a form in which the game shows names: confusable with
    /// it (Unicode::ConfusableSkeleton) as both are written, or in capitals, so also the same but for case.
    bool IsNameTaken(std::string_view name) const;

private:
    /// Takes away what the start of an older server leaves in the file, which works the skeletons of every guild out
    /// again by its own definition, writing no record for the triggers to see: each trace found, in words.
    std::vector<std::string> TakeOlderStartsTraces();
    /// Why the file's index is not of this version, in words, if it is not: it has another or none.
    std::optional<std::string> VersionFault() const;
    /// In words, each table of the index that is missing or not in this version's shape, with its lookups and nothing
    /// else of its own, and each column of the skeletons that the guilds' rows lack.
    std::vector<std::string> ShapeFaults() const;
    /// Makes every table of the index again in this version's shape, empty, and names every guild as changed: those of
    /// the records and those that what was left of the index named, whose records have gone.
    void MakeAnew();
    /// Has the file name in `guilds_changed` every guild whose record a server changes without indexing it.
    void TrackChanges();

    PlayerStore& _store;
};

} // namespace GameServer
