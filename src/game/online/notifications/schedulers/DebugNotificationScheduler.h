#pragma once

#include "game/online/notifications/schedulers/AbstractNotificationScheduler.h"

namespace Halberd {

/// Puts sample notifications through the date rules, for a developer to step through. It schedules none of them.
class DebugNotificationScheduler final : public AbstractNotificationScheduler
{
    DECLARE_TYPE(DebugNotificationScheduler, AbstractNotificationScheduler);

public:
    DebugNotificationScheduler(NotificationConfig config, const ConstantsConfigModel& constants)
        : AbstractNotificationScheduler(std::move(config), constants)
    {
    }

private:
    void OnBindModel() override;
    DateTime ComputeNextDate() override;

    void CheckSample(TimeSpan shift);
};

} // namespace Halberd
