/*
 * Maps guild ranks to the text keys of their names. The table is built on the first call and then
 * shared, so the returned reference stays valid.
 */
#include "game/helpers/text/LocalizationEnumHelper.h"

namespace Halberd::LocalizationEnumHelper {

const OrderedMap<GuildRank, LocalizationKey>& GuildRankEnumToKey()
{
    static const OrderedMap<GuildRank, LocalizationKey> TABLE{
        {GuildRank::LEADER, "GUILD_RANK_LEADER"_key},
        {GuildRank::OFFICER, "GUILD_RANK_OFFICER"_key},
        {GuildRank::SOLDIER, "GUILD_RANK_SOLDIER"_key},
        {GuildRank::RECRUIT, "GUILD_RANK_RECRUIT"_key},
    };
    return TABLE;
}

} // namespace Halberd::LocalizationEnumHelper
