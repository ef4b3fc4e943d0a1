/*
 * Turns failures of the network client, the router and bundle downloads into popups, and reports
 * most of them as network state events. OnCustomTesselReady binds the sources, with router errors
 * passing through a handler object that forwards them to the same methods the client signals use.
 * A typical handler records the state, hides the in-game loading and opens a popup. Some popups
 * restart the application when closed, while others lead to a web page. Simulated errors call the
 * real handlers directly, so they follow the same paths. Unbind undoes the bindings, both on
 * destruction and before a restart.
 */
#include "game/ui/shell/NetworkConnectionErrorView.h"

#include "base/log/Console.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"
#include "base/time/DateTime.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "game/data/application/DeploymentSettings.h"
#include "game/data/connection/SimulateConnectionErrorModel.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/session/UIModel.h"
#include "game/flow/commands/RestartApplicationCommand.h"
#include "game/flow/events/ApplicationEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/helpers/network/CustomNetworkErrorCodeHelper.h"
#include "game/net/answers/VantorErrorNetworkHandler.h"
#include "game/net/client/NetworkService.h"
#include "game/net/router/Network.h"
#include "game/ui/popups/dialogs/Dialogs.h"
#include "game/ui/system/errors/SystemPopups.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

using enum NetworkConnectionErrorEnum;

ReadableText Upper(std::string_view key)
{
    return Localization::GetReadable(key, /*toUpper=*/true);
}

/// The server's reason and the end of a ban, as far as the answer gives them.
struct Ban
{
    // These texts are the fallback that stays in place for whatever the answer does not supply.
    std::string reason = Upper("UNKNOWN_BAN_ERROR");
    std::string endTime = Upper("UNKNOWN_BAN_TIME");
};

// Fills the reason first and the end time second, inside one try block, so a failure keeps what
// was already read. With a valid reason but an unparsable date, the popup shows the real reason
// next to the UNKNOWN_BAN_TIME text. A failure is logged and never leaves this function as a
// std::exception, so the player still gets a popup.
Ban ReadBan(const ResponseInfo& info)
{
    Ban ban;
    try {
        ban.reason = Upper(info.responseDataInfo.At("banishmentReason").AsText());
        const DateTime until = DateTime::Parse(info.responseDataInfo.At("banishedUntil").AsText());
        // The localization model may be absent, in which case the date is written with the default
        // culture.
        const LocalizationModel* localization = LocalizationModel::Find();
        const CultureInfoEx& culture = localization ? localization->Culture() : CultureHelper::DEFAULT;
        ban.endTime = until.Format(CultureHelper::ShortDateTimePattern(culture));
    } catch (const std::exception&) {
        LiveLogger::LogWarning(fmt::format("Error {} does not contains any banishment informations.",
                                           EnumName(CustomSoftErrorEnum::PLAYER_BANNED)));
    }
    return ban;
}

// Sets only the code and the result. Everything else, including the action that handlers pass on
// and the ban data, keeps its default.
ResponseInfo SimulatedFailure(int code, ResponseResult result)
{
    return {.codeError = code, .result = result};
}

} // namespace

// The handler is created here because both the binding code and Unbind use its pointer without a
// null check.
NetworkConnectionErrorView::NetworkConnectionErrorView() : _vantorNetErrorHandler(New<VantorErrorNetworkHandler>()) {}

NetworkConnectionErrorView::~NetworkConnectionErrorView() = default;

void NetworkConnectionErrorView::OnCustomTesselReady()
{
    _networkService = GetTesselService<NetworkService>();
    _uiModel = GetTesselModel<UIModel>(&Owner());
    _stateProxyService = GetTesselService<ApplicationStateProxyService>();
    _networkErrorModel = GetModel<NetworkErrorModel>();

    const SharedSymbols& symbols = Global<SharedSymbols>();
    // Where restart is not enabled, this model handle is never fetched, which is why Unbind tests
    // it before use.
    if (symbols.IS_RESTART_ENABLED) {
        _simulateConnectionErrorModel = GetTesselModel<SimulateConnectionErrorModel>(&Owner());
        _simulateConnectionErrorModel->onSimulateNetworkError.Bind({this, &Self::OnSimulateConnectionError});
    }
    if (symbols.IS_IN_EDITOR) {
        _networkErrorModel->onSimulateNetworkConnectionError.Bind({this, &Self::OnSimulateConnectionError});
        _networkErrorModel->onSimulateSoftError.Bind({this, &Self::OnSimulateCustomException});
        _networkErrorModel->onAskForRestart.Bind({this, &Self::Restart});
    }

    NetworkService& client = *_networkService;
    client.networkError.Bind({this, &Self::OnNetworkError});
    client.connectionLost.Bind({this, &Self::OnConnectionLost});
    client.lowConnection.Bind({this, &Self::OnLowConnection});
    client.connectionBack.Bind({this, &Self::OnConnectionBack});
    client.pullDenied.Bind({this, &Self::OnRequestDenied});
    client.activityDenied.Bind({this, &Self::OnRequestDenied});
    client.customError.Bind({this, &Self::OnCustomNetworkErrors});
    client.maintenance.Bind({this, &Self::OnServerInMaintenance});
    client.softException.Bind({this, &Self::OnCustomSoftException});

    // The targets are set before the handler is bound to the router, so the first router error
    // already finds them.
    VantorErrorNetworkHandler& handler = *_vantorNetErrorHandler;
    handler.maintenance = {this, &Self::OnServerInMaintenance};
    handler.accessDenied = {this, &Self::OnRequestDenied};
    handler.connectionLost = {this, &Self::OnConnectionLost};
    handler.connectionLow = {this, &Self::OnLowConnection};
    handler.customError = {this, &Self::OnCustomNetworkErrors};
    handler.networkError = {this, &Self::OnNetworkError};
    handler.bundleDownloadCancelled = {this, &Self::OnBundleDownloadCancelled};
    handler.bundleDownloadError = {this, &Self::OnBundleDownloadError};
    handler.lowDiscSpace = {this, &Self::OnLowDiscSpace};
    Vantor::Network::Instance().onError.Bind({_vantorNetErrorHandler.Get(), &VantorErrorNetworkHandler::Handle});
    Vantor::Network::Instance().onConnectionBack.Bind({this, &Self::OnRouterConnectionBack});
}

void NetworkConnectionErrorView::OnCustomDestroy()
{
    Unbind();
}

// Runs from Restart and again from OnCustomDestroy, so it must cope with being called twice and
// with handles that were never filled. A signal newly bound in OnCustomTesselReady has to be
// released here too, or it could still call a destroyed view.
void NetworkConnectionErrorView::Unbind()
{
    if (_networkService) {
        NetworkService& client = *_networkService;
        // The braced list needs all its pointers to have one type, so a signal with another
        // signature must be released separately.
        for (auto* signal : {&client.networkError, &client.connectionLost, &client.lowConnection,
                             &client.connectionBack, &client.pullDenied, &client.activityDenied, &client.customError,
                             &client.maintenance, &client.softException}) {
            signal->UnbindAll(this);
        }
    }
    if (_networkErrorModel) {
        _networkErrorModel->onSimulateNetworkConnectionError.UnbindAll(this);
        _networkErrorModel->onSimulateSoftError.UnbindAll(this);
        _networkErrorModel->onAskForRestart.UnbindAll(this);
    }
    if (_simulateConnectionErrorModel) {
        _simulateConnectionErrorModel->onSimulateNetworkError.UnbindAll(this);
    }
    // This binding belongs to the handler object, not to the view, so it has to be removed with
    // the same object and method pair it was added with.
    Vantor::Network::Instance().onError.Unbind({_vantorNetErrorHandler.Get(), &VantorErrorNetworkHandler::Handle});
    Vantor::Network::Instance().onConnectionBack.Unbind({this, &Self::OnRouterConnectionBack});
}

// Stores the state before announcing it, because OnCustomSoftException later sends the stored
// value again.
void NetworkConnectionErrorView::SetNetworkState(NetworkConnectionErrorEnum state, const std::string& action)
{
    _state = state;
    Dispatch(New<NetworkStateEvent>(NetworkStateEvent::CHANGE_STATE, state, action));
}

// Unbinding comes first so that errors raised while the application restarts no longer open popups
// from this view. The state is then reset to CONNECTION_OK and the restart command goes out last.
// Afterwards the view stays deaf until OnCustomTesselReady binds it again.
void NetworkConnectionErrorView::Restart()
{
    Unbind();
    SetNetworkState(CONNECTION_OK, "");
    GameAccessor::Dispatch(RestartApplicationCommand());
}

// The restart hangs on the popup being closed, whatever its button says. A RETRY button after a
// failed download therefore restarts the whole application and does not repeat just that download.
void NetworkConnectionErrorView::ShowRestartPopup(const std::string& titleKey, const ReadableText& description,
                                                  const std::string& buttonKey)
{
    const Handle<YesPopup> popup = YesPopup::Open({{
        .title = Upper(titleKey),
        .description = description,
        .confirmButtonTitle = Upper(buttonKey),
    }});
    popup->closed.Add({this, [this](IPopup&) { Restart(); }});
}

// Nothing is attached to the closing of this popup, so unlike ShowRestartPopup it does not restart
// the application.
void NetworkConnectionErrorView::ShowLinkPopup(const std::string& titleKey, const ReadableText& description,
                                               const std::string& buttonKey, const std::string& url)
{
    ExternalURLPopup::Open(
        {{.title = Upper(titleKey), .description = description, .confirmButtonTitle = Upper(buttonKey)}, url});
}

void NetworkConnectionErrorView::HideInGameLoading()
{
    if (_uiModel) {
        _uiModel->SetInGameLoadingDisplayed(false);
    }
}

void NetworkConnectionErrorView::OnNetworkError(const ResponseInfo& info)
{
    SetNetworkState(NETWORK_ERROR, info.action);
    HideInGameLoading();
    ShowRestartPopup("TITLE_NETWORK_ERROR", "", "TITLE_CONNECTION_LOST");
}

void NetworkConnectionErrorView::OnConnectionLost(const ResponseInfo& info)
{
    SetNetworkState(CONNECTION_LOST, info.action);
    HideInGameLoading();
    ShowRestartPopup("TITLE_CONNECTION_LOST", Upper("CONNECTION_LOST"), "RESTART");
}

void NetworkConnectionErrorView::OnRequestDenied(const ResponseInfo& info)
{
    SetNetworkState(CONNECTION_DESYNC, info.action);
    HideInGameLoading();
    ShowRestartPopup("TITLE_DESYNC", Upper("DESYNC_ERROR"), "RESTART");
}

void NetworkConnectionErrorView::OnLowConnection(const ResponseInfo& info)
{
    SetNetworkState(LOW_CONNECTION, info.action);
    // Closes the earlier popup first, so two low connection signals in a row leave one waiting
    // popup and not a stack of them.
    if (_currentConnectionLowPopup) {
        _currentConnectionLowPopup->Close();
    }
    _currentConnectionLowPopup = LoadingServerPopup::Open(Upper("TITLE_LOW_CONNECTION"));
}

// The client's signal carries a response and the router's does not. The response is dropped here
// so that both end in one method.
void NetworkConnectionErrorView::OnConnectionBack(const ResponseInfo&)
{
    OnRouterConnectionBack();
}

void NetworkConnectionErrorView::OnRouterConnectionBack()
{
    HideInGameLoading();
    if (_currentConnectionLowPopup) {
        _currentConnectionLowPopup->Close();
    }
}

void NetworkConnectionErrorView::OnServerInMaintenance(const ResponseInfo& info)
{
    SetNetworkState(MAINTENANCE, info.action);
    HideInGameLoading();
    ShowLinkPopup("MAINTENANCE_TITLE_UNGOING", Upper("MAINTENANCE_TEMPORARY"), "MAINTENANCE_DISCORD_BUTTON",
                  Global<DeploymentSettings>().communityUrl);
}

// Picks one of three link popups by error code. Update codes are tested first and are the only
// ones here that change the network state; a wrong timestamp or an unknown code leaves the state
// as it was.
void NetworkConnectionErrorView::OnCustomNetworkErrors(const ResponseInfo& info)
{
    HideInGameLoading();
    const DeploymentSettings& pages = Global<DeploymentSettings>();
    if (CustomNetworkErrorCodeHelper::IsUpdateRequired(info.codeError)) {
        SetNetworkState(UPDATE_REQUIRE, info.action);
        // The installation's own store, which is the iOS one in iOS builds.
        ShowLinkPopup("FORCED_UPDATE_TITLE", Upper("UPDATE_REQUIRED_LT2"), "UPDATE_STORE_BUTTON",
                      pages.appStorePageUrl);
        return;
    }
    if (info.codeError == CustomNetworkErrorCodeHelper::WRONG_TIMESTAMP) {
        ShowLinkPopup("TITLE_TIMESTAMP_ERROR", Upper("TIMESTAMP_ERROR"), "MAINTENANCE_DISCORD_BUTTON",
                      pages.communityUrl);
        return;
    }
    ShowLinkPopup("UNKNOWN_ERROR_TITLE", Upper("DESYNC_ERROR"), "MAINTENANCE_DISCORD_BUTTON", pages.communityUrl);
}

// Codes without a popup of their own return at once, with no change to the loading display and no
// event.
void NetworkConnectionErrorView::OnCustomSoftException(const ResponseInfo& info)
{
    if (!NetworkErrorModel::HasCustomErrorPopup(info.codeError)) {
        return;
    }
    if (info.codeError == static_cast<int>(CustomSoftErrorEnum::PLAYER_BANNED)) {
        ShowBanPopup(info);
    } else {
        YesPopup::Open({{
            .title = Upper("UNKNOWN_ERROR_TITLE"),
            .description = Upper("FLOATING_GENERIC_FORBIDDEN"),
            .confirmButtonTitle = Upper("CONTINUE_BUTTON"),
        }});
    }
    HideInGameLoading();
    // A soft error does not alter the connection, so the current state is sent again with the new
    // action. If the last state was LOW_CONNECTION, listeners receive LOW_CONNECTION once more.
    Dispatch(New<NetworkStateEvent>(NetworkStateEvent::CHANGE_STATE, _state, info.action));
}

void NetworkConnectionErrorView::ShowBanPopup(const ResponseInfo& info)
{
    const Ban ban = ReadBan(info);
    // The text is fetched without upper-casing because the placeholders are matched by exact
    // spelling. Upper-casing first would turn {:BanReason} into {:BANREASON}, and the replacement
    // would miss it. The finished text is upper-cased when the popup is opened.
    std::string text = Localization::Get("DESCRIPTION_BAN_ERROR");
    text = Strings::Replace(text, "{:BanReason}", ban.reason);
    text = Strings::Replace(text, "{:BanEndTime}", ban.endTime);
    ShowLinkPopup("TITLE_BAN_ERROR", Unicode::ToUpper(text), "EULA", Global<DeploymentSettings>().termsOfUseUrl);
    _stateProxyService->CancelStateChange();
}

// Downloads have no response to take an action from, so an empty one is sent. The bundle and its
// error go on a second line of the description: the simulated case ends in [test_bundle_name -
// test_text_error].
void NetworkConnectionErrorView::OnBundleDownloadError(const std::string& bundleName, const std::string& error)
{
    SetNetworkState(BUNDLE_DOWNLOAD_ERROR, "");
    HideInGameLoading();
    ShowRestartPopup("TITLE_BUNDLE_DOWNLOAD_ERROR",
                     fmt::format("{}\n[{} - {}]", Upper("CONNECTION_LOST"), bundleName, error), "RETRY");
}

// A cancelled download is only logged; state, popups and loading display stay untouched.
void NetworkConnectionErrorView::OnBundleDownloadCancelled()
{
    LiveLogger::Log("OnBundleDownloadCancelled");
}

// Does not touch the network state, yet closing the popup still restarts the application.
void NetworkConnectionErrorView::OnLowDiscSpace()
{
    HideInGameLoading();
    ShowRestartPopup("LOW_DISC_SPACE_ERROR", "", "RETRY");
}

// Shares one failure with code -1 among the kinds whose handlers do not look at the code.
// CONNECTION_OK, like other kinds without a case, does nothing.
void NetworkConnectionErrorView::OnSimulateConnectionError(NetworkConnectionErrorEnum kind)
{
    const ResponseInfo failure = SimulatedFailure(-1, ResponseResult::NETWORK_ERROR);
    switch (kind) {
    case NETWORK_ERROR:
        OnNetworkError(failure);
        break;
    case LOW_CONNECTION:
        OnLowConnection(failure);
        break;
    case CONNECTION_LOST:
        OnConnectionLost(failure);
        break;
    case CONNECTION_DESYNC:
        OnRequestDenied(failure);
        break;
    case UPDATE_REQUIRE:
        // OnCustomNetworkErrors chooses its popup by code, so this case needs a failure with an
        // update code in place of the shared -1.
        OnCustomNetworkErrors(
            SimulatedFailure(CustomNetworkErrorCodeHelper::UPDATE_FOR_PACTH, ResponseResult::NETWORK_ERROR));
        break;
    case MAINTENANCE:
        OnServerInMaintenance(failure);
        break;
    case BUNDLE_DOWNLOAD_ERROR:
        OnBundleDownloadError("test_bundle_name", "test_text_error");
        break;
    default:
        break;
    }
}

// The enum is cast to int just as OnCustomSoftException does for its comparison, so PLAYER_BANNED
// can reach the ban popup. The HasCustomErrorPopup test still applies to simulated codes.
void NetworkConnectionErrorView::OnSimulateCustomException(CustomSoftErrorEnum code)
{
    OnCustomSoftException(SimulatedFailure(static_cast<int>(code), ResponseResult::SOFT_EXCEPTION));
}

} // namespace Halberd
