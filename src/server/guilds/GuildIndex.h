#pragma once

#include "server/guilds/GuildRecord.h"

#include <string_view>
#include <vector>

namespace GameServer {

class PlayerStore;

/// What is worked out of the guilds' records, beside them in the players' file, so that a lookup reads the guilds it
/// needs and not every record: their members, applicants, samples, trophies and short listings in tables of their own,
/// and the skeletons of their names in the guilds' rows. The file names in `guilds_changed` every guild whose record
/// changed without its index, by whichever server, for the store to index again from the record. The index keeps its
/// version in the file too: one of another version, or of none, as an older server's file has, is made anew at the
/// next start, every guild with it. It reads and writes nothing but its own tables and columns.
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

    /// Whether a guild has a name that may be taken for `name` in a form in which the game shows names: confusable with
    /// it (Unicode::ConfusableSkeleton) as both are written, or in capitals, so also the same but for case.
    bool IsNameTaken(std::string_view name) const;

private:
    /// Takes away the column that a server of the time that compared names in lower case too adds back at its start:
    /// whether it was there, which says that the skeletons are that server's.
    bool DropLowerCaseSkeletons();
    /// Makes every table of the index again in this version's shape, empty, and names every guild as changed: those of
    /// the records and those that what was left of the index named, whose records have gone.
    void MakeAnew();
    /// Has the file name in `guilds_changed` every guild whose record a server changes without indexing it.
    void TrackChanges();

    PlayerStore& _store;
};

} // namespace GameServer
