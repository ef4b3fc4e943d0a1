#pragma once

#include "game/controllers/NetworkAbstractCommonController.h"

namespace Halberd {

class AnotherUserPlayerProfileModel;
class PlayerProfileModel;

/// Fetches the player's own profile. The change to the profile screen waits for it.
class PlayerProfileController final : public NetworkAbstractController
{
    DECLARE_TYPE(PlayerProfileController, NetworkAbstractController);

    void CreationComplete() override;
    void Execute() override;
    void NetworkActivitySuccess() override;
    void NetworkActivityFail() override;
    void SoftErrorCatched(int code) override;

    Handle<PlayerProfileModel> _profileModel;
};

/// Fetches the public profile of another player.
class AnotherUserPlayerProfileController final : public NetworkAbstractController
{
    DECLARE_TYPE(AnotherUserPlayerProfileController, NetworkAbstractController);

    void CreationComplete() override;
    void Execute() override;
    void NetworkActivitySuccess() override;
    void NetworkActivityFail() override;
    void SoftErrorCatched(int code) override;

    Handle<AnotherUserPlayerProfileModel> _profileModel;
};

/// Shows a profile: the player's own in its screen, anyone else's in a popup.
class ShowProfileController final : public VantorComplientController
{
    DECLARE_TYPE(ShowProfileController, VantorComplientController);

    void CreationComplete() override;
    void Execute() override;

    void OpenAnotherUserProfile(const std::string& playerId);

    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<AnotherUserPlayerProfileModel> _anotherUserProfileModel;
    Handle<ApplicationStateProxyService> _stateProxyService;
};

/// Changes the player's portrait.
class SelectPortraitController final : public NetworkAbstractCommonController
{
    DECLARE_TYPE(SelectPortraitController, NetworkAbstractCommonController);

    void Execute() override;
    void NetworkActivitySuccess() override;
    void NetworkActivityFail() override;
};

} // namespace Halberd
