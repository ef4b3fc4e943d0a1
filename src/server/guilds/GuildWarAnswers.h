#pragma once

#include "base/json/Json.h"
#include "server/guilds/GuildRecord.h"

namespace GameServer {

class GuildStore;
class GuildWarGroup;
class Rules;

/// The guild war as the client's models read it: the season, a guild with its war, the player's part, the group's
/// leaderboards and their rewards.
class GuildWarAnswers
{
public:
    /// `guilds` are the server's, for the group and the season's standings.
    GuildWarAnswers(const Rules& rules, const GuildStore& guilds, DateTime now);

    /// The same for every guild: it runs through the current month.
    Json Season() const;

    /// The guild war's part of the login's "findItemPvp": every loot table that the war and the season give, over this
    /// season and the next, with their ends.
    Json RewardCycles() const;

    /// The guild's own record with its war, its season and whether it may go to war.
    Json OwnGuild(const GuildRecord& guild, bool withApplications, std::string_view viewerId) const;

    /// A guild of a page of guilds, as the guild search shows its PvP rank: its trophies and victories of the current
    /// season, 0 for a record of another. Without its place, which would cost the page a count for each guild.
    Json ListedSeason(const GuildRecord& guild) const;

    /// Always a record, in state NONE between wars.
    Json War(const GuildRecord& guild) const;

    /// A member with no part yet has a record of zeros.
    Json PlayerWar(const GuildRecord& guild, std::string_view playerId) const;

    /// The group's guilds and its best players; a guild outside a group stands alone.
    Json Leaderboards(const GuildRecord& guild, const GuildWarGroup& group, std::string_view playerId) const;
    Json Rewards() const;

    /// Every member of the war's score, zeros included.
    Json Progress(const GuildRecord& guild) const;

    /// 0 for a guild that has won no trophy this season.
    int SeasonPlace(const GuildRecord& guild) const;

    /// The guilds at the top of the season by their trophies, as the guild leaderboard's lines.
    Json SeasonBoard() const;

    static Json FighterLine(std::string_view playerId, const GuildMemberRecord& member, std::string_view guildName,
                            int points);

private:
    Json GuildSeason(const GuildRecord& guild) const;

    const Rules& _rules;
    const GuildStore& _guilds;
    const DateTime _now;
};

} // namespace GameServer
