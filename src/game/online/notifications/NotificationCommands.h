#pragma once

#include "framework/commands/Command.h"
#include "game/data/notifications/NotificationConfig.h"

namespace Halberd {

// What the settings ask of the notification service, which owns the family mask, stores it and tells the server.

/// Sets or clears one family's bits in the current mask.
struct ToggleNotificationCommand : Command
{
    NotificationFamily notificationType{};
    bool isOn = false;

    bool operator==(const ToggleNotificationCommand&) const = default;
};

/// Replaces the whole mask.
struct UpdateNotificationMaskCommand : Command
{
    NotificationFamily notificationMask{};

    bool operator==(const UpdateNotificationMaskCommand&) const = default;
};

} // namespace Halberd
