#pragma once

#include "base/types/Enum.h"

namespace Halberd {

/// Who sends a notification: the device itself, or the servers.
enum class NotificationMode
{
    LOCAL,
    REMOTE,
};
ENUM_NAMES(NotificationMode, LOCAL, REMOTE)

/// The groups that the player switches on and off, as flags.
enum class NotificationFamily : uint16_t
{
    ENERGY = 1,
    STORE = 2,
    PVP = 4,
    INACTIVITY = 8,
    EVENT = 16,
    INBOX = 32,
    ALL = 63,
};
ENUM_NAMES(NotificationFamily, ENERGY, STORE, PVP, INACTIVITY, EVENT, INBOX, ALL)

constexpr NotificationFamily operator|(NotificationFamily a, NotificationFamily b)
{
    return static_cast<NotificationFamily>(static_cast<uint16_t>(a) | static_cast<uint16_t>(b));
}

enum class NotificationType
{
    PVE_ENERGY = 100,
    PVP_ENERGY,
    FREE_GATCHA,
    CYCLIC_STORE_RESET,
    SPVP_NEW,
    SPVP_ENDING,
    SPVP_REWARD,
    GPVP_NEW,
    GPVP_ENDING,
    GPVP_REWARD,
    INACTIVITY_SHORT = 110,
    INACTIVITY_LONG,
    EVENT_NEW,
    EVENT_ENDING_SHORT,
    EVENT_ENDING_MID,
    EVENT_ENDING_LONG,
    EVENT_REWARD,
    INBOX_MESSAGE,
    INBOX__GUILD_MESSAGE,
    INBOX_DEV_MESSAGE,
    GUILD_ENLISTMENT_NEW = 120,
    GUILD_ENLISTMENT_ENDING,
    GUILD_WAR_NEW,
    GUILD_WAR_ENDING,
    EVENT_MARQUEE_NEW,
    EVENT_MARQUEE_ENDING_SHORT,
    EVENT_PREMIERE_NEW,
    EVENT_PREMIERE_ENDING_SHORT,
    EVENT_CAMPAIGN_NEW,
    EVENT_CAMPAIGN_ENDING_SHORT,
    EVENT_ARENA_NEW = 130,
    EVENT_ARENA_ENDING_SHORT,
    EVENT_FLASH_NEW,
    EVENT_FLASH_ENDING_SHORT,
    EVENT_DAILY_ENERGY_NEW,
    STORE_SALE_NEW,
    STORE_SALE_ENDING_SOON,
    NEW_UPDATE_AVAILABLE,
    MAINTENANCE_OVER,
    ANNOUNCEMENT,
};
ENUM_NAMES(NotificationType, PVE_ENERGY, PVP_ENERGY, FREE_GATCHA, CYCLIC_STORE_RESET, SPVP_NEW, SPVP_ENDING,
           SPVP_REWARD, GPVP_NEW, GPVP_ENDING, GPVP_REWARD, INACTIVITY_SHORT, INACTIVITY_LONG, EVENT_NEW,
           EVENT_ENDING_SHORT, EVENT_ENDING_MID, EVENT_ENDING_LONG, EVENT_REWARD, INBOX_MESSAGE, INBOX__GUILD_MESSAGE,
           INBOX_DEV_MESSAGE, GUILD_ENLISTMENT_NEW, GUILD_ENLISTMENT_ENDING, GUILD_WAR_NEW, GUILD_WAR_ENDING,
           EVENT_MARQUEE_NEW, EVENT_MARQUEE_ENDING_SHORT, EVENT_PREMIERE_NEW, EVENT_PREMIERE_ENDING_SHORT,
           EVENT_CAMPAIGN_NEW, EVENT_CAMPAIGN_ENDING_SHORT, EVENT_ARENA_NEW, EVENT_ARENA_ENDING_SHORT, EVENT_FLASH_NEW,
           EVENT_FLASH_ENDING_SHORT, EVENT_DAILY_ENERGY_NEW, STORE_SALE_NEW, STORE_SALE_ENDING_SOON,
           NEW_UPDATE_AVAILABLE, MAINTENANCE_OVER, ANNOUNCEMENT)

/// One kind of reminder that the device shows while the game is closed.
struct NotificationConfig
{
    NotificationType id{};
    NotificationFamily family{};
    NotificationMode mode = NotificationMode::LOCAL;

    /// Text keys.
    std::string title;
    std::string body;

    std::string sound;
    std::string icon;

    /// One that is due in the quiet hours is dropped, not put off until they end.
    bool cancelOnSnoozeZone = false;

    /// How many whole days ahead it may be scheduled.
    int maxRangeInDays = 0;
    int perDaysLimit = 0;
};

} // namespace Halberd
