#pragma once

#include "server/guilds/GuildRecord.h"
#include "server/routes/Routes.h"

namespace GameServer {

class GuildStore;
class PlatformAccounts;
class PlayerStore;

/// The login, the player's name and preferences, and the social accounts bound to it.
class AccountRoutes final : public Routes
{
public:
    using Routes::Routes;

    static void Register(RouteTable& table, PlayerStore& store, PlatformAccounts& platform);

    /// The one answer that tells the client all that the player has.
    /// `guilds` hold the player's guild, for its events. The summary of the player's guild is left to the caller.
    Json Login(bool offersLoginRewards, const GuildStore& guilds);

    /// The player's record as the login gives it.
    Json DescribePlayer();

private:
    Json Rename();
    void ChooseNotifications();
    void ChoosePortrait();
    Json DescribeProfile();
    Json ConnectSocial(PlayerStore& store, PlatformAccounts& platform);
    Json DisconnectSocial(PlatformAccounts& platform);

    Json CountUnlockedOrderRanks() const;
    Json DescribeDate() const;
};

} // namespace GameServer
