#pragma once

#include "framework/popups/BasePopup.h"

namespace Halberd {

class AccountProfileWidget;
class PlayerModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class RemotePlayerModel;
class SocialModel;
class TutorialModel;

/// The choice between the device's profile and the one that the game server has for the platform's account, side
/// by side. The choice goes back to the server, whose answer restarts the game as the chosen player.
class LinkAccountPopup final : public BasePopup<LinkAccountPopup>
{
    DECLARE_TYPE(LinkAccountPopup, BasePopup);

public:
    static void Describe(TypeBuilder<LinkAccountPopup>& type);

private:
    void Initialize() override;
    void OnDestroy() override;
    void OnDeviceChosen();
    void OnServerChosen();

    Handle<AccountProfileWidget> _profile1;
    Handle<AccountProfileWidget> _profile2;

    Handle<PlayerModel> _playerModel;
    Handle<RemotePlayerModel> _remotePlayerModel;
    Handle<TutorialModel> _tutorialModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<SocialModel> _socialModel;
};

} // namespace Halberd
