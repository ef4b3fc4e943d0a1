#pragma once

#include <optional>
#include <string>

namespace Halberd {
class BattleContext;
class CampaignsConfigModel;
class EventModel;
class GuildModel;
class GuildsConfigModel;
class PvpModel;
} // namespace Halberd

namespace Halberd::ArenaHelper {

struct BattleArena
{
    static constexpr int NONE = -1;

    int id = NONE;

    /// The name of the light and weather. Only missions have one.
    std::optional<std::string> preset;
};

/// Where the battle of a context is fought.
BattleArena GetArenaIdFromMode(const BattleContext* context, const CampaignsConfigModel& campaigns,
                               const EventModel& events, const GuildsConfigModel& guilds, const GuildModel& guild,
                               const PvpModel& pvp);

} // namespace Halberd::ArenaHelper
