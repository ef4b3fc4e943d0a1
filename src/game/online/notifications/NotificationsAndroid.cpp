#include "game/online/notifications/NotificationsAndroid.h"

#include "base/log/Console.h"
#include "engine/loop/Time.h"
#include "game/online/notifications/NotificationUtils.h"

#include <fmt/format.h>
#include <limits>

namespace Halberd {
namespace {

std::optional<std::string> TextOrNone(const std::string& text)
{
    return text.empty() ? std::nullopt : std::optional(text);
}

std::string TextOr(const Json& record, std::string_view key)
{
    const Json* value = record.Find(key);
    return value && value->IsText() ? value->AsText() : std::string();
}

/// The data of a notification as the plug-in keeps it: texts only, as the game writes them.
std::optional<Json::Members> ToDictionary(const OrderedMap<std::string, std::string>& data)
{
    Json::Members members;
    for (const auto& [key, value] : data) {
        members.Add(key, value);
    }
    return members;
}

/// One record of the plug-in, read into a notification. Throws for a record or a data text that cannot be read.
Notification AndroidNotificationToNotification(const std::string& text)
{
    const Json record = Json::Parse(text);
    if (!record.IsObject()) {
        throw FormatError("A notification's record is not an object");
    }
    Notification notification;
    if (const Json* id = record.Find("notificationId"); id && id->IsInteger()) {
        notification.id = static_cast<int>(id->AsInt64());
    }
    notification.title = TextOr(record, "title");
    notification.message = TextOr(record, "body");
    notification.sound = TextOr(record, "sound");
    notification.icon = TextOr(record, "icon");
    const Json* hasAction = record.Find("hasAction");
    notification.hasAction = hasAction && hasAction->IsBool() && hasAction->AsBool();
    const Json* launched = record.Find("notificationLaunched");
    const bool isLaunched = launched && launched->IsBool() && launched->AsBool();
    notification.notificationOpened = isLaunched ? NotificationOpenStatus::OPENED : NotificationOpenStatus::NOT_OPENED;
    if (const Json* custom = record.Find("custom"); custom && custom->IsText()) {
        const Json::Members data = *NotificationUtils::JSONtoDictionary(custom->AsText());
        for (const auto& [key, value] : data) {
            notification.data.Set(key, value.IsText() ? value.AsText() : value.ToText());
        }
    }
    return notification;
}

} // namespace

NotificationsAndroid::NotificationsAndroid(AndroidNotificationPlugin& plugin, AndroidPushClient& push)
    : _plugin(plugin), _push(push)
{
    _push.CheckDependencies({this, &NotificationsAndroid::OnDependenciesChecked});
}

void NotificationsAndroid::SubscribeToTopic(const std::string& topic)
{
    if (_dependenciesFetched) {
        _push.SubscribeToTopic(topic);
    } else {
        _delayedTopicsToSubscribe.push_back(topic);
    }
}

void NotificationsAndroid::UnsubscribeToTopic(const std::string& topic)
{
    if (_dependenciesFetched) {
        _push.UnsubscribeToTopic(topic);
    } else {
        _delayedTopicsToUnsubscribe.push_back(topic);
    }
}

void NotificationsAndroid::Register(RegistrationCallback action, bool registerForRemote)
{
    if (!registerForRemote) {
        action(NotificationRegistrationResult::SUCCESS, std::nullopt);
        return;
    }
    _onRegistrationEnded = action;
    if (_dependenciesFetched) {
        _push.SetTokenRegistrationOnInitEnabled(true);
    } else {
        _isOnInitRegistrationPending = true;
    }
    if (_token && !_token->empty()) {
        action(NotificationRegistrationResult::SUCCESS, _token);
    }
}

void NotificationsAndroid::Unregister()
{
    _plugin.Unregister(TextOrNone(_senderId));
}

void NotificationsAndroid::LocalNotificationNow(const Notification& notification)
{
    Schedule(notification, 0);
}

void NotificationsAndroid::ScheduleLocalNotification(const Notification& notification)
{
    Schedule(notification, DelayMilliseconds(notification));
}

void NotificationsAndroid::CancelLocalNotification(const Notification& notification)
{
    _plugin.CancelLocalNotification(notification.id);
}

void NotificationsAndroid::CancelLocalNotifications()
{
    _plugin.CancelLocalNotifications();
}

void NotificationsAndroid::ClearLocalNotifications()
{
    _plugin.ClearLocalNotifications();
}

void NotificationsAndroid::ClearRemoteNotifications()
{
    _remoteNotifications.clear();
    _plugin.ClearRemoteNotifications();
}

std::vector<Notification> NotificationsAndroid::GetLocalNotifications() const
{
    return ReadNotifications(_plugin.GetLocalNotifications());
}

std::vector<Notification> NotificationsAndroid::GetScheduledNotifications() const
{
    return ReadNotifications(_plugin.GetScheduledNotifications());
}

void NotificationsAndroid::AreNotificationsEnabled(EnabledCallback callback)
{
    callback(_plugin.AreNotificationsEnabled());
}

int NotificationsAndroid::DelayMilliseconds(const Notification& notification)
{
    const double milliseconds = (notification.time - Time::LocalNow()).TotalMilliseconds();
    constexpr double LARGEST = std::numeric_limits<int32_t>::max();
    return static_cast<int>(std::clamp(std::trunc(milliseconds), 0.0, LARGEST));
}

void NotificationsAndroid::Schedule(const Notification& notification, int delayMilliseconds)
{
    const std::optional<Json::Members> data =
        notification.data.IsEmpty() ? std::nullopt : ToDictionary(notification.data);
    _plugin.ScheduleNotification({
        .title = TextOrNone(notification.title),
        .message = TextOrNone(notification.message),
        .delayMilliseconds = delayMilliseconds,
        .repeatIntervalSeconds = RepeatIntervalSeconds(notification.repeatInterval),
        .icon = TextOrNone(notification.icon),
        .sound = TextOrNone(notification.sound),
        .ticker = TextOrNone(notification.ticker),
        .vibrate = notification.vibrate,
        .hasAction = notification.hasAction,
        .custom = NotificationUtils::DictionaryToJson(data),
        .channelId = TextOrNone(notification.channelId),
        .channelName = TextOrNone(notification.channelName),
    });
}

std::vector<Notification> NotificationsAndroid::ReadNotifications(std::optional<std::vector<std::string>> texts) const
{
    std::vector<Notification> notifications;
    for (const std::string& text : texts.value_or(std::vector<std::string>())) {
        try {
            notifications.push_back(AndroidNotificationToNotification(text));
        } catch (const std::exception& exception) {
            Console::Log(std::string("[GetNotifications] Exception : ") + exception.what());
        }
    }
    return notifications;
}

void NotificationsAndroid::OnDependenciesChecked(std::string status)
{
    if (status != "available") {
        Console::Error("The push service's dependencies cannot be resolved: " + status);
        return;
    }
    _dependenciesFetched = true;
    _push.tokenReceived.Add({this, &NotificationsAndroid::OnTokenReceived});
    _push.messageReceived.Add({this, &NotificationsAndroid::OnMessageReceived});
    if (_isOnInitRegistrationPending) {
        _push.SetTokenRegistrationOnInitEnabled(true);
    }
    for (const std::string& topic : std::exchange(_delayedTopicsToSubscribe, {})) {
        _push.SubscribeToTopic(topic);
    }
    for (const std::string& topic : std::exchange(_delayedTopicsToUnsubscribe, {})) {
        _push.UnsubscribeToTopic(topic);
    }
}

void NotificationsAndroid::OnTokenReceived(const std::string& token)
{
    _token = token;
    if (_onRegistrationEnded) {
        AnswerRegistration(*_onRegistrationEnded, token);
    }
}

void NotificationsAndroid::OnMessageReceived(const PushMessage& message)
{
    Console::Log("[Notification] On message received");
    const Notification notification = ToRemoteNotification(message, static_cast<int>(_remoteNotifications.size()));
    _remoteNotifications.push_back(notification);
    notificationReceived.Raise(notification);
}

} // namespace Halberd
