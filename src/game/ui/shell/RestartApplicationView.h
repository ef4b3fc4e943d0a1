#pragma once

#include "game/data/connection/NetworkConnectionErrorEnum.h"
#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Dropdown;
} // namespace Engine

namespace Halberd {

class HB_BaseButton;

/// A debug panel: restarts the application, shows a network error of a chosen kind as though it had happened, or the
/// failure of the platform's sign-in.
class RestartApplicationView final : public VantorComplientView
{
    DECLARE_TYPE(RestartApplicationView, VantorComplientView);

public:
    static void Describe(TypeBuilder<RestartApplicationView>& type);

    NetworkConnectionErrorEnum ErrorKind() const { return _errorKind; }

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    /// An index outside the list leaves the kind as it was.
    void OnErrorKindChanged(int index);
    void OnRestartButtonClick(int);
    void OnSimulateNetworkError(int);
    void OnSimulateGPGSFail(int);

    Handle<HB_BaseButton> _restartButton;
    Handle<HB_BaseButton> _triggerNetworkErrorButton;
    Handle<HB_BaseButton> _GPGSLoginFailedButton;
    Handle<Dropdown> _networkErrorKind;

    std::vector<NetworkConnectionErrorEnum> _availableErrorKinds;
    NetworkConnectionErrorEnum _errorKind = NetworkConnectionErrorEnum::NETWORK_ERROR;
};

} // namespace Halberd
