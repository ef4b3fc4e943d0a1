#pragma once

#include "game/online/notifications/schedulers/AbstractNotificationScheduler.h"

namespace Halberd {

/// Announces the next free draw of a gacha.
class StoreNotificationScheduler final : public AbstractNotificationScheduler
{
    DECLARE_TYPE(StoreNotificationScheduler, AbstractNotificationScheduler);

public:
    StoreNotificationScheduler(NotificationConfig config, const ConstantsConfigModel& constants)
        : AbstractNotificationScheduler(std::move(config), constants)
    {
    }

    /// In UTC. The largest date if no gacha names a readable one.
    DateTime GetNextFreeGachaDate() const;

private:
    void OnBindModel() override;
    void OnUnbindModel() override;
    DateTime ComputeNextDate() override { return _nextFreeGachaDateTime; }

    void OnOffersUpdated();

    DateTime _nextFreeGachaDateTime = DateTime::MaxValue();
};

} // namespace Halberd
