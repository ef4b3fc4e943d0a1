#pragma once

#include "server/routes/Routes.h"

namespace GameServer {

/// Where the game server keeps the push token of a player's installation, so that the push service can reach them.
class PushRegistrationRoutes final : public Routes
{
public:
    using Routes::Routes;

    /// Of a push token, in bytes: the push service's have 48 hexadecimal digits, and a platform's a few hundred.
    static constexpr size_t MAX_TOKEN_BYTES = 1024;

    static void Register(RouteTable& table);

private:
    /// One token for each player: a new installation's replaces the last.
    void RegisterToken();
};

} // namespace GameServer
