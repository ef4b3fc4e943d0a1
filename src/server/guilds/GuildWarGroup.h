#pragma once

#include "server/guilds/GuildRecord.h"

namespace GameServer {

class GuildStore;
class Rules;

/// A guild's line in its war group.
struct GuildWarLine
{
    std::string guildId;
    std::string name;
    std::string icon;
    int points = 0;

    /// Those that its fighters have left.
    int lives = 0;
    int trophies = 0;

    /// From 1, in the group's order.
    int rank = 0;
};

/// A member of the group who has fought in the war.
struct GuildWarFighterLine
{
    std::string playerId;
    std::string guildName;
    GuildMemberRecord member;
    int points = 0;
};

/// The guilds that fight one war: the guild whose war it is and up to GPVP_GUILD_COUNT - 1 guilds that have no player,
/// whose members fight on the schedule of that war's dates (SampleWarSchedule). A guild without a war is alone.
class GuildWarGroup
{
public:
    /// The other guilds are the first of `guilds`' samples; the own guild among them is ignored in favour of `own`.
    GuildWarGroup(const GuildRecord& own, const GuildStore& guilds, const Rules& rules, DateTime now);

    /// In place order: the most points first.
    const std::vector<GuildWarLine>& Lines() const { return _lines; }

    /// The most points first.
    const std::vector<GuildWarFighterLine>& Fighters() const { return _fighters; }

    /// From 1, or 0 for one who is not in the group.
    int PlaceOf(std::string_view guildId) const;
    int FighterPlaceOf(std::string_view playerId) const;

    /// The guilds other than `own`, with their members, in the group's order.
    const std::vector<GuildRecord>& Opponents() const { return _opponents; }

private:
    void AddOwnGuild(const GuildRecord& own, const Rules& rules);
    void AddSampleGuild(const GuildRecord& guild, const GuildWarRecord& war, const Rules& rules, DateTime now);
    void Place();

    std::vector<GuildWarLine> _lines;
    std::vector<GuildWarFighterLine> _fighters;
    std::vector<GuildRecord> _opponents;
};

} // namespace GameServer
