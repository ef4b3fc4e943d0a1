/*
 * Puts one pull route in the table for each event that has a leaderboard code, and answers it with
 * the players' or the guilds' ranking. The route keeps only the event's id, builds a fresh object
 * for the request and looks the event up in the player's own rules. The ranking itself comes from
 * `EventProgress`; here it is only turned into JSON.
 */
#include "server/routes/EventLeaderboardRoutes.h"

namespace GameServer {
namespace {

using enum RuleCode;

constexpr std::string_view PLAYER_BOARD = "type/player";
constexpr std::string_view GUILD_BOARD = "type/guild";

} // namespace

EventLeaderboardRoutes::EventLeaderboardRoutes(Player& player, const Form& form, GuildStore& guilds)
    : Routes(player, form), _progress(player, guilds)
{
}

void EventLeaderboardRoutes::Register(RouteTable& table, const EventCatalog& events, GuildStore& guilds)
{
    for (const auto& [eventId, event] : events.eventsById) {
        if (event.leaderboardCode.empty()) {
            continue;
        }
        const std::string path = std::string(RouteHelper::LEADERBOARD) + "/" + event.leaderboardCode + "/";
        // The id is copied, but the guild store is held by reference, so it must outlive the
        // table.
        table.Pull(path, [&guilds, eventId](Player& player, const Form& form) -> Json {
            EventLeaderboardRoutes group(player, form, guilds);
            return group.Describe(player.rules.events.eventsById.At(eventId));
        });
    }
}

Json EventLeaderboardRoutes::Describe(const EventRule& event)
{
    const std::string identifier = _form.Text(RouteTable::IDENTIFIER);
    Json::Array lines;
    if (identifier == PLAYER_BOARD) {
        for (const ArenaEntry& entry : _progress.PlayerBoard(event)) {
            lines.push_back(Arena::DescribeEntry(entry));
        }
    } else {
        // The other board is checked by name, so that a mistyped one is refused and not answered
        // with guilds.
        Require(identifier == GUILD_BOARD, INVALID_CHOICE, "An event's leaderboard holds players or guilds");
        for (const EventGuildEntry& entry : _progress.GuildBoard(event)) {
            lines.push_back(Json::Members{{"name", entry.name},
                                          {"icon", entry.icon},
                                          {"position", entry.position},
                                          {"rankingPoints", entry.points},
                                          {"numberOfMembers", entry.members}});
        }
    }
    return Json::Members{{"lb", std::move(lines)}};
}

} // namespace GameServer
