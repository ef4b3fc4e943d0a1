/*
 * Signs the player in and out of Google Play Games and records the outcome in the social model. A
 * sign-in goes to the SocialManager, which answers through OnAuthenticationResult, or is simulated
 * where platform services are off. The model's login state changes at once, while two flags put
 * off the preference write and the model's signals to AfterAuthenticationAttempt on an application
 * update. InitializePlatform has to load the configuration before a real sign-in can be made.
 */
#include "game/online/social/GooglePlayGamesService.h"

#include "engine/assets/Resources.h"
#include "engine/device/Preferences.h"
#include "engine/logging/SharedSymbols.h"
#include "framework/core/Lifecycle.h"

namespace Halberd {

GooglePlayGamesService::GooglePlayGamesService()
{
    BindCommand(&GooglePlayGamesService::Signin);
    BindCommand(&GooglePlayGamesService::Signout);
    Create();
}

void GooglePlayGamesService::InitializePlatform()
{
    _config = Resources::Load<PlayGamesConfig>(CONFIG_PATH);
    if (_config) {
        Initialize();
    }
}

void GooglePlayGamesService::Initialize()
{
    // Reached from InitializePlatform and again from every sign-in; isReady keeps it from making a
    // second manager.
    if (Model().isReady || !_config) {
        return;
    }
    _socialManager = New<SocialManager>();
    PlayGamesSocialProvider& provider = _socialManager->RegisterProvider<PlayGamesSocialProvider>();
    // Bound before the manager is initialized, so that a result arriving during that call is not
    // missed.
    _socialManager->onLoggedIn.Bind({this, &GooglePlayGamesService::OnAuthenticationResult});
    provider.SetConfiguration(*_config);
    _socialManager->Initialize<PlayGamesSocialProvider>(LogInScope::AuthToken);
    Model().isReady = true;
}

bool GooglePlayGamesService::IsAuthenticated() const
{
    PlayGamesSocialProvider* provider =
        _socialManager ? _socialManager->GetProvider<PlayGamesSocialProvider>() : nullptr;
    return provider && provider->IsAuthenticated();
}

std::string GooglePlayGamesService::GetPlatformPlayerID() const
{
    return _socialManager ? _socialManager->GetUserData<PlayGamesSocialProvider>().userId : std::string();
}

std::string GooglePlayGamesService::GetPlatformPlayerName() const
{
    return _socialManager ? _socialManager->GetUserData<PlayGamesSocialProvider>().userName : std::string();
}

void GooglePlayGamesService::Signin(const GooglePlayGamesSignInCommand&)
{
    Initialize();
    // A player who is signed in already gets no new attempt, and no signal follows.
    if (Model().isLoggedIn) {
        return;
    }
    if (Global<SharedSymbols>().IS_PLATFORM_SERVICES_ENABLED) {
        // Without its configuration there is no Play Games to ask.
        if (_socialManager) {
            _socialManager->LogIn<PlayGamesSocialProvider>();
        } else {
            OnLoginFailed();
        }
    } else if (Global<SharedSymbols>().IS_GOOGLEPLAY_FAILURE_SIMULATION_ENABLED) {
        OnLoginFailed();
    } else {
        OnLoggedIn();
    }
}

void GooglePlayGamesService::Signout(const GooglePlayGamesSignOutCommand& command)
{
    if (!Model().isLoggedIn) {
        return;
    }
    Model().isLoggedIn = false;
    // Only the preference flag is raised, so a sign-out by itself does not lead to a login-failed
    // signal.
    _shouldUpdatePlayerPrefs = true;
    WatchNextFrame();
    if (Global<SharedSymbols>().IS_PLATFORM_SERVICES_ENABLED && _socialManager) {
        _socialManager->LogOut<PlayGamesSocialProvider>();
    }
    // Runs within the command, before the update that writes the preference.
    if (command.onSignedOut) {
        command.onSignedOut();
    }
}

void GooglePlayGamesService::OnAuthenticationResult(const TypeInfo&, bool success, const PlayerData& data,
                                                    const std::string&)
{
    if (success) {
        Model().authToken = data.userId;
        Model().idToken = data.authToken;
        OnLoggedIn();
    } else {
        OnLoginFailed();
    }
}

void GooglePlayGamesService::OnLoggedIn()
{
    // Signed in already when the service was made, the token comes with the data that the check read.
    if (_socialManager) {
        Model().idToken = _socialManager->GetUserData<PlayGamesSocialProvider>().authToken;
    }
    Model().isLoggedIn = true;
    _shouldUpdatePlayerPrefs = true;
    _executeAfterAuthenticationAttempt = true;
    WatchNextFrame();
}

void GooglePlayGamesService::OnLoginFailed()
{
    Model().isLoggedIn = false;
    _shouldUpdatePlayerPrefs = true;
    _executeAfterAuthenticationAttempt = true;
    WatchNextFrame();
}

void GooglePlayGamesService::WatchNextFrame()
{
    // Removed first so that the handler is bound once, even when two attempts fall between the
    // same updates.
    Lifecycle().onUpdate.Remove({this, &GooglePlayGamesService::AfterAuthenticationAttempt});
    Lifecycle().onUpdate.Add({this, &GooglePlayGamesService::AfterAuthenticationAttempt});
}

void GooglePlayGamesService::AfterAuthenticationAttempt()
{
    if (_shouldUpdatePlayerPrefs) {
        _shouldUpdatePlayerPrefs = false;
        Preferences& preferences = Global<Preferences>();
        preferences.SetInt(Model().GetPlayerPrefsKey(), Model().isLoggedIn ? 1 : 0);
        preferences.Save();
    }
    if (_executeAfterAuthenticationAttempt) {
        // Lowered before the signal, because a listener may start another attempt at once. That
        // attempt raises the flags again, the test at the end then keeps the handler bound, and
        // the next update reports the new outcome.
        _executeAfterAuthenticationAttempt = false;
        if (Model().isLoggedIn) {
            Model().InvokeLoggedIn();
        } else {
            Model().InvokeLoginFailed();
        }
    }
    if (!_shouldUpdatePlayerPrefs && !_executeAfterAuthenticationAttempt) {
        Lifecycle().onUpdate.Remove({this, &GooglePlayGamesService::AfterAuthenticationAttempt});
    }
}

void GooglePlayGamesService::OnReset()
{
    SocialService::OnReset();
    // A reset can fall between an attempt and the update that would report it; the handler must
    // not run after that.
    Lifecycle().onUpdate.Remove({this, &GooglePlayGamesService::AfterAuthenticationAttempt});
}

} // namespace Halberd
