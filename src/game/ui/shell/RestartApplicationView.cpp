/*
 * Wires three buttons and a dropdown when the view is ready, and turns each click into a command,
 * an event or a popup. The dropdown only picks a kind: its index is looked up in
 * _availableErrorKinds and the result is kept in _errorKind. The simulate button later sends
 * whatever kind is stored at that moment.
 */
#include "game/ui/shell/RestartApplicationView.h"

#include "base/containers/Lists.h"
#include "engine/ui/controls/Dropdown.h"
#include "game/data/localization/Localization.h"
#include "game/flow/commands/RestartApplicationCommand.h"
#include "game/flow/events/ApplicationEvents.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"
#include "game/ui/popups/dialogs/Dialogs.h"

namespace Halberd {

void RestartApplicationView::Describe(TypeBuilder<RestartApplicationView>& type)
{
    // These are required because OnCustomTesselReady dereferences all four without a check.
    type.Field("restartButton", &Self::_restartButton).Required();
    type.Field("triggerNetworkErrorButton", &Self::_triggerNetworkErrorButton).Required();
    type.Field("GPGSLoginFailedButton", &Self::_GPGSLoginFailedButton).Required();
    type.Field("networkErrorKind", &Self::_networkErrorKind).Required();
}

void RestartApplicationView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    using enum NetworkConnectionErrorEnum;
    // The order here is the order of the dropdown's options, so index 3 means LOW_CONNECTION. The
    // first entry equals the initial _errorKind, so a click before any choice sends the kind that
    // heads the list.
    _availableErrorKinds = {NETWORK_ERROR, CONNECTION_LOST,       CONNECTION_DESYNC, LOW_CONNECTION,
                            MAINTENANCE,   BUNDLE_DOWNLOAD_ERROR, UPDATE_REQUIRE};

    const auto initButton = [](HB_BaseButton& button, const ButtonCallback& callback) {
        button.InitButton();
        button.SetState(ButtonStateEnum::NORMAL, {.callback = callback});
    };
    initButton(*_restartButton, {this, &Self::OnRestartButtonClick});
    initButton(*_triggerNetworkErrorButton, {this, &Self::OnSimulateNetworkError});
    initButton(*_GPGSLoginFailedButton, {this, &Self::OnSimulateGPGSFail});

    for (const NetworkConnectionErrorEnum kind : _availableErrorKinds) {
        _networkErrorKind->AddOption(std::string(EnumName(kind)));
    }
    // Bound after the options are added, so filling the list cannot call the handler.
    _networkErrorKind->valueChanged.Add({this, &Self::OnErrorKindChanged});
}

void RestartApplicationView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    // The button may already be gone when the view is destroyed, hence the check.
    if (_restartButton) {
        _restartButton->ClearStates();
    }
}

void RestartApplicationView::OnErrorKindChanged(int index)
{
    // With seven kinds, indices 0 to 6 are accepted; -1 or 7 keeps the previous choice.
    if (index >= 0 && index < Count(_availableErrorKinds)) {
        _errorKind = _availableErrorKinds[index];
    }
}

void RestartApplicationView::OnRestartButtonClick(int)
{
    GameAccessor::Dispatch(RestartApplicationCommand());
}

void RestartApplicationView::OnSimulateNetworkError(int)
{
    Dispatch(New<SimulateConnectionErrorEvent>(SimulateConnectionErrorEvent::SIMULATE_CONNECTION_ERROR, _errorKind));
}

void RestartApplicationView::OnSimulateGPGSFail(int)
{
    // Only shows the dialog, with the same texts that GPGSLoginPopup uses after a real failure; no
    // sign-in is started and no model changes.
    YesPopupContext context;
    context.title = Localization::GetReadable("GOOGLE_PLAY_AUTHENTICATION_FAILED_POPUP_TITLE", /*toUpper=*/true);
    context.description =
        Localization::GetReadable("GOOGLE_PLAY_AUTHENTICATION_FAILED_POPUP_DESCRIPTION", /*toUpper=*/true);
    context.confirmButtonTitle = Localization::GetReadable("CONTINUE_BUTTON", /*toUpper=*/true);
    YesPopup::Open(std::move(context));
}

} // namespace Halberd
