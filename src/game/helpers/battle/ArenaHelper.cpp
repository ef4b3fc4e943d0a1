/*
 * Picks the arena by game mode: player-versus-player battles read it from their own models, and
 * the remaining modes take it from the current mission. A missing context, season or mission ends
 * in BattleArena::NONE.
 */
#include "game/helpers/battle/ArenaHelper.h"

#include "game/data/campaigns/AMissionConfig.h"
#include "game/data/deployment/BattleContext.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpSeasonInfoConfig.h"
#include "game/data/pvp/PvpModel.h"
#include "game/helpers/campaigns/MissionsHelper.h"

namespace Halberd::ArenaHelper {

BattleArena GetArenaIdFromMode(const BattleContext* context, const CampaignsConfigModel& campaigns,
                               const EventModel& events, const GuildsConfigModel& guilds, const GuildModel& guild,
                               const PvpModel& pvp)
{
    if (!context) {
        return {};
    }
    if (context->mode == GameMode::PVP) {
        return {.id = pvp.arenaId};
    }
    // Without season info the id is NONE; this mode does not fall through to the mission lookup.
    if (context->mode == GameMode::GUILD_PVP) {
        return {.id = guild.seasonInfo ? guild.seasonInfo->arenaId : BattleArena::NONE};
    }
    const Ref<AMissionConfig> mission = MissionsHelper::GetCurrentMissionConfig(context, campaigns, events, guilds);
    return mission ? BattleArena{mission->arenaId, mission->arenaPreset} : BattleArena();
}

} // namespace Halberd::ArenaHelper
