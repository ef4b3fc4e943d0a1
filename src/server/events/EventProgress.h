#pragma once

#include "server/events/EventCatalog.h"
#include "server/guilds/GuildRecord.h"
#include "server/players/Arena.h"

namespace GameServer {

class GuildStore;

/// When one run of an event lies for a player.
struct EventRun
{
    /// When the event list first shows it.
    DateTime announce;
    DateTime start;
    DateTime closing;
};

/// One line of a guild event's leaderboard.
struct EventGuildEntry
{
    std::string name;
    /// The suffix of the guild icons' path.
    std::string icon;
    int members = 0;
    int points = 0;
    /// From 1.
    int position = 0;
};

/// The player's side of the events of the table: when each runs for them, their attempts, points and rewards, and the
/// leaderboards on which they stand beside the sample commanders. The attempts come back on the same grid as the
/// client counts: every refill interval from the event's start.
class EventProgress
{
public:
    /// `guilds` hold the player's own guild, if they have one, and those of the guilds' boards.
    EventProgress(Player& player, const GuildStore& guilds);

    /// The run in which the player's clock lies, or none for a daily operation of another weekday.
    std::optional<EventRun> CurrentRun(const EventRule& event) const;

    /// The event that the form's id names, which must be published.
    const EventRule& Published(uint32_t eventId) const;

    /// Brought up to the current run, the day and the refills since it was last counted.
    EventStanding& Standing(const EventRule& event);

    /// Throws unless the event is running and the player may take part in it.
    void RequireOpen(const EventRule& event) const;
    void RequireUnlocked(const EventRule& event, const EventStanding& standing, uint32_t missionId) const;

    int Points(const EventRule& event) const;

    /// The attempts left: the energy item in stock, or the event's counter.
    int Energy(const EventRule& event, const EventStanding& standing) const;
    /// Takes attempts as the client does, without a floor at zero on the counter.
    void SpendEnergy(const EventRule& event, EventStanding& standing, int count);

    /// The price of the next full refill, if the event sells them.
    std::optional<Price> EnergyPrice(const EventRule& event, const EventStanding& standing) const;

    /// The answer of "player/events".
    Json DescribeEvents();

    /// Best first, with the player once they have points.
    std::vector<ArenaEntry> PlayerBoard(const EventRule& event) const;

    /// Every guild that has points, best first. A guild has its members' points, among which the player's own.
    std::vector<EventGuildEntry> GuildBoard(const EventRule& event) const;

    /// The player's place, or that of their guild in a guild event, on the event's leaderboard; 0 for none.
    int Position(const EventRule& event) const;

    const GuildRecord* OwnGuild() const { return _ownGuild ? &*_ownGuild : nullptr; }

private:
    Json DescribeEvent(const EventRule& event, const EventRun& run);
    Json DescribeMission(const EventMissionRule& mission) const;
    void RefillEnergy(const EventRule& event, const EventRun& run, EventStanding& standing) const;

    Player& _player;
    const Rules& _rules;
    const EventCatalog& _catalog;
    const GuildStore& _guilds;
    const std::optional<GuildRecord> _ownGuild;
};

} // namespace GameServer
