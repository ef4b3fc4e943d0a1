#pragma once

#include "server/guilds/GuildStore.h"
#include "server/routes/Routes.h"

namespace GameServer {

class PlayerStore;
class TokenRequests;

/// A member's request to their guild for tokens of one of their soldiers, and the other members' donations to it. The
/// guild's chat shows each request in its trade and event logs, and every change in its shared document.
class GuildTokenRoutes final : public Routes
{
public:
    GuildTokenRoutes(Player& player, const Form& form, PlayerStore& players, GuildStore& guilds)
        : Routes(player, form), _players(players), _guilds(guilds)
    {
    }

    static void Register(RouteTable& table, PlayerStore& players, GuildStore& guilds);

    /// The requester gets a donated token at once: a player of this server sees it at their next login.
    static void Deliver(PlayerStore& players, const Rules& rules, std::string_view requesterId, uint32_t tokenId,
                        DateTime now);

private:
    void Request();
    Json Donate();
    TokenRequests Requests() const;

    PlayerStore& _players;
    GuildStore& _guilds;
};

} // namespace GameServer
