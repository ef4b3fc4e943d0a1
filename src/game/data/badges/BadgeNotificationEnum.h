#pragma once

#include "base/types/Enum.h"

namespace Halberd {

/// The features whose buttons can wear a badge. Each name is also the preference that its badges are saved under.
enum class BadgeNotificationEnum
{
    NONE,
    ORDER,
    CAMPAIGN,
    PVP,
    GUILD,
    CHAPTER_COMPLETE,
    INBOX,
    PLAYER_PORTRAIT_COLLECTION,
    PLAYER_PORTRAIT,
    GUILD_TOKEN,
    GUILD_WAR_RANK,
    GUILD_WAR,
    GUILD_TOKEN_RECEIVED,
    GUILD_PENDING_TOKEN_REQUEST,
    EVENT,
    DAILY_OPS,
    GACHA,
};
ENUM_NAMES(BadgeNotificationEnum, NONE, ORDER, CAMPAIGN, PVP, GUILD, CHAPTER_COMPLETE, INBOX,
           PLAYER_PORTRAIT_COLLECTION, PLAYER_PORTRAIT, GUILD_TOKEN, GUILD_WAR_RANK, GUILD_WAR, GUILD_TOKEN_RECEIVED,
           GUILD_PENDING_TOKEN_REQUEST, EVENT, DAILY_OPS, GACHA)

} // namespace Halberd
