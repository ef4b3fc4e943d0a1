#pragma once

#include "game/data/Unset.h"
#include "game/data/guild/GuildMemberConfig.h"

namespace Halberd {

/// A member, as the chat's channel of live guild data carries it.
struct GuildChatMemberInfoMessage
{
    static void Describe(TypeBuilder<GuildChatMemberInfoMessage>& type);

    Ref<GuildMemberConfig> ConvertIntoGuildMemberConfig() const;

    std::string id;
    std::string username;
    int hashtag = UNSET_INT;
    int level = UNSET_INT;
    int pvpPoints = UNSET_INT;
    int power = UNSET_INT;
    std::string portrait;
    std::string connectedAt;
    std::string createdAt;
    int rank = UNSET_INT;
    int totalDonation = UNSET_INT;
    std::string requestTimeoutAt;
    int requestValue = UNSET_INT;
    int requestLimit = UNSET_INT;
    int donationLimit = UNSET_INT;
    uint32_t soldierReference = 0;
    int totalWarPoints = UNSET_INT;
};

/// A guild's line of the war leaderboard, as the same channel carries it.
struct GuildChatLeaderboardMessage
{
    static void Describe(TypeBuilder<GuildChatLeaderboardMessage>& type);

    std::string id;
    int points = UNSET_INT;
    int rank = UNSET_INT;
    int lives = UNSET_INT;
};

} // namespace Halberd
