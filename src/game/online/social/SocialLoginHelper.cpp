/*
 * Makes one sign-in attempt, picking the route from the build's platform flags. The Play Games
 * route opens a popup; the Game Center route dispatches a command and listens on the social model
 * for the answer. Success there becomes a SocialConnectEvent, failure an end of login. With
 * neither platform, the end is announced at once.
 */
#include "game/online/social/SocialLoginHelper.h"

#include "base/types/TypeRegistry.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "framework/core/GameAccessor.h"
#include "framework/popups/PopupManager.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/connection/SocialConnectModel.h"
#include "game/data/social/SocialModel.h"
#include "game/flow/commands/SocialCommands.h"
#include "game/flow/events/PlayerEvents.h"

namespace Halberd {
namespace {

constexpr char SIGN_IN_POPUP[] = "GPGSLoginPopup";

} // namespace

SocialLoginHelper::SocialLoginHelper(Handle<SocialConnectModel> socialConnectModel, Handle<SocialModel> socialModel)
    : _socialConnectModel(socialConnectModel), _socialModel(socialModel)
{
}

void SocialLoginHelper::Login()
{
    const SharedSymbols& symbols = Global<SharedSymbols>();
    const bool hasPlayGames = symbols.IS_PLATFORM_SERVICES_ENABLED && symbols.IS_TARGETING_ANDROID;
    if (hasPlayGames || symbols.IS_GOOGLEPLAY_SIMULATION_ENABLED_IN_EDITOR) {
        // With a sign-in or an account link already there, nothing is asked and the end is
        // announced right here.
        if (IsNeeded()) {
            OpenSignInPopup();
        } else {
            _socialModel->InvokeLoginCompleted();
        }
        return;
    }
    if (symbols.IS_ON_IOS_DEVICE || symbols.IS_GAMECENTER_SIMULATION_ENABLED_IN_EDITOR) {
        if (IsNeeded()) {
            // Both listeners are bound before the command goes out, so an answer given during the
            // dispatch is still heard.
            _socialModel->loggedIn.Bind({this, &SocialLoginHelper::OnGameCenterLoggedIn});
            _socialModel->loginFailed.Bind({this, &SocialLoginHelper::OnGameCenterLoginFailed});
            GameAccessor::Dispatch(GameCenterSignInCommand());
        } else if (_socialModel->isLoggedIn) {
            // Signed in but perhaps not linked yet, so only the link is requested. If linked
            // without a sign-in, nothing is sent: ShowSocialLoginBehavior's WaitForConnect sees
            // the link and announces the end.
            DispatchConnect();
        }
        return;
    }
    _socialModel->InvokeLoginCompleted();
}

bool SocialLoginHelper::IsNeeded() const
{
    return !_socialModel->isLoggedIn && !_socialConnectModel->IsConnected();
}

void SocialLoginHelper::OnGameCenterLoggedIn()
{
    StopListening();
    DispatchConnect();
}

void SocialLoginHelper::OnGameCenterLoginFailed()
{
    StopListening();
    _socialModel->InvokeLoginCompleted();
}

// Whichever answer comes first removes both listeners, so a later sign-in does not make this
// attempt request a second link.
void SocialLoginHelper::StopListening()
{
    _socialModel->loggedIn.Unbind({this, &SocialLoginHelper::OnGameCenterLoggedIn});
    _socialModel->loginFailed.Unbind({this, &SocialLoginHelper::OnGameCenterLoginFailed});
}

void SocialLoginHelper::DispatchConnect() const
{
    DispatchTessel(this, New<SocialConnectEvent>(*_socialModel));
}

void SocialLoginHelper::OpenSignInPopup()
{
    const TypeInfo* popupType = Global<TypeRegistry>().Find(SIGN_IN_POPUP);
    if (!popupType) {
        LiveLogger::LogError(std::string("This build has no ") + SIGN_IN_POPUP + " to sign in with");
        return;
    }
    GameAccessor::Popup().Show(*popupType, [](IPopup&) {});
}

} // namespace Halberd
