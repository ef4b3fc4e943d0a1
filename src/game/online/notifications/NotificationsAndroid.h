#pragma once

#include "base/types/Type.h"
#include "engine/notifications/INotifications.h"
#include "game/online/notifications/AndroidNotificationPlugin.h"

namespace Halberd {

/// The notifications of an Android device, through the maker's plug-in for the local ones and the push service's
/// client for the remote ones. Until the push client's dependencies are found, topics wait and so does a registration.
class NotificationsAndroid final : public Object, public INotifications
{
    DECLARE_TYPE(NotificationsAndroid, Object);

public:
    /// Both are kept for the run. Starts the push client's dependency check.
    NotificationsAndroid(AndroidNotificationPlugin& plugin, AndroidPushClient& push);

    /// The push service's sender id, a 12-digit number.
    void SetGCMSenderId(std::string senderId) { _senderId = std::move(senderId); }
    void SubscribeToTopic(const std::string& topic) override;
    void UnsubscribeToTopic(const std::string& topic) override;

    bool IsInitialized() const override { return _dependenciesFetched; }
    void Register(RegistrationCallback action, bool registerForRemote) override;
    void Unregister() override;
    void LocalNotificationNow(const Notification& notification) override;
    void ScheduleLocalNotification(const Notification& notification) override;
    void CancelLocalNotification(const Notification& notification) override;
    void CancelLocalNotifications() override;
    void ClearLocalNotifications() override;
    void ClearRemoteNotifications() override;
    std::optional<std::string> GetToken() const override { return _token; }

    /// The records that the plug-in could read; one that it could not is left out, with a line in the log.
    std::vector<Notification> GetLocalNotifications() const override;
    std::vector<Notification> GetScheduledNotifications() const override;
    std::vector<Notification> GetRemoteNotifications() const override { return _remoteNotifications; }
    void AreNotificationsEnabled(EnabledCallback callback) override;

    /// The schedule's delay: from now, in whole milliseconds, within 0 and the largest 32-bit number.
    static int DelayMilliseconds(const Notification& notification);

private:
    void Schedule(const Notification& notification, int delayMilliseconds);
    std::vector<Notification> ReadNotifications(std::optional<std::vector<std::string>> texts) const;
    void OnDependenciesChecked(std::string status);
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const PushMessage& message);

    AndroidNotificationPlugin& _plugin;
    AndroidPushClient& _push;
    std::optional<RegistrationCallback> _onRegistrationEnded;
    std::optional<std::string> _token;
    std::vector<Notification> _remoteNotifications;
    bool _dependenciesFetched = false;
    bool _isOnInitRegistrationPending = false;
    std::vector<std::string> _delayedTopicsToSubscribe;
    std::vector<std::string> _delayedTopicsToUnsubscribe;
    std::string _senderId;
};

} // namespace Halberd
