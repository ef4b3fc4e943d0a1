/*
 * Builds notifications when it is bound and runs each through IsNotificationDateValid(), dropping
 * the verdict. It calls GetNewNotification() directly instead of ScheduleNotification(), so
 * nothing reaches the device.
 */
#include "game/online/notifications/schedulers/DebugNotificationScheduler.h"

#include "base/object/Global.h"
#include "engine/device/Preferences.h"

namespace Halberd {

void DebugNotificationScheduler::OnBindModel()
{
    // Negative once the start hour has passed: with a start of 22, it is 7 hours at 15:40 and
    // minus 1 hour at 23:10.
    const TimeSpan intoQuietHours = TimeSpan::FromHours(SnoozeStartHour() - Time::LocalNow().Hour());
    const TimeSpan beyondAWeek = TimeSpan::FromDays(8);
    for (const TimeSpan shift : {TimeSpan(), intoQuietHours, beyondAWeek}) {
        CheckSample(shift);
        Global<Preferences>().SetInt(EnumName(Config().id) + "_NotificationDailyCount", 0);
    }
    // Both ends count: a limit of 3 gives four checks.
    for (int count = 0; count <= Config().perDaysLimit; ++count) {
        CheckSample({});
    }
}

DateTime DebugNotificationScheduler::ComputeNextDate()
{
    return Time::LocalNow().AddMinutes(10);
}

void DebugNotificationScheduler::CheckSample(TimeSpan shift)
{
    Notification notification = GetNewNotification();
    notification.time = notification.time + shift;
    IsNotificationDateValid(notification);
}

} // namespace Halberd
