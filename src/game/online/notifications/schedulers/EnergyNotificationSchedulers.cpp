/*
 * Schedules a notification for the moment an item that regenerates reaches its cap. Binding and
 * each change of that item's quantity lead to TrySchedule(), which asks the virtual
 * CanScheduleNotification() and then lets the base class fetch the date. The PvP variant adds a
 * condition to that question and one more event that can raise it.
 */
#include "game/online/notifications/schedulers/EnergyNotificationSchedulers.h"

#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/helpers/items/ItemHelper.h"

#include <limits>

namespace Halberd {

EnergyNotificationScheduler::EnergyNotificationScheduler(NotificationConfig config,
                                                         const ConstantsConfigModel& constants, uint32_t itemId,
                                                         float thresholdPercentage, float regenPerUnit)
    : AbstractNotificationScheduler(std::move(config), constants),
      _itemId(itemId),
      _thresholdPercentage(thresholdPercentage),
      _regenPerUnit(regenPerUnit)
{
}

void EnergyNotificationScheduler::OnBindModel()
{
    if (auto* player = GetModel<PlayerProgressionModel>()) {
        player->itemQuantitiesChanged.Bind({this, &Self::OnItemQuantityChanged});
        // Tried at once, since an energy that is already low may not change again soon.
        TrySchedule();
    }
}

void EnergyNotificationScheduler::OnUnbindModel()
{
    if (auto* player = GetModel<PlayerProgressionModel>()) {
        player->itemQuantitiesChanged.UnbindAll(this);
    }
}

bool EnergyNotificationScheduler::CanScheduleNotification() const
{
    const int cap = Cap();
    // The largest int stands for an item without a cap, which can never be full. The threshold is
    // a divisor, so a larger one schedules sooner: with a cap of 100, a threshold of 4 needs 25
    // units missing, and a threshold of 1 needs all 100.
    return cap != std::numeric_limits<int>::max() &&
           static_cast<float>(cap) / _thresholdPercentage <= MissingResource();
}

void EnergyNotificationScheduler::TrySchedule()
{
    // The config model must be tested first, because Cap() dereferences it without a check. The
    // player model was found by the binding that led here.
    if (GetModel<ItemsConfigModel>() && CanScheduleNotification()) {
        ScheduleNotification();
    }
}

DateTime EnergyNotificationScheduler::ComputeNextDate()
{
    // 30 missing units at 300 seconds each give 9000 seconds, so the date is two and a half hours
    // from now.
    return Time::LocalNow().AddSeconds(MissingResource() * _regenPerUnit);
}

void EnergyNotificationScheduler::OnItemQuantityChanged(uint32_t itemId, float)
{
    if (itemId == _itemId) {
        TrySchedule();
    }
}

int EnergyNotificationScheduler::Cap() const
{
    return ItemHelper::GetItemCap(*GetModel<PlayerProgressionModel>(), *GetModel<ItemsConfigModel>(), _itemId);
}

float EnergyNotificationScheduler::MissingResource() const
{
    return static_cast<float>(Cap() - GetModel<PlayerProgressionModel>()->GetItemQuantity(_itemId));
}

void PvpEnergyNotificationScheduler::OnBindModel()
{
    // The base binding already makes a first attempt, which reaches the override below and so
    // fails while PvP is locked.
    Super::OnBindModel();
    if (auto* player = GetModel<PlayerProgressionModel>()) {
        player->playerUnlockablesInitialized.Bind({this, &Self::OnUnlockablesInitialized});
    }
}

void PvpEnergyNotificationScheduler::OnUnbindModel()
{
    Super::OnUnbindModel();
    if (auto* player = GetModel<PlayerProgressionModel>()) {
        player->playerUnlockablesInitialized.UnbindAll(this);
    }
}

bool PvpEnergyNotificationScheduler::CanScheduleNotification() const
{
    return GetModel<PlayerProgressionModel>()->HasPlayerUnlockable(UnlockableType::PVP) &&
           Super::CanScheduleNotification();
}

void PvpEnergyNotificationScheduler::OnUnlockablesInitialized(const std::vector<UnlockableType>&)
{
    // Needed once per binding: after the first event the handler takes itself off, and later
    // attempts come from changes of the quantity.
    GetModel<PlayerProgressionModel>()->playerUnlockablesInitialized.UnbindAll(this);
    TrySchedule();
}

} // namespace Halberd
