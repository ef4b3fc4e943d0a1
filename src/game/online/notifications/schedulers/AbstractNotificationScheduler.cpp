/*
 * Turns the due date of a subclass into a notification and hands it to the NotificationManager.
 * ScheduleNotification() cancels the earlier one, builds the new one and passes it through the
 * date rules, which may move its time or reject it. The id's name, stored in the notification's
 * data, ties the steps together: it is how a later call finds what to cancel.
 */
#include "game/online/notifications/schedulers/AbstractNotificationScheduler.h"

#include "base/object/Global.h"
#include "engine/logging/SharedSymbols.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/localization/Localization.h"
#include "game/helpers/ids/ConstantsIdHelper.h"
#include "game/helpers/sheets/NotificationSheets.h"
#include "game/online/notifications/NotificationManager.h"

namespace Halberd {
namespace {

constexpr int SIMULATED_DELAY_MINUTES = 2;

} // namespace

AbstractNotificationScheduler::AbstractNotificationScheduler(NotificationConfig config,
                                                             const ConstantsConfigModel& constants)
    : _config(std::move(config)),
      _snoozeStartHour(static_cast<int>(constants.constantsById.At(ConstantsIdHelper::NOTIFICATION_SNOOZE_START_HOUR))),
      _snoozeEndHour(static_cast<int>(constants.constantsById.At(ConstantsIdHelper::NOTIFICATION_SNOOZE_END_HOUR)))
{
}

void AbstractNotificationScheduler::SearchAndCancelExisting()
{
    NotificationManager& manager = Global<NotificationManager>();
    // Ends at the first match, so the list is not walked on once the cancellation may have changed
    // it.
    for (const Notification& scheduled : manager.GetScheduledNotifications()) {
        if (scheduled.data.GetOr(NotificationConfigHelper::ENUM_ID, {}) == EnumName(_config.id)) {
            manager.CancelLocalNotification(scheduled);
            return;
        }
    }
}

void AbstractNotificationScheduler::ScheduleNotification()
{
    if (!Global<SharedSymbols>().IS_PLATFORM_SERVICES_ENABLED) {
        return;
    }
    // The old notification goes before the new one is judged. If the date rules then reject the
    // new one, none of this type is left scheduled.
    SearchAndCancelExisting();
    Notification notification = GetNewNotification();
    if (IsNotificationDateValid(notification)) {
        Global<NotificationManager>().ScheduleLocalNotification(std::move(notification));
    }
}

Notification AbstractNotificationScheduler::GetNewNotification()
{
    const bool isSimulated = Global<SharedSymbols>().IS_2_MINUTES_NOTIFICATION_SIMULATION_ENABLED;

    Notification notification;
    // The simulation replaces only the date: ComputeNextDate() is not called, but the quiet hours
    // and the range still apply to the result.
    notification.time = isSimulated ? Time::LocalNow().AddMinutes(SIMULATED_DELAY_MINUTES) : ComputeNextDate();
    notification.title = Localization::Get(_config.title);
    notification.message = Localization::Get(_config.body);
    notification.sound = _config.sound;
    notification.icon = _config.icon;
    notification.vibrate = true;
    notification.badge = 1;
    notification.data.Add(NotificationConfigHelper::ENUM_ID, EnumName(_config.id));
    notification.data.Add(NotificationConfigHelper::KEY_FAMILY, EnumName(_config.family));
    return notification;
}

bool AbstractNotificationScheduler::IsNotificationDateValid(Notification& notification) const
{
    // The order matters: IsSnoozed() may move the time to the end of the quiet hours, and the
    // range is then measured from the moved time.
    return !IsSnoozed(notification) && !IsBeyondMaxRange(notification);
}

bool AbstractNotificationScheduler::IsQuietHour(int hour) const
{
    // The first hour is quiet only in a window that crosses midnight.
    if (_snoozeStartHour > _snoozeEndHour) {
        // From 22 to 8, the hours 22, 23 and 0 to 7 are quiet, and 8 is not.
        return hour >= _snoozeStartHour || hour < _snoozeEndHour;
    }
    // From 1 to 6, the hours 2 to 5 are quiet. Equal bounds leave no quiet hour at all.
    return hour > _snoozeStartHour && hour < _snoozeEndHour;
}

bool AbstractNotificationScheduler::IsSnoozed(Notification& notification) const
{
    if (!IsQuietHour(notification.time.Hour())) {
        return false;
    }
    if (_config.cancelOnSnoozeZone) {
        return true;
    }
    const DateTime end = notification.time.Date().AddHours(_snoozeEndHour);
    // With quiet hours from 22 to 8, 23:15 gives 08:00 of the same date, which is already past, so
    // a day is added. 02:30 gives 08:00 of the same date, which stands.
    notification.time = end < notification.time ? end.AddDays(1) : end;
    return false;
}

bool AbstractNotificationScheduler::IsBeyondMaxRange(const Notification& notification) const
{
    return (notification.time - Time::LocalNow()).Days() > _config.maxRangeInDays;
}

} // namespace Halberd
