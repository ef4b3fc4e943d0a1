/*
 * Reports when a play session starts and when it stops. Several triggers lead to StartSend, which
 * runs SendStart as a routine; that waits for the advertising identifier and then gathers the
 * attributes from models, preferences and device. The stop is sent at once from the session's stop
 * signal, together with a flag that an earlier purchase may have set. Both trackers clear their
 * handles in Dispose, and the start tracker first stops its routines.
 */
#include "game/tracking/events/SessionTrackers.h"

#include "base/object/Global.h"
#include "base/tasks/Routine.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/Preferences.h"
#include "framework/core/Lifecycle.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/IAPModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/tracking/CustomPopulationsModel.h"
#include "game/data/tracking/PopulationsModel.h"
#include "game/helpers/device/FileHelper.h"
#include "game/helpers/device/PrefHelper.h"
#include "game/helpers/device/ProcessMemory.h"
#include "game/helpers/text/StringExtension.h"
#include "game/net/client/NetworkService.h"

namespace Halberd {
namespace {

// Told in place of a player name, a server id and a quality setting that are not there, so that
// these members are present in each start event.
constexpr char NO_NETWORK[] = "NoNetwork";
constexpr char NO_SERVER_ID[] = "NoServerId";
constexpr int NO_QUALITY_LEVEL = -1;

// Shared by the start and stop events, so both write progress alike: level 12 gives "12", and no
// progression model gives empty text.
std::string PlayerProgressOf(const PlayerProgressionModel* progression)
{
    return progression ? std::to_string(progression->playerLevel) : std::string();
}

/// "AppClosed" gives "app_closed".
std::string StopCauseName(GameStopCause cause)
{
    // ToUnderscore separates the words; the loop below takes care of the lower case.
    std::string name = StringExtension::ToUnderscore(EnumName(cause));
    for (char& letter : name) {
        // std::tolower is undefined for negative values other than EOF, and a plain char may be
        // negative, hence the step through unsigned char.
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    return name;
}

} // namespace

GameStartCustomTracker::GameStartCustomTracker()
    : _lifetimeModel(GetModel<LifetimeModel>()),
      _populationsModel(GetMowdel<PopulationsModel>()),
      _customPopulationsModel(GetModel<CustomPopulationsModel>()),
      _playerProgressionModel(GetMowdel<PlayerProgressionModel>()),
      _playerModel(GetModel<PlayerModel>()),
      _applicationModel(GetMowdel<ApplicationModel>())
{
    // The three triggers are independent of each other, so one launch can send more than one start
    // event.
    _lifetimeModel->sessionStarted.Bind({this, &Self::OnSessionStarted});
    _populationsModel->stateChanged.Bind({this, &Self::OnPopulationsStateChanged});
    Lifecycle().onResume.Add({this, &Self::StartSend});
}

void GameStartCustomTracker::Dispose()
{
    // Routines go first: a SendStart that still waits for the identifier would otherwise resume on
    // a disposed tracker.
    StopRoutinesOf(*this);
    if (_lifetimeModel) {
        _lifetimeModel->sessionStarted.Unbind({this, &Self::OnSessionStarted});
    }
    if (_populationsModel) {
        _populationsModel->stateChanged.Unbind({this, &Self::OnPopulationsStateChanged});
    }
    // The lifecycle is not held through a handle, so this removal needs no test.
    Lifecycle().onResume.Remove({this, &Self::StartSend});
    _lifetimeModel = nullptr;
    _populationsModel = nullptr;
    _customPopulationsModel = nullptr;
    _playerProgressionModel = nullptr;
    _playerModel = nullptr;
    _applicationModel = nullptr;
}

void GameStartCustomTracker::OnPopulationsStateChanged(Tessel::ModelState state)
{
    // The other states of the model are passed over.
    if (state == Tessel::ModelState::READY) {
        StartSend();
    }
}

void GameStartCustomTracker::StartSend()
{
    // Two starts close together each send their own event.
    StartRoutine(*this, SendStart());
}

Task<> GameStartCustomTracker::SendStart()
{
    // The routine may be suspended here, so all that follows is read at sending time and the
    // handles are tested after the wait. Without an application model there is no wait and the
    // identifier is empty. Keep any wait ahead of SetAttributes: one between it and Send would let
    // another start replace the attributes.
    const std::string advertisingId = _applicationModel ? co_await _applicationModel->GetAdvertisingIdAsync() : "";
    const Preferences& preferences = Global<Preferences>();
    const Engine::Application& application = Global<Engine::Application>();
    const GameServerEndpoint* server = FindGlobal<GameServerEndpoint>();
    // A missing endpoint and an empty address are both told as a JSON null, not as empty text.
    const bool hasEnvironment = server && !server->environmentUrl.empty();
    SetAttributes(Json::Members{
        {"populations", _populationsModel ? _populationsModel->GetFormattedPopulations() : std::string()},
        {"playerProgress", GetPlayerProgress()},
        {"playerUniqueName", GetPlayerUniqueName()},
        {"environmentUrl", hasEnvironment ? Json(server->environmentUrl) : Json(nullptr)},
        {"gameAccountID", preferences.GetString(PrefHelper::GUID)},
        {"acq_marketing_id", advertisingId},
        {"gameserverid", GetServerId()},
        {"wifi", application.IsOnLocalAreaNetwork()},
        {"phone_ram", Global<Engine::DeviceInfo>().memoryMegabytes},
        {"phone_ram_used",
         FileHelper::ConvertBytesToUnit(ProcessMemory::HeapBytes(), FileHelper::FileSizeUnit::MEGABYTES)},
        {"custom_populations",
         _customPopulationsModel ? _customPopulationsModel->ToText() : std::string(CustomPopulationsModel::TEMPLATE)},
        {"game_quality_setting", preferences.GetInt(PrefHelper::QUALITY_SETTINGS_TARGET_LEVEL, NO_QUALITY_LEVEL)},
    });
    Send();
}

std::string GameStartCustomTracker::GetPlayerProgress() const
{
    return PlayerProgressOf(_playerProgressionModel.Get());
}

std::string GameStartCustomTracker::GetPlayerUniqueName() const
{
    return _playerModel ? _playerModel->PlayerUniqueName() : NO_NETWORK;
}

std::string GameStartCustomTracker::GetServerId() const
{
    // The handle is tested before the id is read; an id that is still empty counts as having none.
    if (!_playerProgressionModel || _playerProgressionModel->id.empty()) {
        return NO_SERVER_ID;
    }
    return _playerProgressionModel->id;
}

GameStopTracker::GameStopTracker()
    : _lifetimeModel(GetModel<LifetimeModel>()), _playerProgressionModel(GetMowdel<PlayerProgressionModel>())
{
    _lifetimeModel->sessionStop.Bind({this, &Self::OnSessionStop});
    // With the store's purchases disabled, _iapModel stays empty, no purchase signal reaches the
    // tracker and Dispose skips the unbinding.
    if (StoreModel::IS_STORE_IAP_ENABLED) {
        _iapModel = GetModel<IAPModel>();
        _iapModel->PlayerIAPSucceeded.Bind({this, &Self::OnPlayerIAPSucceeded});
    }
}

void GameStopTracker::Dispose()
{
    if (_lifetimeModel) {
        _lifetimeModel->sessionStop.Unbind({this, &Self::OnSessionStop});
    }
    if (_iapModel) {
        _iapModel->PlayerIAPSucceeded.Unbind({this, &Self::OnPlayerIAPSucceeded});
    }
    _iapModel = nullptr;
    _lifetimeModel = nullptr;
    _playerProgressionModel = nullptr;
}

void GameStopTracker::OnSessionStop(GameStopCause cause)
{
    // Cause AppClosed at level 12 after a purchase gives "app_closed", "12" and a paying flag of
    // 1.
    SetAttributes(Json::Members{
        {"stopCause", StopCauseName(cause)},
        {"playerProgress", PlayerProgressOf(_playerProgressionModel.Get())},
        {"totalPlaytime", _lifetimeModel->totalRecordedPlaytime},
        {"sessionPlaytime", _lifetimeModel->ElapsedSecondsSinceSessionStart()},
        {"isPayingSession", isPayingSession ? 1 : 0},
    });
    Send();
}

} // namespace Halberd
