/*
 * Ties the platform's sign-in to the game session. Create sets up the platform and records whether
 * the player is signed in, then waits for Tessel. Once that is ready, the session's models are
 * fetched, a signed-in player is announced with SocialConnectEvent when the network connects, and
 * tap-to-play may start the sign-in prompt. UpdateSocialAccountCommand brings an account's
 * progression, which ends in a link, a restart or a popup for choosing the account. OnReset drops
 * the session's listeners and waits for Tessel again.
 */
#include "game/online/social/SocialService.h"

#include "base/tasks/Routine.h"
#include "base/types/TypeRegistry.h"
#include "engine/logging/LiveLogger.h"
#include "engine/logging/SharedSymbols.h"
#include "framework/popups/PopupManager.h"
#include "game/data/application/ApplicationModel.h"
#include "game/data/application/LoadingScreenModel.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/connection/SocialConnectModel.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/social/SocialModel.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/flow/commands/RestartApplicationCommand.h"
#include "game/flow/events/PlayerEvents.h"
#include "game/net/client/NetworkService.h"
#include "game/online/social/ShowSocialLoginBehavior.h"
#include "game/online/social/SocialStrategyPickHelper.h"

#include <cstdlib>

namespace Halberd {
namespace {

constexpr char LINK_ACCOUNT_POPUP[] = "LinkAccountPopup";
constexpr char DEVELOPMENT_AUTH_TOKEN[] = "halberd_developer";

/// The editor stands for a player of its own: the machine's user and domain.
std::string EditorAuthToken()
{
    const char* user = std::getenv("USER");
    const char* domain = std::getenv("USERDOMAIN");
    // getenv gives null for an unset variable, which a std::string must not be built from. With
    // USER "dev" and USERDOMAIN "LAB" the token is "dev_LAB"; with USER alone it is "dev".
    const std::string userName = user ? user : "";
    const std::string domainName = domain ? domain : "";
    if (userName.empty() && domainName.empty()) {
        return DEVELOPMENT_AUTH_TOKEN;
    }
    if (userName.empty() || domainName.empty()) {
        return userName + domainName;
    }
    return userName + "_" + domainName;
}

} // namespace

SocialService::SocialService()
    : _tesselStateModel(GetModel<TesselStateModel>()),
      _playerModel(GetModel<PlayerModel>()),
      _soldiersConfigModel(GetModel<SoldiersConfigModel>()),
      _socialModel(SocialStrategyPickHelper::GetSocialModel())
{
    BindCommand(&SocialService::OnUpdateSocialAccountCommand);
}

void SocialService::Create()
{
    if (Global<SharedSymbols>().IS_IN_EDITOR) {
        Model().authToken = EditorAuthToken();
    }
    // The platform must be set up before IsAuthenticated is asked.
    InitializePlatform();
    Model().isLoggedIn = IsAuthenticated();
    if (Model().isLoggedIn) {
        if (Global<SharedSymbols>().IS_PLATFORM_SERVICES_ENABLED) {
            // Replaces the editor's token set above when both apply. It is stored before
            // OnLoggedIn, so the subclass's handler finds the model filled in.
            Model().authToken = GetPlatformPlayerID();
        }
        OnLoggedIn();
    }
    WaitForTessel();
}

void SocialService::WaitForTessel()
{
    if (_tesselStateModel->IsTesselReady()) {
        OnTesselReady();
    } else {
        _tesselStateModel->tesselReady.Bind({this, &SocialService::OnTesselReady});
    }
}

void SocialService::OnTesselReady()
{
    // Makes this run once per wait; OnReset starts the next wait.
    _tesselStateModel->tesselReady.Unbind({this, &SocialService::OnTesselReady});
    // Fetched anew on each run, because these belong to the session and a restart replaces them.
    _networkService = GetTesselService<NetworkService>();
    _socialConnectModel = GetTesselModel<SocialConnectModel>(this);
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _loadingScreenModel = GetTesselModel<LoadingScreenModel>(this);

    if (_networkService->IsInit()) {
        // A network that is already up may have announced its connection earlier, so the handler
        // is called directly instead of waiting for the signal.
        OnNetworkConnected(/*success=*/true, 0);
    } else {
        _networkService->connected.Bind({this, &SocialService::OnNetworkConnected});
    }
    _loadingScreenModel->onTapToPlayReady.Bind({this, &SocialService::OnTapToPlayReady});
}

void SocialService::OnNetworkConnected(bool success, int)
{
    _networkService->connected.Unbind({this, &SocialService::OnNetworkConnected});
    if (!success) {
        Model().InvokeLoginFailed();
        return;
    }
    // Not signed in is no failure: there is simply no account to link yet, and no event goes out.
    if (!Model().isLoggedIn) {
        return;
    }
    DispatchTessel(this, New<SocialConnectEvent>(Model()));
}

void SocialService::OnTapToPlayReady()
{
    _loadingScreenModel->onTapToPlayReady.Unbind({this, &SocialService::OnTapToPlayReady});
    const SocialModel& model = Model();
    // All three conditions must hold. ShowSocialLoginBehavior sets the discarded mark when the
    // player turns the sign-in popup down.
    if (_playerModel->IsNameRegistrationPopupRequired() && model.IsSocialLoginPopupRequired() &&
        !model.IsDeviceSocialLinkDiscarded()) {
        // Kept in a member so that OnReset can cancel the prompt while it runs.
        _runningPrompt = New<ShowSocialLoginBehavior>();
        StartRoutine(*_runningPrompt, _runningPrompt->Run());
    }
}

void SocialService::OnUpdateSocialAccountCommand(const UpdateSocialAccountCommand& command)
{
    const Ref<PlayerProgressionModel>& progression = command.onlineProgression;
    if (!progression) {
        LiveLogger::LogError("Cannot process a null online progression.");
        Model().InvokeLoginFailed();
        return;
    }
    // Stored and prepared before the outcome is chosen, so the popup finds the progression ready
    // to show.
    _playerSessionModel->onlineProgression = progression;
    PrepareForDisplay(*progression);

    // The same id means the account already belongs to this player, so the link is complete.
    // Another id means two progressions compete: the command may ask for a restart straight away,
    // otherwise the player chooses in the popup.
    if (progression->id == _playerProgressionModel->id) {
        _socialConnectModel->SetConnected(true);
        Model().SetDeviceSocialLinkCompleted(true);
    } else if (command.needToRestartAfterAnswer) {
        Model().InvokeLoginCompleted();
        ApplicationModel::CompleteFirstSession();
        Dispatch(RestartApplicationCommand());
    } else {
        Model().SetDeviceSocialLinkCompleted(false);
        OpenLinkAccountPopup();
    }
}

/// The account-link popup shows the other account's soldiers as the player's own are shown.
void SocialService::PrepareForDisplay(PlayerProgressionModel& progression) const
{
    for (const auto& [soldierId, config] : _soldiersConfigModel->soldiersById) {
        if (config->isNpc) {
            continue;
        }
        const Ref<SoldierProgression>* held = progression.soldierIdToSoldierProgression.Find(soldierId);
        if (!held) {
            const auto soldier = New<SoldierProgression>();
            soldier->soldierId = soldierId;
            progression.soldierIdToSoldierProgression.Set(soldierId, soldier);
            continue;
        }
        SoldierProgression& soldier = **held;
        soldier.unlocked = true;
        // Works on a copy, as the config is shared and its raw stat must stay unchanged.
        Stat stat = config->rawStat;
        soldier.UpdateStat(stat, *config, {}, /*updatePower=*/true);
        progression.soldierIdToCalculatedStat.Set(soldierId, stat);
    }
}

void SocialService::OpenLinkAccountPopup()
{
    const TypeInfo* popupType = Global<TypeRegistry>().Find(LINK_ACCOUNT_POPUP);
    if (!popupType) {
        LiveLogger::LogError(std::string("This build has no ") + LINK_ACCOUNT_POPUP + " to choose the account with");
        return;
    }
    Popup().Show(*popupType, [](IPopup&) {});
}

void SocialService::OnReset()
{
    // A reset can come before OnTesselReady has fetched anything, hence the null checks. The old
    // session's listeners go first, since the next OnTesselReady overwrites these members.
    if (_loadingScreenModel) {
        _loadingScreenModel->onTapToPlayReady.Unbind({this, &SocialService::OnTapToPlayReady});
    }
    if (_runningPrompt) {
        // Lets the prompt's WaitForForceCancel end and announce the end of the login.
        _runningPrompt->SetForceCancelStarted();
    }
    if (_networkService) {
        _networkService->connected.Unbind({this, &SocialService::OnNetworkConnected});
    }
    WaitForTessel();
}

} // namespace Halberd
