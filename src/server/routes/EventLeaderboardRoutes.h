#pragma once

#include "server/events/EventProgress.h"
#include "server/guilds/GuildStore.h"
#include "server/routes/Routes.h"

namespace GameServer {

/// The leaderboards of the events: "CODE/type/player" ranks the players by the event's points, beside the sample
/// commanders, and "CODE/type/guild" the guilds by their members' points. Each event's code gets its own route, so that
/// it never reaches the arena's boards.
class EventLeaderboardRoutes final : public Routes
{
public:
    EventLeaderboardRoutes(Player& player, const Form& form, GuildStore& guilds);

    static void Register(RouteTable& table, const EventCatalog& events, GuildStore& guilds);

private:
    Json Describe(const EventRule& event);

    EventProgress _progress;
};

} // namespace GameServer
