#pragma once

#include "framework/commands/Command.h"
#include "game/data/badges/BadgeNotificationEnum.h"

namespace Halberd {

/// A screen shows the feature: its badge as a whole is seen.
struct DisplayBadgeNotificationCommand : Command
{
    BadgeNotificationEnum BadgeNotificationEnum = BadgeNotificationEnum::NONE;
};

} // namespace Halberd
