/*
 * Fills two profile widgets, one from the local models and one from the remote player's data, and
 * turns the tapped one into a SocialConnectEvent. The event carries the social model picked at
 * start and a short string that tells which side was chosen. Both handlers close the popup before
 * sending.
 */
#include "game/ui/social/LinkAccountPopup.h"

#include "game/data/bridge/TesselBridge.h"
#include "game/data/player/PlayerModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/social/SocialModel.h"
#include "game/data/tutorial/TutorialModel.h"
#include "game/flow/events/PlayerEvents.h"
#include "game/online/social/SocialStrategyPickHelper.h"
#include "game/ui/profile/AccountProfileWidget.h"

namespace Halberd {
namespace {

// These strings are the choice itself as sent in the event, so they are data for its receiver and
// not display text.
constexpr char MINE[] = "mine";
constexpr char THEIRS[] = "their";

} // namespace

void LinkAccountPopup::Describe(TypeBuilder<LinkAccountPopup>& type)
{
    type.Field("profile1", &Self::_profile1).Required();
    type.Field("profile2", &Self::_profile2).Required();
}

void LinkAccountPopup::Initialize()
{
    Super::Initialize();
    _playerModel = GetModel<PlayerModel>();
    _remotePlayerModel = GetModel<RemotePlayerModel>();
    _tutorialModel = GetModel<TutorialModel>();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _socialModel = SocialStrategyPickHelper::GetSocialModel();

    _profile1->profileSelected().Bind({this, &Self::OnDeviceChosen});
    _profile2->profileSelected().Bind({this, &Self::OnServerChosen});
    _profile1->Init();
    _profile2->Init();
    // The progressions are dereferenced here, the online one through the session model, so both
    // must be present before this popup is initialized.
    _profile1->SetProfile(_playerModel->username, *_playerProgressionModel, "LOCAL_ACCOUNT");
    _profile2->SetProfile(_remotePlayerModel->username, *_playerSessionModel->onlineProgression, "REMOTE_ACCOUNT");
}

/// Closed first, so that a second tap cannot send the choice again.
void LinkAccountPopup::OnDeviceChosen()
{
    Close();
    DispatchTessel(this, New<SocialConnectEvent>(*_socialModel, MINE));
}

void LinkAccountPopup::OnServerChosen()
{
    Close();
    // Only the server's profile needs this: the forced tutorial is marked complete, and listeners
    // told, before the choice is sent. Keeping the device's profile leaves the tutorial as it is.
    _tutorialModel->SetForcedTutorialComplete(/*notifyListeners=*/true, /*isPremature=*/true);
    DispatchTessel(this, New<SocialConnectEvent>(*_socialModel, THEIRS));
}

void LinkAccountPopup::OnDestroy()
{
    // A widget may be destroyed before the popup, so each is checked before unbinding.
    if (_profile1) {
        _profile1->profileSelected().Unbind({this, &Self::OnDeviceChosen});
    }
    if (_profile2) {
        _profile2->profileSelected().Unbind({this, &Self::OnServerChosen});
    }
    Super::OnDestroy();
}

} // namespace Halberd
