#include "game/online/notifications/NotificationManager.h"

#include "base/Error.h"
#include "base/object/Global.h"
#include "game/online/notifications/NotificationsAndroid.h"

namespace Halberd {

NotificationManager::NotificationManager() : _interface(FindGlobal<INotifications>())
{
    if (_interface) {
        _interface->notificationReceived.Add({this, &NotificationManager::OnNotificationReceived});
    }
}

bool NotificationManager::IsInitialized() const
{
    // Only Android's waits for its push service before it counts as ready.
    const auto* android = dynamic_cast<const NotificationsAndroid*>(_interface);
    return !android || android->IsInitialized();
}

void NotificationManager::Register(INotifications::RegistrationCallback action, bool registerForRemote)
{
    if (_interface) {
        _interface->Register(std::move(action), registerForRemote);
    }
}

std::optional<std::string> NotificationManager::GetToken() const
{
    return _interface ? _interface->GetToken() : std::nullopt;
}

void NotificationManager::Unregister()
{
    if (_interface) {
        _interface->Unregister();
    }
}

void NotificationManager::LocalNotificationNow(const Notification& notification)
{
    if (_interface) {
        _interface->LocalNotificationNow(notification);
    }
}

void NotificationManager::ScheduleLocalNotification(const Notification& notification)
{
    if (_interface) {
        _interface->ScheduleLocalNotification(notification);
    }
    notificationScheduled.Execute(notification);
}

void NotificationManager::CancelLocalNotification(const Notification& notification)
{
    if (_interface) {
        _interface->CancelLocalNotification(notification);
    }
}

void NotificationManager::CancelLocalNotifications()
{
    if (_interface) {
        _interface->CancelLocalNotifications();
    }
}

void NotificationManager::ClearLocalNotifications()
{
    if (_interface) {
        _interface->ClearLocalNotifications();
    }
}

void NotificationManager::ClearRemoteNotifications()
{
    if (_interface) {
        _interface->ClearRemoteNotifications();
    }
}

std::vector<Notification> NotificationManager::GetLocalNotifications() const
{
    return _interface ? _interface->GetLocalNotifications() : std::vector<Notification>();
}

std::vector<Notification> NotificationManager::GetScheduledNotifications() const
{
    return _interface ? _interface->GetScheduledNotifications() : std::vector<Notification>();
}

std::vector<Notification> NotificationManager::GetRemoteNotifications() const
{
    return _interface ? _interface->GetRemoteNotifications() : std::vector<Notification>();
}

void NotificationManager::AreNotificationsEnabled(INotifications::EnabledCallback callback)
{
    if (_interface) {
        _interface->AreNotificationsEnabled(std::move(callback));
    } else {
        callback(true);
    }
}

void NotificationManager::AndroidSetGcmSenderId(std::string senderId)
{
    auto* android = dynamic_cast<NotificationsAndroid*>(_interface);
    if (!android) {
        throw InvalidOperationError("The platform's notifications are not Android's");
    }
    android->SetGCMSenderId(std::move(senderId));
}

void NotificationManager::AndroidSubscribeToTopic(const std::string& topic)
{
    if (_interface) {
        _interface->SubscribeToTopic(topic);
    }
}

void NotificationManager::AndroidUnsubscribeToTopic(const std::string& topic)
{
    if (_interface) {
        _interface->UnsubscribeToTopic(topic);
    }
}

void NotificationManager::OnNotificationReceived(const Notification& notification)
{
    notificationReceived.Execute(notification);
}

} // namespace Halberd
