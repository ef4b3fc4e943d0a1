/*
 * Keeps a notification at the end date held by the PvpModel, scheduled on binding and again when
 * an update reports a resynchronization.
 */
#include "game/online/notifications/schedulers/PvpNotificationSchedulers.h"

#include "game/data/pvp/PvpModel.h"

namespace Halberd {

void PvpEndNotificationScheduler::OnBindModel()
{
    if (PvpModel* pvp = GetModel<PvpModel>()) {
        pvp->infoUpdated.Bind({this, &Self::OnPvpInfoUpdated});
        ScheduleNotification();
    }
}

void PvpEndNotificationScheduler::OnUnbindModel()
{
    if (PvpModel* pvp = GetModel<PvpModel>()) {
        pvp->infoUpdated.UnbindAll(this);
    }
}

DateTime PvpEndNotificationScheduler::ComputeNextDate()
{
    // No null check is needed: both paths to ScheduleNotification() start from a binding that
    // found the model.
    return GetModel<PvpModel>()->endDate;
}

void PvpEndNotificationScheduler::OnPvpInfoUpdated(bool isResynchronized)
{
    if (isResynchronized) {
        ScheduleNotification();
    }
}

} // namespace Halberd
