/*
 * Opens, fetches and edits player profiles. ShowProfileController compares the requested id with
 * the player's own: a match changes to the profile state, and any other id goes into a shared
 * model and opens a popup. A successful fetch marks its model READY. The player's own fetch also
 * reports to the state proxy, while the fetch for another player signals requestFailed when there
 * is nothing to show.
 */
#include "game/meta/profile/ProfileControllers.h"

#include "base/object/Global.h"
#include "base/types/TypeRegistry.h"
#include "engine/logging/LiveLogger.h"
#include "framework/popups/PopupManager.h"
#include "framework/states/StateController.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/profiles/ProfileModels.h"
#include "game/flow/events/PlayerEvents.h"
#include "game/flow/states/ApplicationStateProxyService.h"
#include "game/flow/states/HubStates.h"
#include "game/helpers/network/RouteHelper.h"

namespace Halberd {

namespace {

/// Found by name, since no rule knows a screen.
constexpr char ANOTHER_USER_PROFILE_POPUP[] = "AnotherUserPlayerProfilePopup";

} // namespace

void PlayerProfileController::CreationComplete()
{
    Super::CreationComplete();
    _profileModel = GetTesselModel<PlayerProfileModel>(this);
}

void PlayerProfileController::Execute()
{
    Super::Execute();
    PullModel(Ref<PlayerProfileModel>(_profileModel.Get()));
}

void PlayerProfileController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    // Marked READY before the state proxy is told, so the profile is in place when the waiting
    // change of state goes on.
    _profileModel->SetState(Tessel::ModelState::READY);
    if (_stateProxyService) {
        _stateProxyService->ProcessNetworkResponse();
    }
}

void PlayerProfileController::NetworkActivityFail()
{
    Super::NetworkActivityFail();
    // A failure counts as an answer too, so the waiting change is not held up. A soft error
    // cancels the change instead.
    if (_stateProxyService) {
        _stateProxyService->ProcessNetworkResponse();
    }
}

void PlayerProfileController::SoftErrorCatched(int code)
{
    // A change to the profile would otherwise wait for ever, and keep every later one out.
    Super::SoftErrorCatched(code);
    if (_stateProxyService) {
        _stateProxyService->CancelStateChange();
    }
}

void AnotherUserPlayerProfileController::CreationComplete()
{
    Super::CreationComplete();
    _profileModel = GetTesselModel<AnotherUserPlayerProfileModel>(this);
}

void AnotherUserPlayerProfileController::Execute()
{
    Super::Execute();
    // One model serves every other player in turn, so the last one's data is cleared before the
    // new id is set. In this order the clearing cannot wipe the new id.
    _profileModel->ClearData();
    _profileModel->playerId = ServedEvent<PlayerProfileEvent>().playerId;
    PullModel(Ref<AnotherUserPlayerProfileModel>(_profileModel.Get()), nullptr, /*useIdentifier=*/true);
}

void AnotherUserPlayerProfileController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    // An answer without the profile leaves nothing to show either.
    if (!_profileModel->player) {
        _profileModel->requestFailed.Execute();
        return;
    }
    // Reached only when a player is present, so READY means that there is a profile to show.
    _profileModel->SetState(Tessel::ModelState::READY);
}

void AnotherUserPlayerProfileController::NetworkActivityFail()
{
    Super::NetworkActivityFail();
    _profileModel->requestFailed.Execute();
}

void AnotherUserPlayerProfileController::SoftErrorCatched(int code)
{
    Super::SoftErrorCatched(code);
    // The same signal as for a failed request or an answer without a player, so listeners have one
    // case to handle.
    _profileModel->requestFailed.Execute();
}

void ShowProfileController::CreationComplete()
{
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _anotherUserProfileModel = GetTesselModel<AnotherUserPlayerProfileModel>(this);
    _stateProxyService = GetService<ApplicationStateProxyService>();
}

void ShowProfileController::Execute()
{
    const std::string& playerId = GetEvent<ShowProfileEvent>()->playerId;
    if (playerId != _playerProgressionModel->id) {
        LiveLogger::Log("Trying to open profile popup for id: " + playerId);
        OpenAnotherUserProfile(playerId);
        return;
    }
    const Handle<StateController> state = StateMachine().CurrentState();
    LiveLogger::Log("Trying to switch to profile from state: " + std::string(state ? state->TypeName() : "none"));
    // Closed before the change of state, so that no popup from the old screen stays over the
    // profile.
    Popup().CloseAll();
    _stateProxyService->ChangeState<PlayerProfileState>();
}

void ShowProfileController::OpenAnotherUserProfile(const std::string& playerId)
{
    // Looked up before the model is touched, so a missing popup leaves the model's playerId as it
    // was.
    const TypeInfo* popupType = Global<TypeRegistry>().Find(ANOTHER_USER_PROFILE_POPUP);
    if (!popupType) {
        LiveLogger::LogWarning("There is no popup to show the profile of " + playerId);
        return;
    }
    // The popup asks for the profile of the model's player.
    _anotherUserProfileModel->playerId = playerId;
    // Nothing is set up in the callback because the popup gets its player through the model, which
    // is why the id has to be set before this call.
    Popup().Show(*popupType, [](IPopup&) {});
}

void SelectPortraitController::Execute()
{
    Super::Execute();
    _params.Set(RouteHelper::PORTRAIT, ServedEvent<PlayerEvent>().portrait);
    PushActivity(RouteHelper::PLAYER_PORTRAIT);
}

void SelectPortraitController::NetworkActivitySuccess()
{
    Super::NetworkActivitySuccess();
    // Takes the portrait from the event that was sent, and sets it before the signal so that
    // listeners already read the new one.
    _playerProgressionModel->portrait = ServedEvent<PlayerEvent>().portrait;
    _playerProgressionModel->portraitChanged.Execute(true);
}

void SelectPortraitController::NetworkActivityFail()
{
    Super::NetworkActivityFail();
    // The model still holds the old portrait, since Execute changes nothing in it.
    _playerProgressionModel->portraitChanged.Execute(false);
}

} // namespace Halberd
