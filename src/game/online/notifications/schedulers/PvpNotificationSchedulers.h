#pragma once

#include "game/online/notifications/schedulers/AbstractNotificationScheduler.h"

namespace Halberd {

/// Announces the end of the PvP season.
class PvpEndNotificationScheduler : public AbstractNotificationScheduler
{
    DECLARE_TYPE(PvpEndNotificationScheduler, AbstractNotificationScheduler);

public:
    PvpEndNotificationScheduler(NotificationConfig config, const ConstantsConfigModel& constants)
        : AbstractNotificationScheduler(std::move(config), constants)
    {
    }

private:
    void OnBindModel() override;
    void OnUnbindModel() override;
    DateTime ComputeNextDate() override;

    void OnPvpInfoUpdated(bool isResynchronized);
};

/// Announces the season's rewards, which are due as it ends.
class PvpRewardNotificationScheduler final : public PvpEndNotificationScheduler
{
    DECLARE_TYPE(PvpRewardNotificationScheduler, PvpEndNotificationScheduler);

public:
    using PvpEndNotificationScheduler::PvpEndNotificationScheduler;
};

} // namespace Halberd
