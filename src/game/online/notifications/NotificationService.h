#pragma once

#include "base/tasks/Task.h"
#include "engine/notifications/INotifications.h"
#include "framework/game/Service.h"
#include "game/data/notifications/NotificationConfig.h"
#include "game/online/notifications/NotificationCommands.h"

namespace Halberd {

class AbstractNotificationScheduler;
class ConstantsConfigModel;
class GuildModel;
class ItemsConfigModel;
class LoadingScreenModel;
class LocalizationModel;
class NotificationsConfigModel;
class NotificationsModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class PvpModel;
class StoreModel;
struct CultureInfoEx;

/// Owns the player's notification settings and drives the local and push notifications: it keeps the mask of the
/// families that the player allows, stores it and tells the server, binds the schedulers of the allowed families to
/// the models and updates them once a minute, registers the device for push messages every hour, and clears what
/// the platform delivered when the player taps to play and when the game restarts itself.
class NotificationService final : public Service
{
    DECLARE_TYPE(NotificationService, Service);

public:
    /// Every family, until the player says otherwise.
    static constexpr int DEFAULT_MASK = static_cast<int>(NotificationFamily::ALL);

    /// Game seconds.
    static constexpr float REGISTRATION_PERIOD = 3600;
    static constexpr float SCHEDULERS_UPDATE_PERIOD = 60;

    /// The share of an energy's cap that must be missing before its notification is scheduled.
    static constexpr float ENERGY_THRESHOLD_PERCENTAGE = 10;

    NotificationService();

    bool AreSystemNotificationsEnabled() const { return _areSystemNotifEnable; }

private:
    void OnReset() override;

    void HandleToggleNotification(const ToggleNotificationCommand& command);
    void HandleUpdateNotificationMask(const UpdateNotificationMaskCommand& command);

    void OnTesselReady();
    void OnGameInitialized();
    void OnTapToPlay();
    void OnRestart();
    void OnLocalizationUpdated(CultureInfoEx culture);

    void SetUpSchedulers();
    void RegisterForPush();
    void OnRegistrationEnded(NotificationRegistrationResult result, std::optional<std::string> token);
    Task<> SendPushToken(std::string token);
    bool IsLoggingIn() const;

    void BuildAndBindSchedulers();
    void BuildSchedulers();
    void BindScheduler(AbstractNotificationScheduler& scheduler);
    void UpdateMask(NotificationFamily oldMask, NotificationFamily newMask);
    static void SendMask();

    Task<> RefreshRegistrationEveryHour();
    Task<> UpdateSchedulersEveryMinute();

    bool _areSystemNotifEnable = true;
    Handle<NotificationsConfigModel> _notificationConfigModel;
    Handle<NotificationsModel> _notificationModel;
    Handle<LocalizationModel> _localizationModel;
    Handle<ConstantsConfigModel> _constantModel;
    Handle<ItemsConfigModel> _itemsModel;
    Handle<GuildModel> _guildModel;
    Handle<PvpModel> _pvpModel;

    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<StoreModel> _storeModel;
    Handle<LoadingScreenModel> _loadingScreenModel;

    /// Built once, and bound again after a soft restart.
    std::vector<Ref<AbstractNotificationScheduler>> _listeners;
    bool _canUpdate = false;
    Handle<Routine> _registrationRoutine;
    Handle<Routine> _updateRoutine;
    Handle<Routine> _tokenRoutine;
};

} // namespace Halberd
