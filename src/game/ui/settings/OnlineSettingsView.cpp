/*
 * Runs the social part of the settings: sign-in and sign-out on Android, the achievements button
 * on iOS. Flags in SharedSymbols choose the branch, and RefreshAll rebuilds the button from them
 * and from the model's isLoggedIn. A sign-in binds two listeners, blocks the UI and dispatches its
 * command; success and failure both pass through FinalizeLogin, which undoes the first two steps.
 * Sign-out takes a shorter path, through a callback carried by its command.
 */
#include "game/ui/settings/OnlineSettingsView.h"

#include "engine/logging/SharedSymbols.h"
#include "framework/states/StateMachine.h"
#include "game/data/localization/Localization.h"
#include "game/data/localization/LocalizationModel.h"
#include "game/data/session/UIModel.h"
#include "game/data/social/SocialModel.h"
#include "game/flow/commands/SocialCommands.h"
#include "game/flow/events/PlayerEvents.h"
#include "game/flow/states/HubStates.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/online/social/GameCenterPlatform.h"
#include "game/online/social/SocialStrategyPickHelper.h"
#include "game/ui/popups/dialogs/Dialogs.h"

namespace Halberd {

void OnlineSettingsView::Describe(TypeBuilder<OnlineSettingsView>& type)
{
    type.Field("googlePlayStatus", &Self::_googlePlayStatus).Required();
    type.Field("socialText", &Self::_socialText).Required();
    type.Field("socialButton", &Self::_socialButton).Required();
    type.Field("resetAchievemntsButton", &Self::_resetAchievemntsButton).Required();
}

void OnlineSettingsView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _uiModel = GetTesselModel<UIModel>(this);
    _localizationModel = GetModel<LocalizationModel>();
    _socialModel = SocialStrategyPickHelper::GetSocialModel();
    InitializationComplete();
}

void OnlineSettingsView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    StateMachine().onStateChanged.RemoveAll(this);
    if (_localizationModel) {
        _localizationModel->localizationUpdated.UnbindAll(this);
    }
    // The two listeners are bound only while a sign-in is running, so this matters when the view
    // goes before the answer comes.
    if (_socialModel) {
        _socialModel->loggedIn.Unbind({this, &Self::OnGooglePlayLoggedIn});
        _socialModel->loginFailed.Unbind({this, &Self::FinalizeLogin});
    }
}

void OnlineSettingsView::InitializationComplete()
{
    const SharedSymbols& symbols = Global<SharedSymbols>();
    // Outside mobile targets the social button is not initialised here; the language and state
    // listeners below are bound on every target.
    if (symbols.IS_TARGETING_MOBILE) {
        RefreshSocialText();
        if (!symbols.IS_TARGETING_ANDROID) {
            _googlePlayStatus->Owner().SetActive(false);
            // The reset button is shown only if the flag is set, and it gets its callback in the
            // same case; Android does not reach this block.
            const bool offersReset = symbols.IS_RESET_ACHIEVEMENTS_BUTTON_FOR_IOS_ENABLED;
            if (offersReset) {
                _resetAchievemntsButton->InitButton();
                _resetAchievemntsButton->SetState(ButtonStateEnum::NORMAL,
                                                  {.callback = {this, &Self::OnResetAchievementsClicked}});
                _resetAchievemntsButton->ChangeState(ButtonStateEnum::NORMAL);
            }
            _resetAchievemntsButton->Owner().SetActive(offersReset);
        }
        _socialButton->InitButton();
        _socialText->Owner().SetActive(true);
        RefreshAll();
    }
    _localizationModel->localizationUpdated.Bind({this, &Self::OnLocalizationUpdated});
    StateMachine().onStateChanged.Add({this, &Self::ApplicationStateChangedHandler});
    CheckRefreshAll(StateMachine().CurrentState().Get());
}

void OnlineSettingsView::RefreshSocialText()
{
    // Every target but Android gets the iOS text.
    const LocalizationKey text = Global<SharedSymbols>().IS_TARGETING_ANDROID ? "GOOGLE_PLAY_CONNECT_TEXT"_key
                                                                              : "IOS_ACHIEVEMENTS_PROGRESSION_DESC"_key;
    _socialText->SetText(text.ToUpper());
}

void OnlineSettingsView::RefreshAll()
{
    const SharedSymbols& symbols = Global<SharedSymbols>();
    if (symbols.IS_TARGETING_ANDROID) {
        RefreshAndroidButton();
    } else if (symbols.IS_TARGETING_IOS) {
        RefreshIosButton();
    }
}

/// Without the platform's services, and unless they are played, the sign-in cannot be offered.
void OnlineSettingsView::RefreshAndroidButton()
{
    const SharedSymbols& symbols = Global<SharedSymbols>();
    const bool isLoggedIn = _socialModel->isLoggedIn;
    ButtonStateEnum state = ButtonStateEnum::NORMAL;
    std::string status;
    // Either flag is enough: with the services off and the simulation on, the sign-in stays
    // available. When both are off, the status stays empty even for a signed-in player.
    if (!symbols.IS_PLATFORM_SERVICES_ENABLED && !symbols.IS_GOOGLEPLAY_SIMULATION_ENABLED_IN_EDITOR) {
        state = ButtonStateEnum::DISABLED;
    } else if (isLoggedIn) {
        status = "SIGNED"_key.ToUpper();
    }

    _socialButton->Owner().SetActive(true);
    // Cleared first, so that the state keeps one callback however often it is refreshed.
    _socialButton->ClearState(state);
    _socialButton->SetState(state,
                            {
                                .callback = {this, &Self::OnGooglePlayButtonClicked},
                                .title = isLoggedIn ? "SIGNOUT"_key.GetReadable() : "SIGNIN"_key.GetReadable(true),
                            });
    _socialButton->ChangeState(state);

    // An empty status hides the label, so text from an earlier signed-in refresh is not left on
    // screen.
    _googlePlayStatus->Owner().SetActive(!status.empty());
    if (!status.empty()) {
        _googlePlayStatus->SetText(status);
    }
}

void OnlineSettingsView::RefreshIosButton()
{
    const SharedSymbols& symbols = Global<SharedSymbols>();
    const bool canShowAchievements = symbols.IS_ON_IOS_DEVICE || symbols.IS_GAMECENTER_SIMULATION_ENABLED_IN_EDITOR;
    // Two conditions must hold: a device or the simulation, and a signed-in player. On a device
    // without a sign-in the button is disabled.
    const ButtonStateEnum state =
        canShowAchievements && _socialModel->isLoggedIn ? ButtonStateEnum::NORMAL : ButtonStateEnum::DISABLED;

    _socialButton->Owner().SetActive(true);
    // RefreshAll comes back here on each change of language and entry into the settings, so the
    // old callback is dropped before the new one is set.
    _socialButton->ClearState(state);
    _socialButton->SetState(state, {
                                       .callback = {this, &Self::OnGameCenterButtonClicked},
                                       .title = "IOS_ACHIEVEMENTS_PROGRESSION_BUTTON"_key.GetReadable(true),
                                   });
    _socialButton->ChangeState(state);
}

void OnlineSettingsView::CheckRefreshAll(const StateController* state)
{
    if (state && state->Is<SettingsState>()) {
        RefreshAll();
    }
}

void OnlineSettingsView::ApplicationStateChangedHandler(StateController*, StateController& to)
{
    CheckRefreshAll(&to);
}

void OnlineSettingsView::OnLocalizationUpdated(const CultureInfoEx&)
{
    RefreshSocialText();
    // The button's title is set together with its state, so a new language needs the full refresh.
    RefreshAll();
}

/// The UI stays blocked until the sign-in has ended one way or the other.
void OnlineSettingsView::OnGooglePlayButtonClicked(int)
{
    // Drops a click that arrives while the UI is blocked, so a running sign-in is not started
    // twice.
    if (_uiModel->ShouldBlockAllUI()) {
        return;
    }
    if (_socialModel->isLoggedIn) {
        Dispatch(GooglePlayGamesSignOutCommand{.onSignedOut = {this, &Self::OnGooglePlayLogout}});
        return;
    }
    // Listeners and block come before the command, because an answer given during Dispatch would
    // otherwise be missed, or would come before the block it has to lift.
    _socialModel->loggedIn.Bind({this, &Self::OnGooglePlayLoggedIn});
    _socialModel->loginFailed.Bind({this, &Self::FinalizeLogin});
    _uiModel->BlockUI(BlockAllUIReason::Default);
    Dispatch(GooglePlayGamesSignInCommand());
}

/// An empty choice tells the server's answer not to restart the game.
void OnlineSettingsView::OnGooglePlayLoggedIn()
{
    // Unbinds, unblocks and refreshes first, so handlers of the event find the sign-in finished.
    FinalizeLogin();
    Dispatch(New<SocialConnectEvent>(*_socialModel));
}

/// Both listeners go, so that a sign-in made elsewhere later does not reach the settings.
void OnlineSettingsView::FinalizeLogin()
{
    _socialModel->loggedIn.Unbind({this, &Self::OnGooglePlayLoggedIn});
    _socialModel->loginFailed.Unbind({this, &Self::FinalizeLogin});
    // Must name the same reason that was given to BlockUI when the sign-in began.
    _uiModel->TryRemoveBlockUI(BlockAllUIReason::Default);
    RefreshAll();
}

void OnlineSettingsView::OnGooglePlayLogout()
{
    // The button is rebuilt before the popup opens. The popup gets no callback, so the disconnect
    // event below does not depend on the player's answer.
    RefreshAll();
    YesPopup::Open({{
        .title = "GOOGLE_PLAY_AUTHENTICATION_POPUP_TITLE"_key.GetReadable(),
        .description = "GOOGLE_PLAY_DISCONNECT_TEXT"_key.GetReadable(),
        .confirmButtonTitle = "CONTINUE_BUTTON"_key.GetReadable(),
    }});
    Dispatch(New<SocialDisconnectEvent>(_socialModel->DispatchKey()));
}

void OnlineSettingsView::OnGameCenterButtonClicked(int)
{
    // The sign-in is not tested here: RefreshIosButton puts the button in its normal state only
    // for a signed-in player.
    Global<GameCenterPlatform>().ShowAchievements();
}

/// What comes back is of no use to the settings.
void OnlineSettingsView::OnResetAchievementsClicked(int)
{
    Global<GameCenterPlatform>().ResetAchievements([](bool) {});
}

} // namespace Halberd
