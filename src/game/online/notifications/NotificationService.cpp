/*
 * Keeps the player's choice of notification families, the push registration and the local reminder
 * schedulers in step with the game's life. Construction subscribes to the tessel and
 * game-initialised signals; the first supplies the player's models, the second loads the stored
 * mask, binds the allowed schedulers and starts two periodic routines. Commands change the mask,
 * which rebinds or cancels schedulers, is stored and goes to the server. A reset stops the
 * routines and unbinds the schedulers, but keeps them for the next set-up.
 */
#include "game/online/notifications/NotificationService.h"

#include "base/log/Console.h"
#include "base/object/Global.h"
#include "base/tasks/Waits.h"
#include "engine/device/Preferences.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/loop/Time.h"
#include "framework/core/Lifecycle.h"
#include "framework/core/Routiner.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/data/application/GameInitModel.h"
#include "game/data/application/LoadingScreenModel.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/notifications/NotificationsConfigModel.h"
#include "game/data/notifications/NotificationsModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/pvp/PvpModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/tracking/TrackingModel.h"
#include "game/flow/states/StartupStates.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/helpers/ids/ItemIdHelper.h"
#include "game/net/requests/PlayerRequests.h"
#include "game/net/router/Network.h"
#include "game/online/notifications/NotificationManager.h"
#include "game/online/notifications/schedulers/EnergyNotificationSchedulers.h"
#include "game/online/notifications/schedulers/GuildWarNotificationScheduler.h"
#include "game/online/notifications/schedulers/PvpNotificationSchedulers.h"
#include "game/online/notifications/schedulers/StoreNotificationScheduler.h"

#include <cstdlib>

namespace Halberd {
namespace {

// Gates the work that needs the platform: registration, schedulers and clearing on restart.
// Storing and announcing a mask that a command changes goes on without it.
bool HasPlatformServices()
{
    return Global<SharedSymbols>().IS_PLATFORM_SERVICES_ENABLED;
}

} // namespace

NotificationService::NotificationService()
    : _notificationConfigModel(GetModel<NotificationsConfigModel>()),
      _notificationModel(GetModel<NotificationsModel>()),
      _localizationModel(GetModel<LocalizationModel>()),
      _constantModel(GetModel<ConstantsConfigModel>()),
      _itemsModel(GetModel<ItemsConfigModel>()),
      _guildModel(GetModel<GuildModel>()),
      _pvpModel(GetModel<PvpModel>())
{
    BindCommand(&NotificationService::HandleToggleNotification);
    BindCommand(&NotificationService::HandleUpdateNotificationMask);

    if (Global<SharedSymbols>().IS_ON_ANDROID_DEVICE) {
        // Must run only on Android, as the manager throws on any other platform.
        Global<NotificationManager>().AndroidSetGcmSenderId(Global<DeploymentSettings>().pushSenderId);
    }
    if (HasPlatformServices()) {
        // The answer is kept in a member, and SetUpSchedulers uses whatever value it holds by
        // then.
        Global<NotificationManager>().AreNotificationsEnabled(
            {this, [this](bool isEnabled) { _areSystemNotifEnable = isEnabled; }});
    }
    Lifecycle().onRestart.Add({this, &NotificationService::OnRestart});
    GetModel<TesselStateModel>()->tesselReady.Bind({this, &NotificationService::OnTesselReady});
    GetModel<GameInitModel>()->gameInitialized.Bind({this, &NotificationService::OnGameInitialized});
}

void NotificationService::OnReset()
{
    // Both periodic routines test this flag after each wait, so neither starts another round after
    // a reset.
    _canUpdate = false;
    Routiner().Stop(_registrationRoutine);
    Routiner().Stop(_updateRoutine);
    Routiner().Stop(_tokenRoutine);
    _localizationModel->localizationUpdated.Unbind({this, &NotificationService::OnLocalizationUpdated});
    // A reset may come before OnTesselReady has fetched this model.
    if (_loadingScreenModel) {
        _loadingScreenModel->onTapToPlay.Unbind({this, &NotificationService::OnTapToPlay});
    }
    for (const Ref<AbstractNotificationScheduler>& scheduler : _listeners) {
        scheduler->UnbindModel();
    }
}

void NotificationService::HandleToggleNotification(const ToggleNotificationCommand& command)
{
    const NotificationFamily oldMask = _notificationModel->notificationMask;
    const auto bits = static_cast<uint16_t>(command.notificationType);
    const auto old = static_cast<uint16_t>(oldMask);
    // With a mask of 5, switching on bits 2 gives 5 | 2 = 7, and switching off bits 4 gives 5 & ~4
    // = 1. The other families' bits stay as they were.
    const auto newMask = static_cast<NotificationFamily>(command.isOn ? old | bits : old & ~bits);
    UpdateMask(oldMask, newMask);
    SendMask();
}

void NotificationService::HandleUpdateNotificationMask(const UpdateNotificationMaskCommand& command)
{
    UpdateMask(_notificationModel->notificationMask, command.notificationMask);
    SendMask();
}

void NotificationService::OnTesselReady()
{
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _storeModel = GetTesselModel<StoreModel>(this);
    _loadingScreenModel = GetTesselModel<LoadingScreenModel>(this);
    // Unbinding first leaves a single subscription when the tessel becomes ready more than once.
    // OnTapToPlay removes it, so it has to be made again here.
    _loadingScreenModel->onTapToPlay.Unbind({this, &NotificationService::OnTapToPlay});
    _loadingScreenModel->onTapToPlay.Bind({this, &NotificationService::OnTapToPlay});
}

void NotificationService::OnGameInitialized()
{
    // The signal alone is not enough: set-up goes ahead only if the model also reports the game as
    // initialised.
    if (!GetModel<GameInitModel>()->IsInitialized()) {
        return;
    }
    SetUpSchedulers();
    _localizationModel->localizationUpdated.Unbind({this, &NotificationService::OnLocalizationUpdated});
    _localizationModel->localizationUpdated.Bind({this, &NotificationService::OnLocalizationUpdated});
}

void NotificationService::OnTapToPlay()
{
    // Only the first tap after each OnTesselReady does the clearing.
    _loadingScreenModel->onTapToPlay.Unbind({this, &NotificationService::OnTapToPlay});
    NotificationManager& manager = Global<NotificationManager>();
    // The three steps share one try, so a failure skips those after it, but the rebinding below
    // still runs.
    try {
        manager.CancelLocalNotifications();
        manager.ClearLocalNotifications();
        manager.ClearRemoteNotifications();
    } catch (const std::exception&) {
        // What earlier runs left behind is cleared at the next tap, if not now.
    }
    // The clear is for what earlier runs left behind: the reminders that this run has scheduled already, at set-up
    // and since, are put back by asking each bound scheduler again.
    for (const Ref<AbstractNotificationScheduler>& scheduler : _listeners) {
        scheduler->Rebind();
    }
}

void NotificationService::OnRestart()
{
    if (!HasPlatformServices()) {
        return;
    }
    // A failure here is logged and does not reach whoever raised the restart.
    try {
        Global<NotificationManager>().ClearLocalNotifications();
    } catch (const std::exception& exception) {
        Console::Exception(exception, "the clearing of the delivered notifications");
    }
}

// Registers again with the platform, which leads to a new send of the token once registration
// succeeds.
void NotificationService::OnLocalizationUpdated(CultureInfoEx)
{
    RegisterForPush();
}

void NotificationService::SetUpSchedulers()
{
    RegisterForPush();
    // Must be set before the two routines start, because their loops test it on entry and would
    // end at once.
    _canUpdate = true;
    // Stopped first, so that a repeated set-up does not leave two hourly loops running.
    Routiner().Stop(_registrationRoutine);
    _registrationRoutine = Routiner().Start(RefreshRegistrationEveryHour());
    // Loaded before the schedulers are bound, since binding asks the model which families are
    // allowed. A device with nothing stored gets DEFAULT_MASK.
    _notificationModel->notificationMask =
        static_cast<NotificationFamily>(Global<Preferences>().GetInt(PrefHelper::NOTIFICATION_MASK, DEFAULT_MASK));
    BuildAndBindSchedulers();
    if (HasPlatformServices()) {
        if (!_areSystemNotifEnable) {
            // The server hears that nothing reaches the player; the player's own choice stays stored.
            _notificationModel->notificationMask = NotificationFamily{};
        }
        // Comes after the mask is settled, so that the model already holds the value meant for the
        // server.
        SendMask();
    }
    Routiner().Stop(_updateRoutine);
    _updateRoutine = Routiner().Start(UpdateSchedulersEveryMinute());
}

// Called at set-up, after a change of language and from the periodic routine. The result arrives
// in OnRegistrationEnded.
void NotificationService::RegisterForPush()
{
    if (!HasPlatformServices()) {
        return;
    }
    Global<NotificationManager>().Register({this, &NotificationService::OnRegistrationEnded}, true);
}

void NotificationService::OnRegistrationEnded(NotificationRegistrationResult result, std::optional<std::string> token)
{
    // A failed registration, or one without a token, sends nothing; the periodic routine asks
    // again later.
    if (result != NotificationRegistrationResult::SUCCESS || !token) {
        return;
    }
    // A newer token replaces one whose sending still waits for the profile id or the login, so
    // only the latest goes out.
    Routiner().Stop(_tokenRoutine);
    _tokenRoutine = Routiner().Start(SendPushToken(*token));
}

// Takes the token by value, because it must outlive the callback that started the routine through
// both waits. The token is moved into the request only at the end.
Task<> NotificationService::SendPushToken(std::string token)
{
    std::string kelvaId = co_await TrackingModel::KelvaProfileID();
    // While the game logs in again, as after a lost connection, an activity would go out under the session that
    // ends: the token waits for the new one.
    co_await WaitUntil([this] { return !IsLoggingIn(); }, "the end of the login");
    Network::Instance().Send(New<RegisterMeridianRequest>(std::move(token), std::move(kelvaId)));
}

// True until the game is initialised, and again whenever the state machine is back in one of the
// two connection states.
bool NotificationService::IsLoggingIn() const
{
    const ApplicationStateMachine& states = StateMachine();
    return !GetModel<GameInitModel>()->IsInitialized() || states.IsCurrentState<InitState>() ||
           states.IsCurrentState<NetworkConnectionState>();
}

void NotificationService::BuildAndBindSchedulers()
{
    // Without the platform's services a scheduler has nowhere to schedule to, and the game may run without the
    // notifications' configuration, as the tools and tests do.
    if (!HasPlatformServices()) {
        return;
    }
    // The schedulers are built once and kept over resets; later set-ups only bind them again.
    if (_listeners.empty()) {
        try {
            BuildSchedulers();
        } catch (const std::exception& exception) {
            // An empty list makes the next set-up try to build them again. The game goes on
            // without reminders until then.
            _listeners.clear();
            LiveLogger::LogError("Error occured while creating schedulers.", exception);
            return;
        }
    }
    for (const Ref<AbstractNotificationScheduler>& scheduler : _listeners) {
        // Schedulers of families that are switched off stay in the list unbound, so that
        // UpdateMask can bind them later without building them.
        if (_notificationModel->IsNotificationAllowed(scheduler->Config().family)) {
            BindScheduler(*scheduler);
        }
    }
}

// Reads the configurations and regeneration times while the list is being put together, so one
// failed lookup leaves no scheduler list at all. BuildAndBindSchedulers catches that failure.
void NotificationService::BuildSchedulers()
{
    const auto config = [&](NotificationType type) { return _notificationConfigModel->notificationsByType.At(type); };
    // Seconds for one item to regenerate, as the two energy schedulers take it.
    const auto regenTime = [&](uint32_t itemId) {
        return static_cast<float>(_itemsModel->itemRefreshesById.At(itemId).RegenTimeInSec());
    };
    const ConstantsConfigModel& constants = *_constantModel;
    const uint32_t campaignEnergy = ItemIdHelper::CAMPAIGN_ENERGY;
    const uint32_t arenaEnergy = ItemIdHelper::ARENA_ENERGY;
    // The guild war scheduler appears twice, told apart only by its configuration: one for the end
    // of enlistment, one for the end of the war.
    _listeners = {
        New<EnergyNotificationScheduler>(config(NotificationType::PVE_ENERGY), constants, campaignEnergy,
                                         ENERGY_THRESHOLD_PERCENTAGE, regenTime(campaignEnergy)),
        New<PvpEnergyNotificationScheduler>(config(NotificationType::PVP_ENERGY), constants, arenaEnergy,
                                            ENERGY_THRESHOLD_PERCENTAGE, regenTime(arenaEnergy)),
        New<PvpEndNotificationScheduler>(config(NotificationType::SPVP_ENDING), constants),
        New<StoreNotificationScheduler>(config(NotificationType::FREE_GATCHA), constants),
        New<GuildWarNotificationScheduler>(config(NotificationType::GUILD_ENLISTMENT_ENDING), constants),
        New<GuildWarNotificationScheduler>(config(NotificationType::GUILD_WAR_ENDING), constants),
    };
}

// Every scheduler gets the same set of models. Three of them come from OnTesselReady, so that has
// to run before the first binding.
void NotificationService::BindScheduler(AbstractNotificationScheduler& scheduler)
{
    scheduler.BindModel(
        {_itemsModel, _playerProgressionModel, _playerSessionModel, _guildModel, _pvpModel, _storeModel});
}

// The one path by which commands change the mask. The model takes the new mask before the loop,
// which asks it about each scheduler's family.
void NotificationService::UpdateMask(NotificationFamily oldMask, NotificationFamily newMask)
{
    _notificationModel->notificationMask = newMask;
    for (const Ref<AbstractNotificationScheduler>& scheduler : _listeners) {
        if (_notificationModel->IsNotificationAllowed(scheduler->Config().family)) {
            // An allowed scheduler is bound again even if its family was allowed before the
            // change.
            BindScheduler(*scheduler);
            continue;
        }
        if (HasPlatformServices()) {
            // Reminders already handed to the platform would still fire after unbinding, so they
            // are cancelled first.
            scheduler->SearchAndCancelExisting();
        }
        scheduler->UnbindModel();
    }
    const auto difference = static_cast<NotificationFamily>(
        std::abs(static_cast<int16_t>(static_cast<uint16_t>(oldMask) - static_cast<uint16_t>(newMask))));
    // SetUpSchedulers reads this value back, which is how the choice lasts over a restart.
    Global<Preferences>().SetInt(PrefHelper::NOTIFICATION_MASK, static_cast<int>(newMask));
    _notificationModel->NotifyNotificationMaskChanged(oldMask, newMask, difference);
}

// The request is given no mask here, so each caller sets the model's mask before calling.
void NotificationService::SendMask()
{
    Network::Instance().Send(New<PlayerNotificationUpdateRequest>());
}

Task<> NotificationService::RefreshRegistrationEveryHour()
{
    while (_canUpdate) {
        // The wait comes first because SetUpSchedulers has just registered.
        co_await WaitSeconds(REGISTRATION_PERIOD);
        // The flag may have been cleared during the wait.
        if (!_canUpdate) {
            co_return;
        }
        // Caught inside the loop, so that one failed round does not end the later ones.
        try {
            RegisterForPush();
        } catch (const std::exception& exception) {
            LiveLogger::LogError("Failed to update meridian token", exception);
        }
    }
}

Task<> NotificationService::UpdateSchedulersEveryMinute()
{
    while (_canUpdate) {
        co_await WaitSeconds(SCHEDULERS_UPDATE_PERIOD);
        if (!_canUpdate) {
            co_return;
        }
        try {
            // A scheduler that throws ends this round for those after it in the list; the next
            // round starts from the first again.
            for (const Ref<AbstractNotificationScheduler>& scheduler : _listeners) {
                // The list also holds schedulers whose family is switched off, so each is asked
                // before it is updated.
                if (scheduler->IsInitialized()) {
                    scheduler->Update();
                }
            }
        } catch (const std::exception& exception) {
            LiveLogger::LogError("Failed to update schedulers", exception);
        }
    }
}

} // namespace Halberd
