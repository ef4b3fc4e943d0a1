/*
 * Passes the game's notification calls on to whichever platform object is registered globally at
 * the time of the call. Calls that may change something go through one lookup, which also
 * subscribes to the platform's received notifications; the const queries look the object up
 * without subscribing. Received and scheduled notifications are raised again as the manager's own
 * signals, so listeners need not know the platform object.
 */
#include "game/online/notifications/NotificationManager.h"

#include "base/Error.h"
#include "base/object/Global.h"
#include "game/online/notifications/NotificationsAndroid.h"

namespace Halberd {

NotificationManager::NotificationManager()
{
    // Called for its side effect: notifications received before the first call to the manager are
    // heard too, if the platform object exists by now.
    Interface();
}

INotifications* NotificationManager::Interface()
{
    INotifications* found = FindGlobal<INotifications>();
    // The handler is added only when the object differs from the one seen last, so repeated calls
    // do not subscribe again to the same object. A platform object that appears after construction
    // is picked up at the next call.
    if (found != _interface) {
        if (found) {
            found->notificationReceived.Add({this, &NotificationManager::OnNotificationReceived});
        }
        _interface = found;
    }
    return _interface;
}

bool NotificationManager::IsInitialized() const
{
    // Only Android's waits for its push service before it counts as ready.
    const auto* android = dynamic_cast<const NotificationsAndroid*>(FindGlobal<INotifications>());
    // The cast gives null both for another platform and for no platform object, and both count as
    // ready.
    return !android || android->IsInitialized();
}

// Without a platform object the action is dropped and never called, unlike the callback of
// AreNotificationsEnabled.
void NotificationManager::Register(INotifications::RegistrationCallback action, bool registerForRemote)
{
    if (INotifications* notifications = Interface()) {
        notifications->Register(std::move(action), registerForRemote);
    }
}

std::optional<std::string> NotificationManager::GetToken() const
{
    const INotifications* notifications = FindGlobal<INotifications>();
    return notifications ? notifications->GetToken() : std::nullopt;
}

void NotificationManager::Unregister()
{
    if (INotifications* notifications = Interface()) {
        notifications->Unregister();
    }
}

void NotificationManager::LocalNotificationNow(const Notification& notification)
{
    if (INotifications* notifications = Interface()) {
        notifications->LocalNotificationNow(notification);
    }
}

void NotificationManager::ScheduleLocalNotification(const Notification& notification)
{
    if (INotifications* notifications = Interface()) {
        notifications->ScheduleLocalNotification(notification);
    }
    // Raised whether or not there is a platform object, so listeners hear of the request in either
    // case.
    notificationScheduled.Execute(notification);
}

void NotificationManager::CancelLocalNotification(const Notification& notification)
{
    if (INotifications* notifications = Interface()) {
        notifications->CancelLocalNotification(notification);
    }
}

void NotificationManager::CancelLocalNotifications()
{
    if (INotifications* notifications = Interface()) {
        notifications->CancelLocalNotifications();
    }
}

void NotificationManager::ClearLocalNotifications()
{
    if (INotifications* notifications = Interface()) {
        notifications->ClearLocalNotifications();
    }
}

void NotificationManager::ClearRemoteNotifications()
{
    if (INotifications* notifications = Interface()) {
        notifications->ClearRemoteNotifications();
    }
}

std::vector<Notification> NotificationManager::GetLocalNotifications() const
{
    const INotifications* notifications = FindGlobal<INotifications>();
    return notifications ? notifications->GetLocalNotifications() : std::vector<Notification>();
}

std::vector<Notification> NotificationManager::GetScheduledNotifications() const
{
    const INotifications* notifications = FindGlobal<INotifications>();
    return notifications ? notifications->GetScheduledNotifications() : std::vector<Notification>();
}

std::vector<Notification> NotificationManager::GetRemoteNotifications() const
{
    const INotifications* notifications = FindGlobal<INotifications>();
    return notifications ? notifications->GetRemoteNotifications() : std::vector<Notification>();
}

void NotificationManager::AreNotificationsEnabled(INotifications::EnabledCallback callback)
{
    if (INotifications* notifications = Interface()) {
        notifications->AreNotificationsEnabled(std::move(callback));
    } else {
        // With nobody to ask, notifications count as enabled, and the callback runs before this
        // call returns.
        callback(true);
    }
}

void NotificationManager::AndroidSetGcmSenderId(std::string senderId)
{
    // A missing platform object also ends in the throw below, since casting null gives null.
    auto* android = dynamic_cast<NotificationsAndroid*>(Interface());
    if (!android) {
        throw InvalidOperationError("The platform's notifications are not Android's");
    }
    android->SetGCMSenderId(std::move(senderId));
}

// Goes through the common interface, so on another platform it does not throw as the sender id's
// call does.
void NotificationManager::AndroidSubscribeToTopic(const std::string& topic)
{
    if (INotifications* notifications = Interface()) {
        notifications->SubscribeToTopic(topic);
    }
}

void NotificationManager::AndroidUnsubscribeToTopic(const std::string& topic)
{
    if (INotifications* notifications = Interface()) {
        notifications->UnsubscribeToTopic(topic);
    }
}

void NotificationManager::OnNotificationReceived(const Notification& notification)
{
    notificationReceived.Execute(notification);
}

} // namespace Halberd
