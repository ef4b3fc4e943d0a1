/*
 * Reports each notification the manager schedules, from construction until Dispose, with its key,
 * its family and the delay until it fires.
 */
#include "game/tracking/events/NotificationSendTracker.h"

#include "base/object/Global.h"
#include "engine/loop/Time.h"
#include "game/online/notifications/NotificationManager.h"

namespace Halberd {

NotificationSendTracker::NotificationSendTracker()
{
    Global<NotificationManager>().notificationScheduled.Bind({this, &NotificationSendTracker::OnNotificationScheduled});
}

void NotificationSendTracker::Dispose()
{
    Global<NotificationManager>().notificationScheduled.Unbind(
        {this, &NotificationSendTracker::OnNotificationScheduled});
}

void NotificationSendTracker::OnNotificationScheduled(const Notification& notification)
{
    // The fire time is sent as the seconds from now until it, both in local time.
    const double secondsUntilFire = (notification.time - Time::LocalNow()).TotalSeconds();
    // The cast drops the fraction towards zero: 90.7 seconds are sent as 90, and a time 5.2
    // seconds in the past as -5. Missing data members are sent as empty texts.
    SetAttributes(Json::Members{
        {"notification_key", notification.data.GetOr("Enum_Id", std::string())},
        {"notification_family", notification.data.GetOr("Family", std::string())},
        {"notification_mode", "local"},
        {"notification_schedule_time", static_cast<int64_t>(secondsUntilFire)},
    });
    Send();
}

} // namespace Halberd
