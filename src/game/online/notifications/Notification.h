#pragma once

#include "base/containers/OrderedMap.h"
#include "base/types/Enum.h"
#include "engine/loop/Time.h"

namespace Halberd {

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
    /// Given by the platform.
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
};

} // namespace Halberd
