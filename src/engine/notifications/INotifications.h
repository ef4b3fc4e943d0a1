#pragma once

#include "base/object/Delegate.h"
#include "base/object/Event.h"
#include "engine/notifications/Notification.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// How a registration for remote notifications ended.
enum class NotificationRegistrationResult
{
    ERROR = -1,
    PENDING = 0,
    SUCCESS = 1,
};
ENUM_NAMES(NotificationRegistrationResult, ERROR, PENDING, SUCCESS)

/// The platform's local notifications and its push messages, as Global<INotifications>(). Everything is called on the
/// main thread, and a back end that waits on the network hands its answers back there.
class INotifications
{
public:
    using RegistrationCallback = Delegate<void(NotificationRegistrationResult, std::optional<std::string>)>;
    using EnabledCallback = Delegate<void(bool)>;

    virtual ~INotifications() = default;

    /// False until the push service has answered that it is there.
    virtual bool IsInitialized() const = 0;

    /// Without `registerForRemote`, calls back at once with SUCCESS and no token. Otherwise calls back with the token
    /// once the push service gives one, and again whenever it gives a new one.
    virtual void Register(RegistrationCallback action, bool registerForRemote) = 0;
    virtual void Unregister() = 0;

    virtual void LocalNotificationNow(const Notification& notification) = 0;
    virtual void ScheduleLocalNotification(const Notification& notification) = 0;

    /// The one of the same id.
    virtual void CancelLocalNotification(const Notification& notification) = 0;
    virtual void CancelLocalNotifications() = 0;

    /// Forgets the local notifications that have been shown.
    virtual void ClearLocalNotifications() = 0;
    virtual void ClearRemoteNotifications() = 0;

    virtual std::optional<std::string> GetToken() const = 0;

    /// Those that have been shown, each marked whether the game was opened from it.
    virtual std::vector<Notification> GetLocalNotifications() const = 0;
    virtual std::vector<Notification> GetScheduledNotifications() const = 0;

    /// The push messages received since the last clear, in order of arrival, each `isRemote`.
    virtual std::vector<Notification> GetRemoteNotifications() const = 0;

    /// Calls back before it returns.
    virtual void AreNotificationsEnabled(EnabledCallback callback) = 0;

    virtual void SubscribeToTopic(const std::string& topic) = 0;
    virtual void UnsubscribeToTopic(const std::string& topic) = 0;

    /// Raised for each push message, and never for a local notification that falls due while the game runs.
    Event<const Notification&> notificationReceived;
};

} // namespace Engine
