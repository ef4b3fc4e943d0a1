/*
 * Runs the sign-in dialog from the question to the start of the account link. Confirming locks
 * both buttons, shows the loading overlay and dispatches the sign-in command, and the model's
 * loggedIn or loginFailed signal then decides how the popup ends. On success, a separate step
 * object takes over waiting for the server before the popup closes. Whichever way the popup goes,
 * OnDestroy hides the overlay and drops the sign-in handlers.
 */
#include "game/ui/social/GPGSLoginPopup.h"

#include "engine/device/Preferences.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/connection/SocialConnectModel.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/data/session/UIModel.h"
#include "game/data/social/SocialModel.h"
#include "game/flow/commands/SocialCommands.h"
#include "game/flow/events/PlayerEvents.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/popups/dialogs/Dialogs.h"

namespace Halberd {
namespace {

// The flag is stored on the device under this key, so changing the key would make existing
// installs forget that the popup was shown.
constexpr char POPUP_DISPLAYED_KEY[] = "RA1_QMVR_GPGS_POPUP_DISPLAYED";

/// Stays past the popup, which is gone by the time the game server confirms the link: it lifts the block of the
/// sign-in then, once. A link that fails lets it go too.
class ConnectionReadyStep final : public Object
{
    DECLARE_TYPE(ConnectionReadyStep, Object);

public:
    static void Start(Handle<SocialConnectModel> socialConnectModel, Handle<SocialModel> socialModel,
                      Handle<UIModel> uiModel)
    {
        const auto step = New<ConnectionReadyStep>();
        step->_socialConnectModel = socialConnectModel;
        step->_socialModel = socialModel;
        step->_uiModel = uiModel;
        // The step refers to itself, since nothing else owns it once Start returns and its local
        // reference goes.
        step->_self = step;
        socialConnectModel->connectionReady.Bind({step.Get(), &ConnectionReadyStep::OnConnectionReady});
        socialModel->loginFailed.Bind({step.Get(), &ConnectionReadyStep::Stop});
    }

private:
    void OnConnectionReady()
    {
        // The step outlives the popup that made it, so each model is checked before use in case it
        // went away in the meantime.
        if (_uiModel) {
            _uiModel->TryRemoveBlockUI(BlockAllUIReason::Default);
        }
        Stop();
    }

    void Stop()
    {
        // Clearing _self below may drop the last other reference, which would destroy the object
        // inside its own method. This local reference holds it until Stop returns.
        const Ref<ConnectionReadyStep> keepAlive = this;
        if (_socialConnectModel) {
            _socialConnectModel->connectionReady.Unbind({this, &ConnectionReadyStep::OnConnectionReady});
        }
        if (_socialModel) {
            _socialModel->loginFailed.Unbind({this, &ConnectionReadyStep::Stop});
        }
        _self = nullptr;
    }

    Handle<SocialConnectModel> _socialConnectModel;
    Handle<SocialModel> _socialModel;
    Handle<UIModel> _uiModel;

    /// Keeps itself alive until the link is ready or has failed.
    Ref<ConnectionReadyStep> _self;
};

} // namespace

void GPGSLoginPopup::Describe(TypeBuilder<GPGSLoginPopup>& type)
{
    type.Field("confirmButton", &Self::_confirmButton).Required();
    type.Field("cancelButton", &Self::_cancelButton).Required();
    type.Field("title", &Self::_title).Required();
    type.Field("description", &Self::_description).Required();
}

void GPGSLoginPopup::Initialize()
{
    Super::Initialize();
    _uiModel = GetTesselModel<UIModel>(this);
    _socialConnectModel = GetTesselModel<SocialConnectModel>(this);
    _googlePlayGamesModel = GetModel<GooglePlayGamesModel>();

    _confirmButton->InitButton();
    _cancelButton->InitButton();
    // Both states in which the buttons can be pressed get the same callback, so the clicks work
    // whichever of them a button is in.
    for (const ButtonStateEnum state : {ButtonStateEnum::CALL_TO_ACTION, ButtonStateEnum::NORMAL}) {
        _confirmButton->SetState(state, {.callback = {this, &Self::OnConfirmClicked}});
        _cancelButton->SetState(state, {.callback = {this, &Self::OnCancelClicked}});
    }
    // The locked state has no callback, so taps during the sign-in cannot start a second one or
    // cancel it.
    _confirmButton->SetState(ButtonStateEnum::LOCK, {});
    _cancelButton->SetState(ButtonStateEnum::LOCK, {});

    _title->SetText("GOOGLE_PLAY_AUTHENTICATION_POPUP_TITLE"_key.GetReadable(true));
    _description->SetText("GOOGLE_PLAY_AUTHENTICATION_POPUP_DESCRIPTION"_key.GetReadable(true));
    _confirmButton->RefreshTitle("YES"_key.GetReadable(true));
    _cancelButton->RefreshTitle("NO"_key.GetReadable(true));

    // Written while the popup is being set up, not when it is answered, so declining it or
    // quitting the game still counts as shown. Save follows at once rather than leaving the value
    // for a later write.
    Preferences& preferences = Global<Preferences>();
    preferences.SetInt(POPUP_DISPLAYED_KEY, 1);
    preferences.Save();
}

void GPGSLoginPopup::OnConfirmClicked(int)
{
    confirmed.Execute();
    _confirmButton->ChangeState(ButtonStateEnum::LOCK);
    _cancelButton->ChangeState(ButtonStateEnum::LOCK);
    // There is no matching call in the outcome handlers; OnDestroy takes the overlay down for
    // both.
    _uiModel->SetInGameLoadingDisplayed(true);
    // Bound before the command is dispatched, so an answer that arrives during the dispatch is not
    // missed.
    _googlePlayGamesModel->loggedIn.Bind({this, &Self::OnSignedIn});
    _googlePlayGamesModel->loginFailed.Bind({this, &Self::OnSignInFailed});
    Dispatch(GooglePlayGamesSignInCommand());
}

void GPGSLoginPopup::OnCancelClicked(int)
{
    canceled.Execute();
    Close();
}

void GPGSLoginPopup::OnSignedIn()
{
    // The popup's part ends here. Unbinding first means that a loginFailed raised while linking
    // reaches ConnectionReadyStep and does not also open this popup's failure dialog.
    UnbindSignIn();
    // Started before the link event is sent, so its handlers are in place even if the answer comes
    // during the dispatch.
    ConnectionReadyStep::Start(_socialConnectModel, _googlePlayGamesModel.Get(), _uiModel);
    DispatchTessel(this, New<SocialConnectEvent>(*_googlePlayGamesModel));
    Close();
}

void GPGSLoginPopup::OnSignInFailed()
{
    UnbindSignIn();
    YesPopup::Open({{
        .title = "GOOGLE_PLAY_AUTHENTICATION_FAILED_POPUP_TITLE"_key.GetReadable(true),
        .description = "GOOGLE_PLAY_AUTHENTICATION_FAILED_POPUP_DESCRIPTION"_key.GetReadable(true),
        .confirmButtonTitle = "CONTINUE_BUTTON"_key.GetReadable(true),
    }});
    Close();
}

void GPGSLoginPopup::UnbindSignIn()
{
    // Runs after either outcome and again from OnDestroy, which covers a popup that is destroyed
    // while the sign-in is still pending.
    if (_googlePlayGamesModel) {
        _googlePlayGamesModel->loggedIn.Unbind({this, &Self::OnSignedIn});
        _googlePlayGamesModel->loginFailed.Unbind({this, &Self::OnSignInFailed});
    }
}

void GPGSLoginPopup::OnDestroy()
{
    if (_uiModel) {
        _uiModel->SetInGameLoadingDisplayed(false);
    }
    UnbindSignIn();
    Super::OnDestroy();
}

} // namespace Halberd
