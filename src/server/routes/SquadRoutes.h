#pragma once

#include "game/data/kinds/GameMode.h"
#include "server/routes/Routes.h"

namespace GameServer {

/// The base of the routes that take the squad of a battle before it begins: its soldiers by grid cell, its orders and
/// their tactics.
class SquadRoutes : public Routes
{
public:
    using Routes::Routes;

protected:
    /// Keeps the soldiers as the mode's loadout under the reference, and the orders as the player's.
    void SaveSquad(GameMode mode, uint32_t reference, uint32_t missionId);

    /// Keeps only the soldiers, for a request that sends no orders.
    void SaveSoldiers(GameMode mode, uint32_t reference, uint32_t missionId);

    /// The objectives of a won battle that the form reports, in `MissionObjective` bits.
    int JudgeWin(float objectiveTimeOut) const;

private:
    void SaveOrders(uint32_t missionId);
    void SaveTactic(uint32_t tacticId);
};

} // namespace GameServer
