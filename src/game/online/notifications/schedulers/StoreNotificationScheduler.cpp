/*
 * Finds the earliest free draw among the store's gachas and schedules for it, on binding and
 * whenever the offers are updated. The date is searched and compared in UTC, and is turned into
 * local time only when it is stored for ComputeNextDate().
 */
#include "game/online/notifications/schedulers/StoreNotificationScheduler.h"

#include "game/data/store/StoreModel.h"
#include "game/data/store/StoreOffer.h"

namespace Halberd {

DateTime StoreNotificationScheduler::GetNextFreeGachaDate() const
{
    DateTime earliest = DateTime::MaxValue();
    if (const StoreModel* store = GetModel<StoreModel>()) {
        for (const Ref<StoreOffer>& gacha : store->gachas) {
            if (gacha->IsFreeGacha()) {
                // An unreadable date falls back to the earliest so far, which leaves the minimum
                // as it was.
                earliest = std::min(earliest, DateTime::TryParse(gacha->freeNext).value_or(earliest));
            }
        }
    }
    return earliest;
}

void StoreNotificationScheduler::OnBindModel()
{
    if (StoreModel* store = GetModel<StoreModel>()) {
        store->offersUpdated.Bind({this, &Self::OnOffersUpdated});
        OnOffersUpdated();
    }
}

void StoreNotificationScheduler::OnUnbindModel()
{
    if (StoreModel* store = GetModel<StoreModel>()) {
        store->offersUpdated.UnbindAll(this);
    }
}

void StoreNotificationScheduler::OnOffersUpdated()
{
    const DateTime next = GetNextFreeGachaDate();
    // The largest date means that none was found. It is tested apart, because it would also pass
    // as a date in the future.
    if (next != DateTime::MaxValue() && next > Time::UtcNow()) {
        _nextFreeGachaDateTime = next.ToLocalTime();
        ScheduleNotification();
    }
}

} // namespace Halberd
