/*
 * Declares the meeting point of the game's network failures: handlers with different inputs (a
 * response, a bundle name with an error text, or nothing) lead into a small set of shared popup
 * and state helpers. The recorded state begins as CONNECTION_OK and is passed to SetNetworkState
 * together with an action string. Simulated errors enter through handlers of their own, which take
 * an enum value instead of a response.
 */
#pragma once

#include "engine/ui/text/TextReadings.h"
#include "game/data/connection/NetworkConnectionErrorEnum.h"
#include "game/data/connection/NetworkErrorModel.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Halberd {

class ApplicationStateProxyService;
class LoadingServerPopup;
class NetworkService;
class SimulateConnectionErrorModel;
class UIModel;
class VantorErrorNetworkHandler;
struct ResponseInfo;

/// Turns each failure of the game server's client and of the network router into a popup, and records the state of
/// the network for the other screens. After a failure that the game cannot recover from, the popup's button restarts
/// the application.
class NetworkConnectionErrorView final : public VantorComplientView
{
    DECLARE_TYPE(NetworkConnectionErrorView, VantorComplientView);

public:
    NetworkConnectionErrorView();
    ~NetworkConnectionErrorView() override;

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    void Unbind();
    void SetNetworkState(NetworkConnectionErrorEnum state, const std::string& action);
    void Restart();
    // Takes localization keys for the title and the button but an already readable description, so
    // a caller has to resolve or format the description before the call.
    void ShowRestartPopup(const std::string& titleKey, const ReadableText& description, const std::string& buttonKey);
    // Takes the same three texts as ShowRestartPopup, plus the address that belongs to the button.
    void ShowLinkPopup(const std::string& titleKey, const ReadableText& description, const std::string& buttonKey,
                       const std::string& url);
    void HideInGameLoading();

    void OnNetworkError(const ResponseInfo& info);
    void OnConnectionLost(const ResponseInfo& info);
    void OnRequestDenied(const ResponseInfo& info);
    void OnLowConnection(const ResponseInfo& info);
    void OnConnectionBack(const ResponseInfo& info);
    // Unlike OnConnectionBack, this has no ResponseInfo to read.
    void OnRouterConnectionBack();
    void OnServerInMaintenance(const ResponseInfo& info);
    void OnCustomNetworkErrors(const ResponseInfo& info);
    void OnCustomSoftException(const ResponseInfo& info);
    void OnBundleDownloadError(const std::string& bundleName, const std::string& error);
    void OnBundleDownloadCancelled();
    void OnLowDiscSpace();
    void ShowBanPopup(const ResponseInfo& info);

    // Takes the same enum that RestartApplicationView puts into its SimulateConnectionErrorEvent.
    void OnSimulateConnectionError(NetworkConnectionErrorEnum kind);
    void OnSimulateCustomException(CustomSoftErrorEnum code);

    NetworkConnectionErrorEnum _state = NetworkConnectionErrorEnum::CONNECTION_OK;
    Handle<NetworkService> _networkService;
    Handle<UIModel> _uiModel;
    Handle<ApplicationStateProxyService> _stateProxyService;
    Handle<NetworkErrorModel> _networkErrorModel;
    Handle<SimulateConnectionErrorModel> _simulateConnectionErrorModel;
    Handle<LoadingServerPopup> _currentConnectionLowPopup;
    // The reference is const, so it is set during construction and cannot be pointed at another
    // handler afterwards.
    const Ref<VantorErrorNetworkHandler> _vantorNetErrorHandler;
};

} // namespace Halberd
