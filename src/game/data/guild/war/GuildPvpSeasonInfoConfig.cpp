/*
 * Registers the fields of a season and gives it an empty offer to start with. Two keys differ from
 * their members, `_id` for `id` and `enlistmentPrefabRef` for `enlistmentTemplateRef`, so a search
 * for the member's name alone misses the data's name.
 */
#include "game/data/guild/war/GuildPvpSeasonInfoConfig.h"

#include "game/data/SyncMarks.h"
#include "game/data/pvp/PvpRank.h"
#include "game/data/store/StoreOffer.h"

namespace Halberd {

void GuildPvpSeasonInfoConfig::Describe(TypeBuilder<GuildPvpSeasonInfoConfig>& type)
{
    type.Mark(SyncProperty());
    type.Field("_id", &GuildPvpSeasonInfoConfig::id);
    type.Field("startDate", &GuildPvpSeasonInfoConfig::startDate);
    type.Field("endDate", &GuildPvpSeasonInfoConfig::endDate);
    type.Field("screenBackground", &GuildPvpSeasonInfoConfig::screenBackground);
    type.Field("ranks", &GuildPvpSeasonInfoConfig::ranks);
    type.Field("leaderboards", &GuildPvpSeasonInfoConfig::leaderboards);
    type.Field("leaderboardCode", &GuildPvpSeasonInfoConfig::leaderboardCode);
    type.Field("unlockCostRef", &GuildPvpSeasonInfoConfig::unlockCostRef);
    type.Field("enlistmentPrefabRef", &GuildPvpSeasonInfoConfig::enlistmentTemplateRef);
    type.Field("arenaId", &GuildPvpSeasonInfoConfig::arenaId);
    type.Field("templateId", &GuildPvpSeasonInfoConfig::templateId);
    type.Field("gachaSale", &GuildPvpSeasonInfoConfig::gachaSale);
    type.Field("gachaRewardReference", &GuildPvpSeasonInfoConfig::gachaRewardReference);
    type.Field("gachaCurrencyReference", &GuildPvpSeasonInfoConfig::gachaCurrencyReference);
    type.Field("gachaPrice", &GuildPvpSeasonInfoConfig::gachaPrice);
}

// Creates the offer up front, so a season whose data has no sale still holds an object that can be
// read without a null check.
GuildPvpSeasonInfoConfig::GuildPvpSeasonInfoConfig() : gachaSale(New<StoreOffer>()) {}

} // namespace Halberd
