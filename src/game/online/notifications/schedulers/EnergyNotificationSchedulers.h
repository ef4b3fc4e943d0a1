#pragma once

#include "game/data/kinds/UnlockableType.h"
#include "game/online/notifications/schedulers/AbstractNotificationScheduler.h"

namespace Halberd {

/// Announces that an energy has refilled. It watches the PlayerProgressionModel and needs the ItemsConfigModel.
class EnergyNotificationScheduler : public AbstractNotificationScheduler
{
    DECLARE_TYPE(EnergyNotificationScheduler, AbstractNotificationScheduler);

public:
    /// It schedules once the cap divided by `thresholdPercentage` is missing. A unit takes `regenPerUnit` seconds.
    EnergyNotificationScheduler(NotificationConfig config, const ConstantsConfigModel& constants, uint32_t itemId,
                                float thresholdPercentage, float regenPerUnit);

protected:
    void OnBindModel() override;
    void OnUnbindModel() override;

    virtual bool CanScheduleNotification() const;
    void TrySchedule();

private:
    DateTime ComputeNextDate() override;

    void OnItemQuantityChanged(uint32_t itemId, float change);
    int Cap() const;
    float MissingResource() const;

    uint32_t _itemId;
    float _thresholdPercentage;
    float _regenPerUnit;
};

/// The same for the energy of PvP, which matters only to a player who has unlocked it.
class PvpEnergyNotificationScheduler final : public EnergyNotificationScheduler
{
    DECLARE_TYPE(PvpEnergyNotificationScheduler, EnergyNotificationScheduler);

public:
    using EnergyNotificationScheduler::EnergyNotificationScheduler;

private:
    void OnBindModel() override;
    void OnUnbindModel() override;
    bool CanScheduleNotification() const override;

    void OnUnlockablesInitialized(const std::vector<UnlockableType>& unlockables);
};

} // namespace Halberd
