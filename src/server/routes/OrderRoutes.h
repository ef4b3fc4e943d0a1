#pragma once

#include "server/routes/Routes.h"

namespace GameServer {

/// The ranks of the player's orders.
class OrderRoutes final : public Routes
{
public:
    using Routes::Routes;

    static void Register(RouteTable& table);

private:
    void UnlockRank();
};

} // namespace GameServer
