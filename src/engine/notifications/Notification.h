#pragma once

#include "base/containers/OrderedMap.h"
#include "base/types/Enum.h"
#include "engine/loop/Time.h"

namespace Engine {

enum class CalendarUnit
{
    SECOND,
    MINUTE,
    HOUR,
    DAY,
    WEEKDAY,
    WEEK,
    MONTH,
    YEAR,
    NONE,
};
ENUM_NAMES(CalendarUnit, SECOND, MINUTE, HOUR, DAY, WEEKDAY, WEEK, MONTH, YEAR, NONE)

/// The seconds between two firings of a notification that repeats, 0 for none. A month is thirty weeks and a year
/// twelve of those, as the platforms have always counted them; a weekday does not repeat.
constexpr int RepeatIntervalSeconds(CalendarUnit unit)
{
    constexpr int DAY = 86'400;
    constexpr int WEEK = 7 * DAY;
    constexpr int MONTH = 30 * WEEK;
    switch (unit) {
    case CalendarUnit::SECOND:
        return 1;
    case CalendarUnit::MINUTE:
        return 60;
    case CalendarUnit::HOUR:
        return 3'600;
    case CalendarUnit::DAY:
        return DAY;
    case CalendarUnit::WEEK:
        return WEEK;
    case CalendarUnit::MONTH:
        return MONTH;
    case CalendarUnit::YEAR:
        return 12 * MONTH;
    default:
        return 0;
    }
}

enum class NotificationPriority
{
    NOTIFICATION_PRIORITY_LOW,
    NOTIFICATION_PRIORITY_DEFAULT,
    NOTIFICATION_PRIORITY_HIGH,
};
ENUM_NAMES(NotificationPriority, NOTIFICATION_PRIORITY_LOW, NOTIFICATION_PRIORITY_DEFAULT, NOTIFICATION_PRIORITY_HIGH)

/// Whether the game was opened from a notification.
enum class NotificationOpenStatus
{
    UNKNOWN,
    NOT_OPENED,
    OPENED,
};
ENUM_NAMES(NotificationOpenStatus, UNKNOWN, NOT_OPENED, OPENED)

/// A message that the device shows outside the game.
struct Notification
{
    /// Given by the platform. A remote one's is its place among those received since the last clear.
    int id = 0;
    std::string title;
    std::string message;
    bool hasAction = true;

    /// When it fires, in local time.
    DateTime time = Time::LocalNow();
    CalendarUnit repeatInterval = CalendarUnit::NONE;

    std::string icon;
    std::string sound;
    bool vibrate = false;
    std::string ticker;
    int badge = 0;
    NotificationPriority priority = NotificationPriority::NOTIFICATION_PRIORITY_DEFAULT;
    NotificationOpenStatus notificationOpened = NotificationOpenStatus::UNKNOWN;

    /// The game's own marks, which come back with the notification.
    OrderedMap<std::string, std::string> data;

    std::string channelId;
    std::string channelName;

    /// Came as a push message. Local and remote ids are counted apart, so an id alone cannot tell them.
    bool isRemote = false;
};

} // namespace Engine
