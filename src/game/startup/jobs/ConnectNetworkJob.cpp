/*
 * Connects to the game server, logs in and holds the start-up until that is done. The preparation
 * binds a fresh protocol and points the connection model at the live models. The coroutine then
 * subscribes to the network service, starts the connection and waits, while the answers arrive in
 * handlers. The two sides meet in the connection model: a successful answer sets its completed
 * flag, and this ends the wait.
 */
#include "game/startup/jobs/ConnectNetworkJob.h"

#include "base/tasks/Waits.h"
#include "base/text/Guid.h"
#include "base/text/Strings.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "engine/logging/LiveLogger.h"
#include "framework/states/StateController.h"
#include "framework/states/StateMachine.h"
#include "game/app/setup/AvailableOn.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/application/SceneModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/bundles/AssetBundleModel.h"
#include "game/data/connection/ConnectionModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/find-item/FindItemPvpModel.h"
#include "game/data/motd/MOTDModel.h"
#include "game/data/objectives/ObjectiveEventsModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/store/StoreModel.h"
#include "game/data/time/DateModel.h"
#include "game/data/tracking/PopulationsModel.h"
#include "game/data/tracking/SegmentationModel.h"
#include "game/flow/states/StartupStates.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "game/net/client/NetworkService.h"
#include "game/net/protocol/TesselNetworkProtocol.h"
#include "game/net/protocol/TesselRequests.h"
#include "game/net/protocol/VantorObjectSynchronizer.h"
#include "game/net/router/Network.h"
#include "game/startup/jobs/InitEnvironmentSwitcherJob.h"
#include "game/startup/jobs/SceneJobs.h"

namespace Halberd {

namespace {

// Preferences key of the device's id. With another key GetGuid would find nothing and create a new
// id on devices that already have one.
constexpr char GUID_KEY[] = "GUID";
constexpr char CHEAT_ENVIRONMENT_URL_KEY[] = "Cheats.environmentUrl";

// Returns the stored id and creates it first if there is none. An empty stored string counts as
// none. The first launch writes a new id, and later launches read the same one back.
std::string GetGuid()
{
    Preferences& preferences = Global<Preferences>();
    if (preferences.GetString(GUID_KEY).empty()) {
        preferences.SetString(GUID_KEY, Guid::NewGuid().ToDigits());

        // It is all that ties this device to the account that the login creates.
        preferences.Save();
    }
    return preferences.GetString(GUID_KEY);
}

} // namespace

void ConnectNetworkJob::Describe(TypeBuilder<ConnectNetworkJob>& type)
{
    type.Mark(DependsOn::Of<InitEnvironmentSwitcherJob, LoadCommonScenesJob>());
    type.Mark(AvailableOnAttribute{.targetMode = ~ModeMask::Sandbox});
}

// Both values are read once, at construction, so a later change in the preferences does not reach
// this job.
ConnectNetworkJob::ConnectNetworkJob()
    : _guid(GetGuid()), _cheatEnvUrl(Global<Preferences>().GetString(CHEAT_ENVIRONMENT_URL_KEY))
{
}

ConnectNetworkJob::~ConnectNetworkJob() = default;

void ConnectNetworkJob::PrepareData()
{
    StateMachine().ChangeState<NetworkConnectionState>();

    _objectSynchronizer = New<VantorObjectSynchronizer>();
    // Unbinding first keeps the protocol of an earlier connection from staying bound beside the
    // new one. The new protocol shares its synchronizer with the service, which gets it from Run.
    Network::Instance().UnbindProtocol<TesselNetworkProtocol>();
    Network::Instance().BindProtocol(New<TesselNetworkProtocol>(_objectSynchronizer));

    _networkService = GetTesselService<NetworkService>();
    _connectionModel = GetTesselModel<ConnectionModel>(this);
    // Writes through _connectionModel, so it has to follow the assignment above.
    PointConnectionModelAtLiveModels();
}

// The connection model gets plain pointers to the live models and not copies, so what is written
// through them lands in the models that the rest of the game reads. FinalizeData relies on the
// populations pointer set here.
void ConnectNetworkJob::PointConnectionModelAtLiveModels()
{
    ConnectionModel& connection = *_connectionModel;
    connection.player = GetTesselModel<PlayerProgressionModel>(this).Get();
    connection.assetBundle = GetModel<AssetBundleModel>().Get();
    connection.events = GetTesselModel<EventModel>(this).Get();
    connection.date = GetTesselModel<DateModel>(this).Get();
    connection.store = GetTesselModel<StoreModel>(this).Get();
    connection.motd = GetTesselModel<MOTDModel>(this).Get();
    connection.populations = GetTesselModel<PopulationsModel>(this).Get();
    connection.findItemPvp = GetTesselModel<FindItemPvpModel>(this).Get();
    connection.objectiveEvents = GetTesselModel<ObjectiveEventsModel>(this).Get();
    connection.segmentations = GetModel<SegmentationModel>().Get();
}

Task<> ConnectNetworkJob::Run()
{
    // Both handlers are bound before Init is called, so no answer can come before there is someone
    // to hear it.
    _networkService->connected.Bind({this, &Self::NetworkServiceInitializedHandler});
    _networkService->connectionLost.Bind({this, &Self::OnConnectionLost});

    // Connection errors are shown in a popup.
    const Handle<SceneModel> scenes = GetModel<SceneModel>();
    co_await WaitUntil([&] { return scenes->HasScene(SceneHelper::POP_UPS_SCENE_NAME); }, "the popup scene");

    const GameServerEndpoint endpoint{ApplicationModel::ServerUrl(), ApplicationModel::Platform()};
    const bool isVerbose = Global<Application>().isDevelopmentBuild;
    // Raised before Init, so listeners learn that the login has begun before its result can
    // arrive.
    _connectionModel->loginStarted.Execute();
    _networkService->Init(_connectionModel.Get(), _guid, endpoint, isVerbose, _objectSynchronizer);

    // A soft restart takes the context away some frames before it stops the jobs.
    co_await WaitUntil([this] { return _connectionModel && _connectionModel->IsConnectionCompleted(); }, "the login");
}

void ConnectNetworkJob::FinalizeData()
{
    PopulationsModel& populations = *_connectionModel->populations;
    // Only populations that the login has not made READY are initialised here, so a finished model
    // is not initialised again.
    if (populations.State() != Tessel::ModelState::READY) {
        populations.Initialized();
    }
}

// With a blank override address the result passes straight on. With an address set, the endpoint
// is redirected and a login activity is sent, and the answer to that activity decides how the
// connection ended.
void ConnectNetworkJob::NetworkServiceInitializedHandler(bool success, int code)
{
    if (Strings::IsBlank(_cheatEnvUrl)) {
        NetworkServiceInitializedHandlerContinued(success, code);
        return;
    }

    // This is the global endpoint, not the local one that Run passed to Init, so the change is
    // seen by code that reads the global afterwards.
    GameServerEndpoint& endpoint = Global<GameServerEndpoint>();
    endpoint.environmentUrl = _cheatEnvUrl;
    const Activity login{
        .name = Activity::LOGIN,
        .parameters = {{"guid", _guid}, {"target", EnumName(endpoint.platform)}},
        .model = _connectionModel.Get(),
    };
    // The answer goes to the continuation and not back to this handler, which would send the login
    // again because _cheatEnvUrl is still set.
    const NetworkCallback onAnswered{this, &Self::NetworkServiceInitializedHandlerContinued};
    Network::Instance().Send(New<TesselPushActivityRequest>(login, onAnswered));
}

void ConnectNetworkJob::NetworkServiceInitializedHandlerContinued(bool success, int)
{
    // A failed result changes nothing: the handlers stay bound, the flag stays unset, and Run
    // keeps waiting for a later success.
    if (!success) {
        return;
    }
    // The handlers are removed before the flag lets Run go on, so signals after the login no
    // longer reach this job. Unbind is given the same object and method as Bind.
    _networkService->connected.Unbind({this, &Self::NetworkServiceInitializedHandler});
    _networkService->connectionLost.Unbind({this, &Self::OnConnectionLost});
    _connectionModel->SetConnectionCompleted(true);
}

void ConnectNetworkJob::OnConnectionLost(const ResponseInfo&)
{
    LiveLogger::LogWarning("[NetworkInitController] OnConnectionLost");
    // Only this handler goes, so further losses are not logged here. The connected handler stays
    // bound, and a later connection can still end the wait in Run.
    _networkService->connectionLost.Unbind({this, &Self::OnConnectionLost});
}

} // namespace Halberd
