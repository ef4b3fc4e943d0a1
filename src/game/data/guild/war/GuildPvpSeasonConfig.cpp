/*
 * Registers a guild's season results by name; `currentRank` is left out because it is worked out
 * afterwards, so it stays null until then.
 */
#include "game/data/guild/war/GuildPvpSeasonConfig.h"

#include "game/data/SyncMarks.h"

namespace Halberd {

void GuildPvpSeasonConfig::Describe(TypeBuilder<GuildPvpSeasonConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("topContributors", &GuildPvpSeasonConfig::topContributors);
    type.Field("trophies", &GuildPvpSeasonConfig::trophies);
    type.Field("victories", &GuildPvpSeasonConfig::victories);
    type.Field("leaderboardPlace", &GuildPvpSeasonConfig::leaderboardPlace);
}

} // namespace Halberd
