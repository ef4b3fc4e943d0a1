/*
 * Ties the keys of the server's member record to the fields of a guild member. Registration is all
 * that happens here: reading and writing are driven by the table that Describe fills. Ranks go by
 * the GuildRank enum, while the dates stay text as they arrive.
 */
#include "game/data/guild/GuildMemberConfig.h"

#include "game/data/SyncMarks.h"

namespace Halberd {

void GuildMemberConfig::Describe(TypeBuilder<GuildMemberConfig>& type)
{
    type.Mark(SyncProperty());
    // Each string is the record's key and must match it exactly. A member without a line here
    // keeps its default, as id, seasonalDonation and guildPvpPoints do.
    type.Field("username", &GuildMemberConfig::username);
    type.Field("hashtag", &GuildMemberConfig::hashtag);
    type.Field("portrait", &GuildMemberConfig::portrait);
    type.Field("level", &GuildMemberConfig::level);
    type.Field("pvpPoints", &GuildMemberConfig::pvpPoints);
    type.Field("power", &GuildMemberConfig::power);
    type.Field("connectedAt", &GuildMemberConfig::connectedAt);
    type.Field("createdAt", &GuildMemberConfig::createdAt);
    type.Field("rank", &GuildMemberConfig::rank);
    type.Field("totalDonation", &GuildMemberConfig::totalDonation);
    type.Field("totalWarPoints", &GuildMemberConfig::totalWarPoints);
    type.Field("soldierReference", &GuildMemberConfig::soldierReference);
    type.Field("requestTimeoutAt", &GuildMemberConfig::requestTimeoutAt);
    type.Field("requestValue", &GuildMemberConfig::requestValue);
    type.Field("requestLimit", &GuildMemberConfig::requestLimit);
    type.Field("donationValue", &GuildMemberConfig::donationValue);
    type.Field("donationLimit", &GuildMemberConfig::donationLimit);
}

} // namespace Halberd
