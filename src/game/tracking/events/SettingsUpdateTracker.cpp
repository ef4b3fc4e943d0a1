/*
 * Two kinds of switches share one event. A notification change puts the number of the changed
 * families in setting_id, while the cinematics switch puts a fixed text there; setting_state is
 * the text "1" or "0" for both.
 */
#include "game/tracking/events/SettingsUpdateTracker.h"

#include "game/data/notifications/NotificationsModel.h"
#include "game/data/session/PlayerSessionModel.h"

namespace Halberd {

SettingsUpdateTracker::SettingsUpdateTracker()
    : _notificationModel(GetModel<NotificationsModel>()), _playerSessionModel(GetMowdel<PlayerSessionModel>())
{
    const Signal<NotificationFamily, NotificationFamily, NotificationFamily>::Listener maskHandler{
        this, &SettingsUpdateTracker::OnNotificationMaskChanged};
    // Taking the handler off before binding it keeps it from being bound twice, which would send
    // each mask change twice.
    _notificationModel->notificationMaskChanged.Unbind(maskHandler);
    _notificationModel->notificationMaskChanged.Bind(maskHandler);
    _playerSessionModel->cinematicEnableUpdated.Bind({this, &SettingsUpdateTracker::OnCinematicEnableUpdated});
}

void SettingsUpdateTracker::Dispose()
{
    // Each model is tested on its own, so the loss of one does not keep the other's listener
    // bound.
    if (_notificationModel) {
        _notificationModel->notificationMaskChanged.Unbind({this, &SettingsUpdateTracker::OnNotificationMaskChanged});
    }
    if (_playerSessionModel) {
        _playerSessionModel->cinematicEnableUpdated.Unbind({this, &SettingsUpdateTracker::OnCinematicEnableUpdated});
    }
}

void SettingsUpdateTracker::OnNotificationMaskChanged(NotificationFamily, NotificationFamily,
                                                      NotificationFamily changed)
{
    // One signal gives one event, even if it switches several families. The state is asked of the
    // model, not worked out from the new mask.
    SetAttributes(Json::Members{
        {"setting_id", static_cast<int>(changed)},
        {"setting_state", _notificationModel->IsNotificationAllowed(changed) ? "1" : "0"},
    });
    Send();
}

void SettingsUpdateTracker::OnCinematicEnableUpdated(bool isEnabled)
{
    SetAttributes(Json::Members{
        {"setting_id", "CINEMATIC"},
        {"setting_state", isEnabled ? "1" : "0"},
    });
    Send();
}

} // namespace Halberd
