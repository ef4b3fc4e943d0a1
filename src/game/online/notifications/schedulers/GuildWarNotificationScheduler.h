#pragma once

#include "game/data/guild/war/GuildPvpState.h"
#include "game/online/notifications/schedulers/AbstractNotificationScheduler.h"

namespace Halberd {

/// Warns an hour before the enlistment, or the war, of the player's guild ends.
class GuildWarNotificationScheduler final : public AbstractNotificationScheduler
{
    DECLARE_TYPE(GuildWarNotificationScheduler, AbstractNotificationScheduler);

public:
    GuildWarNotificationScheduler(NotificationConfig config, const ConstantsConfigModel& constants)
        : AbstractNotificationScheduler(std::move(config), constants)
    {
    }

    /// The phase whose end this scheduler's type announces.
    GuildPvpState SchedulerImpact() const;

    void Update() override { TryScheduleGuildNotification(); }

private:
    void OnBindModel() override;
    void OnUnbindModel() override;
    DateTime ComputeNextDate() override { return _notificationDateTime; }

    void TryScheduleGuildNotification();

    DateTime _notificationDateTime = DateTime::MaxValue();
};

} // namespace Halberd
