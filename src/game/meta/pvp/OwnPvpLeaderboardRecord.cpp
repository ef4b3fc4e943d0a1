/*
 * Copies values from the player, profile, PvP and guild models into a new record, fills the rank's
 * table with that one row, then signals the table's code.
 */
#include "game/meta/pvp/OwnPvpLeaderboardRecord.h"

#include "game/data/guild/GuildModel.h"
#include "game/data/leaderboards/LeaderboardModels.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/pvp/PvpRank.h"

namespace Halberd {

void UpdateOwnPvpLeaderboardRecord(SoloPvpLeaderboardModel& leaderboards, const PvpModel& pvp,
                                   const PlayerProgressionModel& player, const PlayerModel& profile,
                                   const GuildModel* guild)
{
    const int place = pvp.LeaderboardPlace();
    // Place 0 counts as no place. The null test must stay ahead of the code below, which
    // dereferences currentRank for its leaderboard code.
    if (!pvp.currentRank || place == 0) {
        return;
    }
    const auto record = New<SoloPvpLeaderboardRecord>();
    record->id = player.id;
    record->username = profile.username;
    record->hashtag = profile.hashtag;
    record->portrait = std::to_string(player.portrait);
    record->level = player.playerLevel;
    record->rankingPoints = pvp.rankingPoints;
    record->guildName = guild && guild->ownGuild ? guild->ownGuild->name : std::string();
    record->position = place;

    const std::string& code = pvp.currentRank->leaderboardCode;
    // Repeats the row's place, id and points in short form; the two must agree.
    const SimpleLeaderboardRecord own{.position = place, .id = player.id, .points = pvp.rankingPoints};
    leaderboards.GetLeaderboard(code).FillWithSortedRange({record}, own);
    // Fired after the fill, so a listener that looks the table up by this code finds the new row.
    leaderboards.updatedTable.Execute(code);
}

} // namespace Halberd
