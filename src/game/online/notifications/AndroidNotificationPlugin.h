#pragma once

#include "base/object/Delegate.h"
#include "base/object/Event.h"
#include "engine/notifications/PushMessage.h"

#include <optional>
#include <string>
#include <vector>

namespace Halberd {

/// The maker's Android plug-in of local notifications, as Global<AndroidNotificationPlugin>(), which an Android build
/// gives. A missing text is none.
class AndroidNotificationPlugin
{
public:
    /// What "ScheduleNotification" takes, in its order.
    struct Schedule
    {
        std::optional<std::string> title;
        std::optional<std::string> message;
        int delayMilliseconds = 0;
        int repeatIntervalSeconds = 0;
        std::optional<std::string> icon;
        std::optional<std::string> sound;
        std::optional<std::string> ticker;
        bool vibrate = false;
        bool hasAction = true;
        std::optional<std::string> custom;
        std::optional<std::string> channelId;
        std::optional<std::string> channelName;
    };

    virtual ~AndroidNotificationPlugin() = default;

    virtual void ScheduleNotification(const Schedule& schedule) = 0;
    virtual void CancelLocalNotification(int id) = 0;
    virtual void CancelLocalNotifications() = 0;
    virtual void ClearLocalNotifications() = 0;
    virtual void ClearRemoteNotifications() = 0;

    /// One JSON record a notification, or none.
    virtual std::optional<std::vector<std::string>> GetLocalNotifications() = 0;
    virtual std::optional<std::vector<std::string>> GetScheduledNotifications() = 0;

    virtual bool AreNotificationsEnabled() = 0;
    virtual void Unregister(const std::optional<std::string>& senderId) = 0;
};

/// The client of Android's push service, as Global<AndroidPushClient>(), which an Android build gives. Its answers
/// come on the main thread.
class AndroidPushClient
{
public:
    virtual ~AndroidPushClient() = default;

    /// Calls back once with "available", or with the name of what is missing.
    virtual void CheckDependencies(Delegate<void(std::string)> checked) = 0;

    /// Whether the client fetches a token when it starts.
    virtual void SetTokenRegistrationOnInitEnabled(bool isEnabled) = 0;

    virtual void SubscribeToTopic(const std::string& topic) = 0;
    virtual void UnsubscribeToTopic(const std::string& topic) = 0;

    Event<const std::string&> tokenReceived;
    Event<const PushMessage&> messageReceived;
};

} // namespace Halberd
