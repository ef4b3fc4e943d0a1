#pragma once

#include "base/types/Type.h"
#include "game/data/guild/GuildRank.h"

namespace Halberd {

/// The orders of a guild's member list, each with the highest first.
enum class GuildMemberSortingType
{
    TEAM_POWER,
    PVP_RANK,
    DONATION,
    GUILD_PVP_POINTS,
};
ENUM_NAMES(GuildMemberSortingType, TEAM_POWER, PVP_RANK, DONATION, GUILD_PVP_POINTS)

/// One member of a guild.
class GuildMemberConfig final : public Object
{
    DECLARE_TYPE(GuildMemberConfig, Object);

public:
    static void Describe(TypeBuilder<GuildMemberConfig>& type);

    // These three are not in the server's record.
    std::string id;
    int seasonalDonation = 0;
    int guildPvpPoints = 0;

    std::string username;

    /// Tells apart players of the same name.
    int hashtag = 0;
    std::string portrait;
    int level = 0;
    int pvpPoints = 0;
    int power = 0;
    std::string connectedAt;

    /// When the member joined.
    std::string createdAt;
    GuildRank rank = GuildRank::RECRUIT;
    int totalDonation = 0;
    int totalWarPoints = 0;

    /// The soldier whose tokens the member asks for, and until when. 0 and empty without an open request.
    uint32_t soldierReference = 0;
    std::string requestTimeoutAt;

    /// The tokens that the request has received, and may receive.
    int requestValue = 0;
    int requestLimit = 0;

    /// The tokens that the player has given to it, and may give.
    int donationValue = 0;
    int donationLimit = 0;
};

} // namespace Halberd
