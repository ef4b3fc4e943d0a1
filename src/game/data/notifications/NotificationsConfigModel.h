/*
 * Holds the local notification configs by type, for `NotificationParser::Parse` to fill; `Reset`
 * empties the map, which the parser itself does not do.
 */
#pragma once

#include "base/containers/OrderedMap.h"
#include "framework/data/ConfigModel.h"
#include "game/data/notifications/NotificationConfig.h"

namespace Halberd {

/// The notifications that the device schedules itself.
class NotificationsConfigModel final : public ConfigModel
{
    DECLARE_TYPE(NotificationsConfigModel, ConfigModel);

public:
    void Reset() override { notificationsByType.Clear(); }

    OrderedMap<NotificationType, NotificationConfig> notificationsByType;
};

} // namespace Halberd
