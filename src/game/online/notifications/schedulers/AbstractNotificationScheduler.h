#pragma once

#include "engine/notifications/Notification.h"
#include "game/data/notifications/NotificationConfig.h"
#include "game/online/notifications/schedulers/AbstractModelListener.h"

namespace Halberd {

class ConstantsConfigModel;

/// Keeps the notification of one type scheduled. A subclass says when it is due; this class keeps it out of the night's
/// quiet hours and hands it to the device, in place of the one before.
class AbstractNotificationScheduler : public AbstractModelListener
{
    DECLARE_TYPE(AbstractNotificationScheduler, AbstractModelListener);

public:
    const NotificationConfig& Config() const { return _config; }

    /// Called once a minute.
    virtual void Update() {}

    /// Cancels the notification of this type, if one is scheduled.
    void SearchAndCancelExisting();

protected:
    AbstractNotificationScheduler(NotificationConfig config, const ConstantsConfigModel& constants);

    /// In local time.
    virtual DateTime ComputeNextDate() = 0;

    /// Without the platform's services, nothing is scheduled.
    void ScheduleNotification();

    Notification GetNewNotification();

    /// May put the notification off until the quiet hours end.
    bool IsNotificationDateValid(Notification& notification) const;

    int SnoozeStartHour() const { return _snoozeStartHour; }

private:
    bool IsQuietHour(int hour) const;

    /// True if the quiet hours drop the notification.
    bool IsSnoozed(Notification& notification) const;
    bool IsBeyondMaxRange(const Notification& notification) const;

    NotificationConfig _config;
    int _snoozeStartHour;
    int _snoozeEndHour;
};

} // namespace Halberd
