#pragma once

#include "server/routes/SquadRoutes.h"

namespace GameServer {

class Arena;
struct ArenaEntry;

/// The solo arena's season, matchmaking, fights, milestones and leaderboards, and the opponents of a guild war's
/// battle. The arena's other commanders are the sample ones of the configuration (Arena).
class PvpRoutes final : public SquadRoutes
{
public:
    using SquadRoutes::SquadRoutes;

    static void Register(RouteTable& table);

    Json DescribeSeason();

private:
    Json Enter();
    Json Play();
    Json CollectMilestone();
    Json DescribeLeaderboard();
    Json EnterGuildBattle();
    Json CheckGuildMatchmaking();

    /// Keeps the squad of the mode, which must hold a soldier.
    void SaveFightingSquad(GameMode mode);

    /// The guild war's opponents: the sparring squad that a new player starts with.
    Json SparringMatches() const;
};

} // namespace GameServer
