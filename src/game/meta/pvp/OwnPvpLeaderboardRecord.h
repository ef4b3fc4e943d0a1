#pragma once

namespace Halberd {

class GuildModel;
class PlayerModel;
class PlayerProgressionModel;
class PvpModel;
class SoloPvpLeaderboardModel;

/// Puts the player's own row into the solo PvP leaderboard of their current rank, and announces that table: only when
/// they hold a rank and a leaderboard place. Without a guild the row names none.
void UpdateOwnPvpLeaderboardRecord(SoloPvpLeaderboardModel& leaderboards, const PvpModel& pvp,
                                   const PlayerProgressionModel& player, const PlayerModel& profile,
                                   const GuildModel* guild);

} // namespace Halberd
