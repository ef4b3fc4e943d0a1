#pragma once

#include "server/routes/SquadRoutes.h"

namespace GameServer {

class Arena;
struct ArenaEntry;

/// The solo arena's season, matchmaking, fights, milestones and leaderboards. The arena's other commanders are the
/// sample ones of the configuration (Arena).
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

    /// Keeps the squad of the mode, which must hold a soldier.
    void SaveFightingSquad(GameMode mode);
};

} // namespace GameServer
