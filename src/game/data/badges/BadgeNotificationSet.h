#pragma once

#include "base/types/Type.h"

namespace Halberd {

/// One saved value of a feature's badges.
struct BadgeNotifications
{
    static void Describe(TypeBuilder<BadgeNotifications>& type)
    {
        type.Field("Name", &BadgeNotifications::name);
        type.Field("Value", &BadgeNotifications::value);
    }

    std::string name;
    std::string value;
};

/// A feature's badges, as its preference holds them.
struct BadgeNotificationSet
{
    static void Describe(TypeBuilder<BadgeNotificationSet>& type)
    {
        type.Field("Badge_Notifications", &BadgeNotificationSet::entries);
    }

    std::vector<BadgeNotifications> entries;
};

} // namespace Halberd
