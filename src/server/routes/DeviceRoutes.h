#pragma once

#include "server/routes/Routes.h"

namespace GameServer {

/// The graphics parameters. Every device counts as a good one, unless its player asks for less.
class DeviceRoutes final : public Routes
{
public:
    using Routes::Routes;

    static void Register(RouteTable& table);

private:
    Json Connect();
};

} // namespace GameServer
