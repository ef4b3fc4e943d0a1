#pragma once

#include "engine/notifications/Notification.h"

#include <vector>

namespace Engine {

/// Where the desktop shows the notifications that fall due while the game runs.
class NotificationDisplay
{
public:
    virtual ~NotificationDisplay() = default;

    /// Whether anything will show them: without a notification server, nothing does.
    virtual bool IsAvailable() = 0;

    /// Shows it under its id, in place of one shown before under that id.
    virtual void Show(const Notification& notification) = 0;

    /// Takes back all it has shown.
    virtual void WithdrawAll() = 0;

    /// Called in every frame. The ids of the notifications that the player clicked since the last call.
    virtual std::vector<int> TakeClicked() = 0;
};

} // namespace Engine
