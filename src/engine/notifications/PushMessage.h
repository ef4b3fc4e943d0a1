#pragma once

#include "base/containers/OrderedMap.h"
#include "engine/notifications/INotifications.h"

#include <optional>
#include <string>

namespace Engine {

/// A message of a push service, as its client hands it over.
struct PushMessage
{
    /// What the desktop or the phone would show, when the sender gave it.
    struct Shown
    {
        std::optional<std::string> title;
        std::optional<std::string> body;
        std::optional<std::string> sound;
        std::optional<std::string> icon;
    };

    OrderedMap<std::string, std::string> data;
    std::optional<Shown> notification;

    /// The player opened the game from it.
    bool isOpened = false;
};

/// The record of a push message that is the `index`-th received since the last clear.
Notification ToRemoteNotification(const PushMessage& message, int index);

/// Tells a registration's callback of a token from the push service: an empty one is a failure.
void AnswerRegistration(const INotifications::RegistrationCallback& callback, const std::string& token);

} // namespace Engine
