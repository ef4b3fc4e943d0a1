#pragma once

#include "game/data/notifications/NotificationConfig.h"
#include "game/tracking/Tracker.h"

namespace Halberd {

class NotificationsModel;
class PlayerSessionModel;

/// Reports the notification families that the player switches, and the cinematics switch.
class SettingsUpdateTracker final : public AttributedTracker
{
    DECLARE_TYPE(SettingsUpdateTracker, AttributedTracker);

public:
    static constexpr char EVENT_NAME[] = "SETTING_UPDATE";

    SettingsUpdateTracker();

    std::string Name() const override { return EVENT_NAME; }
    void Dispose() override;

private:
    /// `changed` holds the families that were switched.
    void OnNotificationMaskChanged(NotificationFamily oldMask, NotificationFamily newMask, NotificationFamily changed);
    void OnCinematicEnableUpdated(bool isEnabled);

    Handle<NotificationsModel> _notificationModel;
    Handle<PlayerSessionModel> _playerSessionModel;
};

} // namespace Halberd
