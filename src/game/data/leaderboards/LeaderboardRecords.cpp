/*
 * Maps the keys of the server's leaderboard answers to the fields of the record types. A solo PvP
 * record gets its id and position from the description of its base, while LeaderboardEntry stands
 * apart from that hierarchy and lists all its keys itself.
 */
#include "game/data/leaderboards/LeaderboardRecords.h"

#include "game/data/SyncMarks.h"

namespace Halberd {

void ALeaderboardRecord::Describe(TypeBuilder<ALeaderboardRecord>& type)
{
    type.Mark(SyncProperty());
    type.Field("_id", &ALeaderboardRecord::id);
    type.Field("position", &ALeaderboardRecord::position);
}

void SoloPvpLeaderboardRecord::Describe(TypeBuilder<SoloPvpLeaderboardRecord>& type)
{
    type.Mark(SyncProperty());
    type.Field("username", &SoloPvpLeaderboardRecord::username);
    type.Field("hashtag", &SoloPvpLeaderboardRecord::hashtag);
    type.Field("portrait", &SoloPvpLeaderboardRecord::portrait);
    type.Field("level", &SoloPvpLeaderboardRecord::level);
    // Both point keys are read, and Points() takes the larger: 1200 here and 0 in "pvpPoints" rank
    // as 1200.
    type.Field("rankingPoints", &SoloPvpLeaderboardRecord::rankingPoints);
    type.Field("pvpPoints", &SoloPvpLeaderboardRecord::pvpPoints);
    type.Field("guildName", &SoloPvpLeaderboardRecord::guildName);
    type.Field("connectedAt", &SoloPvpLeaderboardRecord::connectedAt);
    type.Field("power", &SoloPvpLeaderboardRecord::power);
}

void LeaderboardEntry::Describe(TypeBuilder<LeaderboardEntry>& type)
{
    type.Mark(SyncProperty());
    // Repeated from ALeaderboardRecord, as this type does not derive from it. For the same reason
    // it has no Points(), and its user must choose between the two point fields.
    type.Field("_id", &LeaderboardEntry::id);
    type.Field("position", &LeaderboardEntry::position);
    type.Field("rankingPoints", &LeaderboardEntry::rankingPoints);
    type.Field("pvpPoints", &LeaderboardEntry::pvpPoints);
    type.Field("username", &LeaderboardEntry::username);
    type.Field("hashtag", &LeaderboardEntry::hashtag);
    type.Field("portrait", &LeaderboardEntry::portrait);
    type.Field("level", &LeaderboardEntry::level);
    // From here on the keys describe a guild; "username" to "level" describe a player.
    type.Field("name", &LeaderboardEntry::name);
    type.Field("icon", &LeaderboardEntry::icon);
    type.Field("state", &LeaderboardEntry::state);
    type.Field("collectionPower", &LeaderboardEntry::collectionPower);
    type.Field("numberOfMembers", &LeaderboardEntry::numberOfMembers);
}

} // namespace Halberd
