#pragma once

#include "server/routes/Routes.h"

namespace GameServer {

/// What the hub asks for when it opens.
class HubRoutes final : public Routes
{
public:
    using Routes::Routes;

    static void Register(RouteTable& table);

    Json ListObjectiveEvents();
    Json ListMessagesOfTheDay();

private:
    Json DescribeHub();
};

} // namespace GameServer
