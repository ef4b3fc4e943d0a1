#include "game/online/notifications/NotificationManager.h"

namespace Halberd {

void NotificationManager::ScheduleLocalNotification(Notification notification)
{
    notification.id = ++_lastId;
    _scheduled.push_back(notification);
    notificationScheduled.Execute(notification);
}

void NotificationManager::CancelLocalNotification(const Notification& notification)
{
    std::erase_if(_scheduled, [id = notification.id](const Notification& scheduled) { return scheduled.id == id; });
}

} // namespace Halberd
