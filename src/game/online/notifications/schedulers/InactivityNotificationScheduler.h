/*
 * Schedules on binding, for a fixed number of days ahead, and needs no model for it. Each new
 * binding replaces the notification and so restarts the count: with a delay of 3, a binding on
 * Monday aims at Thursday, and another on Tuesday moves it to Friday.
 */
#pragma once

#include "game/online/notifications/schedulers/AbstractNotificationScheduler.h"

namespace Halberd {

/// Calls back a player who has stayed away for some days.
class InactivityNotificationScheduler final : public AbstractNotificationScheduler
{
    DECLARE_TYPE(InactivityNotificationScheduler, AbstractNotificationScheduler);

public:
    InactivityNotificationScheduler(NotificationConfig config, const ConstantsConfigModel& constants, int delayInDays)
        : AbstractNotificationScheduler(std::move(config), constants), _delayInDays(delayInDays)
    {
    }

private:
    void OnBindModel() override { ScheduleNotification(); }
    DateTime ComputeNextDate() override { return Time::LocalNow().AddDays(_delayInDays); }

    int _delayInDays;
};

} // namespace Halberd
