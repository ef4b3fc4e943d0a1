#pragma once

#include "server/guilds/GuildStore.h"
#include "server/routes/SquadRoutes.h"

namespace GameServer {

class GuildWarClock;
class GuildWarGroup;

/// The guild war of the player's guild: its information and members' scores, enlisting, unlocking assignments with
/// passes, fighting their missions for guild tokens, the war's battles against the group's other guilds, and the
/// season's crate. Every route brings the war up to the request's time first (GuildWarClock), and refuses a player who
/// is no longer in a guild with the client's code for a lost guild.
class GuildWarRoutes final : public SquadRoutes
{
public:
    GuildWarRoutes(Player& player, const Form& form, GuildStore& guilds);
    ~GuildWarRoutes();

    /// The season's guild board is the leaderboard of `seasonBoardCode`.
    static void Register(RouteTable& table, GuildStore& guilds, const std::string& seasonBoardCode);

private:
    Json DescribeWar();
    Json DescribeProgression();
    Json DescribeSeasonBoard();
    Json Enlist();
    Json Unlock();
    void PrepareAssignment();
    Json PlayAssignment();
    Json CheckMatchmaking();
    Json EnterBattle();
    Json PlayBattle();
    Json CollectGacha();

    /// The player's guild, with its war up to now.
    GuildRecord& Guild();
    GuildWarMemberRecord& MyWar();
    void RequireState(Halberd::GuildPvpState state, const char* message);
    void Save() { _guilds.Save(Guild()); }

    /// One member of each other guild of the group, with a squad of the member's level.
    Json ProposeOpponents(const GuildWarGroup& group, GuildWarMemberRecord& fought) const;

    GuildStore& _guilds;
    std::unique_ptr<GuildWarClock> _clock;
    std::optional<GuildRecord> _guild;
};

} // namespace GameServer
