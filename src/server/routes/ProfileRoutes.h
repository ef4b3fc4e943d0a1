#pragma once

#include "server/guilds/GuildStore.h"
#include "server/players/PlayerStore.h"
#include "server/routes/Routes.h"

namespace GameServer {

struct GuildMemberRecord;
struct PvpOpponentRule;

/// Another player's profile, as leaderboards and guild lists lead to it: another player of this server, a sample
/// commander of the arena or a sample member of a guild. It holds what anyone may see of them, never their device,
/// tokens or stock.
class ProfileRoutes final : public Routes
{
public:
    ProfileRoutes(Player& player, const Form& form, const PlayerStore& players, const GuildStore& guilds)
        : Routes(player, form), _players(players), _guilds(guilds)
    {
    }

    static void Register(RouteTable& table, const PlayerStore& players, const GuildStore& guilds);

private:
    Json DescribeAnotherPlayer();

    Json DescribeRecord(PlayerRecord& other) const;
    Json DescribeCommander(const PvpOpponentRule& commander) const;
    Json DescribeGuildMember(const GuildMemberRecord& member) const;

    /// The public part of a player, whose card a guild shows; `power` is that of all their soldiers.
    Json General(const GuildMemberRecord& card, int power, std::string_view playerId) const;
    Json DescribeArena(int points, int matches, int wins, std::string_view playerId) const;

    /// The guild's part, or none when the player has no guild.
    std::optional<Json> Guild(std::string_view playerId) const;

    /// The soldiers, the strongest as the most used, since battles are not counted by soldier.
    static Json DescribeSoldiers(const std::vector<Ref<SoldierProgression>>& soldiers);
    static int SumPower(const std::vector<Ref<SoldierProgression>>& soldiers);

    const PlayerStore& _players;
    const GuildStore& _guilds;
};

} // namespace GameServer
