#pragma once

#include "server/guilds/GuildRecord.h"

namespace GameServer {

class GuildStore;
class GuildWarGroup;
class Rules;
struct PlayerRecord;

/// Quantities by item.
using Items = OrderedMap<uint32_t, int>;

/// Moves a guild's war through its phases. No phase is a timer: every request that reads or changes a war first brings
/// it up to the request's time from the war's dates, which may be done any number of times.
///
/// Enlistment lasts GPVP_ENLIST_LENGTH hours to the matchmaking, which takes a guild with enough participants and war
/// soldiers into a group (GuildWarGroup); the war begins GPVP_WAR_STARTTIMER hours later and lasts GPVP_WAR_LENGTH
/// hours, after which it is settled and the guild is between wars again. A phase is over a second before its date,
/// since the client acts as soon as less than a whole second is left.
class GuildWarClock
{
public:
    GuildWarClock(const Rules& rules, GuildStore& guilds, DateTime now);

    /// Brings the guild's war and season up to now, puts the rewards of its past wars that are the asker's in their
    /// inbox, and saves the guild.
    void Advance(GuildRecord& guild, PlayerRecord& asker);

    /// Starts a new war in enlistment, with a record for every member.
    void Enlist(GuildRecord& guild) const;

    /// Rewrites the war's dates so that `phase` begins at `at`, the later dates moving by as much and the earlier ones
    /// not after it. NONE is the war's end. A failed state forces the matchmaking's outcome. For a play.
    static void MoveTo(GuildWarRecord& war, Halberd::GuildPvpState phase, DateTime at);

    /// The end of the phase that the war answers, or the unset date when it has none.
    static DateTime StateEnd(const GuildWarRecord& war);

    /// The guild season that runs at a time: a calendar month.
    static std::string SeasonIdAt(DateTime time);
    static DateTime SeasonStartAt(DateTime time) { return DateTime(time.Year(), time.Month(), 1); }

    /// Ends the guild's season as the season's last day does, at `place` on its board: when the guild won a war in it,
    /// each member who is a player has the rewards of that place and of the rank that its trophies reach in the inbox
    /// at their next guild request. The guild then starts `nextSeasonId` with nothing.
    void EndSeason(GuildRecord& guild, int place, const std::string& nextSeasonId) const;

    /// The member's own soldiers join the guild's war company at their tier's first rank.
    void AddSoldiers(GuildWarRecord& war, const PlayerRecord& player) const;

    /// Adds the guild tokens of some loot to the guild's shards and the member's, promoting the soldiers whose shards
    /// reach their next guild rank.
    void CollectTokens(GuildWarRecord& war, GuildWarMemberRecord& member, const Items& loot) const;

private:
    /// A play may hold the war in its phase past the date.
    bool IsOver(const GuildWarRecord& war, DateTime date) const
    {
        return _now >= war.heldUntil && _now >= date.AddSeconds(-1);
    }

    /// Returns false when the war stays where it is.
    bool Step(GuildRecord& guild);
    void PlaySampleEnlistment(GuildRecord& guild, DateTime until) const;
    void PlaySampleWar(GuildRecord& guild, DateTime until) const;
    void Matchmake(GuildRecord& guild) const;
    Halberd::GuildPvpState MatchmakingOutcome(const GuildRecord& guild) const;
    void Settle(GuildRecord& guild);
    void AddSeasonTrophies(GuildRecord& guild, int place) const;
    /// When the season of the guild's record is over, ends it at the place it holds among the other guilds.
    void MoveToCurrentSeason(GuildRecord& guild) const;
    /// The loot tables of a season's end: the bracket of the place, then the rank of the trophies.
    std::vector<uint32_t> SeasonRewardTables(int place, int trophies) const;

    /// Each player who fought has the loot of the guild's place and of their own among the group's best.
    void SendRewards(GuildRecord& guild, const GuildWarGroup& group) const;
    void HandOverRewards(GuildRecord& guild, PlayerRecord& player) const;

    const Rules& _rules;
    GuildStore& _guilds;
    const DateTime _now;
};

} // namespace GameServer
