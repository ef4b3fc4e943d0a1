#pragma once

#include "framework/game/Service.h"
#include "game/meta/badges/BadgeCommands.h"

namespace Halberd {

class BadgeNotificationModel;

/// Marks a whole badge kind seen when its feature shows.
class DisplayBadgeNotificationService final : public Service
{
    DECLARE_TYPE(DisplayBadgeNotificationService, Service);

public:
    DisplayBadgeNotificationService();

private:
    void OnDisplayBadgeNotification(const DisplayBadgeNotificationCommand& command);

    Handle<BadgeNotificationModel> _badgeModel;
};

} // namespace Halberd
