#pragma once

#include "base/signals/Signal.h"
#include "game/online/notifications/Notification.h"

namespace Halberd {

/// The notifications that wait to fire, as Global<NotificationManager>().
class NotificationManager
{
public:
    /// Gives it an id, and raises `notificationScheduled`.
    void ScheduleLocalNotification(Notification notification);

    /// Cancels the scheduled one of the same id.
    void CancelLocalNotification(const Notification& notification);

    std::vector<Notification> GetScheduledNotifications() const { return _scheduled; }

    Signal<const Notification&> notificationScheduled;

private:
    std::vector<Notification> _scheduled;
    int _lastId = 0;
};

} // namespace Halberd
