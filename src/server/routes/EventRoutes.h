#pragma once

#include "server/routes/SquadRoutes.h"

namespace GameServer {

/// Entering the missions of the time-limited events. The events themselves come with the hub's data.
class EventRoutes final : public SquadRoutes
{
public:
    using SquadRoutes::SquadRoutes;

    static void Register(RouteTable& table);

private:
    void Prepare();
};

} // namespace GameServer
