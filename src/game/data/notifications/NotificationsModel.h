#pragma once

#include "base/signals/Signal.h"
#include "framework/data/StateModel.h"
#include "game/data/notifications/NotificationConfig.h"

namespace Halberd {

/// The families of notifications that the player allows.
class NotificationsModel final : public StateModel
{
    DECLARE_TYPE(NotificationsModel, StateModel);

public:
    bool IsNotificationAllowed(NotificationFamily family) const
    {
        return (notificationMask | family) == notificationMask;
    }

    void NotifyNotificationMaskChanged(NotificationFamily oldMask, NotificationFamily newMask,
                                       NotificationFamily difference)
    {
        notificationMaskChanged.Execute(oldMask, newMask, difference);
    }

    void Reset() override {}

    NotificationFamily notificationMask{};

    /// With the old mask, the new one and their difference.
    Signal<NotificationFamily, NotificationFamily, NotificationFamily> notificationMaskChanged;
};

} // namespace Halberd
