#pragma once

#include "server/guilds/GuildStore.h"
#include "server/routes/Routes.h"

namespace GameServer {

/// What the hub asks for when it opens.
class HubRoutes final : public Routes
{
public:
    using Routes::Routes;

    /// The guilds hold the mails of their leaders, which the hub counts.
    static void Register(RouteTable& table, GuildStore& guilds);

    Json ListObjectiveEvents();
    Json ListMessagesOfTheDay();

private:
    Json DescribeHub(GuildStore& guilds);
};

} // namespace GameServer
