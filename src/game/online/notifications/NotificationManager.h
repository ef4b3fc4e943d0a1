#pragma once

#include "base/signals/Signal.h"
#include "base/types/Type.h"
#include "engine/notifications/INotifications.h"

namespace Halberd {

/// The game's way to the platform's notifications, as Global<NotificationManager>(). It hands every call to
/// Global<INotifications>(), and without one (as in most tests) does nothing and reports itself initialised.
class NotificationManager final : public Object
{
    DECLARE_TYPE(NotificationManager, Object);

public:
    NotificationManager();

    /// Android's once its push service is there; any other at once.
    bool IsInitialized() const;

    void Register(INotifications::RegistrationCallback action, bool registerForRemote);
    std::optional<std::string> GetToken() const;
    void Unregister();

    void LocalNotificationNow(const Notification& notification);

    /// Raises `notificationScheduled` with the same record once the platform has it.
    void ScheduleLocalNotification(const Notification& notification);
    void CancelLocalNotification(const Notification& notification);
    void CancelLocalNotifications();
    void ClearLocalNotifications();
    void ClearRemoteNotifications();

    std::vector<Notification> GetLocalNotifications() const;
    std::vector<Notification> GetScheduledNotifications() const;
    std::vector<Notification> GetRemoteNotifications() const;

    void AreNotificationsEnabled(INotifications::EnabledCallback callback);

    /// Throws unless the platform's notifications are Android's.
    void AndroidSetGcmSenderId(std::string senderId);

    /// Kept by the platform until its push service is there.
    void AndroidSubscribeToTopic(const std::string& topic);
    void AndroidUnsubscribeToTopic(const std::string& topic);

    Signal<const Notification&> notificationScheduled;
    Signal<const Notification&> notificationReceived;

private:
    /// Global<INotifications>() as it is now, whose notifications the manager hears from its first look on.
    INotifications* Interface();
    void OnNotificationReceived(const Notification& notification);

    INotifications* _interface = nullptr;
};

} // namespace Halberd
