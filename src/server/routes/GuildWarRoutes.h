#pragma once

#include "server/routes/SquadRoutes.h"

namespace GameServer {

/// Fighting the missions of a guild war's assignments.
class GuildWarRoutes final : public SquadRoutes
{
public:
    using SquadRoutes::SquadRoutes;

    static void Register(RouteTable& table);

private:
    void PrepareAssignment();
};

} // namespace GameServer
