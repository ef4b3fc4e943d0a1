/*
 * Translates what a push service delivers into the engine's own terms: a message into a
 * Notification, and a token into the answer to a registration.
 */
#include "engine/notifications/PushMessage.h"

namespace Engine {

Notification ToRemoteNotification(const PushMessage& message, int index)
{
    Notification notification;
    notification.isRemote = true;
    notification.data = message.data;
    // A message with data alone keeps its empty title and text, and a field that the sender left
    // out becomes empty too.
    if (message.notification) {
        notification.message = message.notification->body.value_or("");
        notification.title = message.notification->title.value_or("");
        notification.sound = message.notification->sound.value_or("");
        notification.icon = message.notification->icon.value_or("");
    }
    notification.id = index;
    // Replaces the default UNKNOWN in either case.
    notification.notificationOpened =
        message.isOpened ? NotificationOpenStatus::OPENED : NotificationOpenStatus::NOT_OPENED;
    return notification;
}

void AnswerRegistration(const INotifications::RegistrationCallback& callback, const std::string& token)
{
    if (token.empty()) {
        callback(NotificationRegistrationResult::ERROR, std::nullopt);
    } else {
        callback(NotificationRegistrationResult::SUCCESS, token);
    }
}

} // namespace Engine
