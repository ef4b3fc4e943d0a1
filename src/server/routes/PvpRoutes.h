#pragma once

#include "server/routes/SquadRoutes.h"

namespace GameServer {

/// Finding opponents for the solo season and for a guild war's battle. Until other players are matched, every squad
/// meets the same sparring squad: the soldiers and orders that a new player starts with.
class PvpRoutes final : public SquadRoutes
{
public:
    using SquadRoutes::SquadRoutes;

    static void Register(RouteTable& table);

private:
    Json Enter();
    Json EnterGuildBattle();
    Json CheckGuildMatchmaking();

    /// Keeps the squad of the mode, which must hold a soldier.
    void SaveFightingSquad(GameMode mode);

    /// The answer's list of opponents.
    Json Matches() const;
};

} // namespace GameServer
