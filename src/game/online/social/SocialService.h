#pragma once

#include "framework/game/Service.h"
#include "game/flow/commands/SocialCommands.h"

namespace Halberd {

class LoadingScreenModel;
class NetworkService;
class PlayerModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class ShowSocialLoginBehavior;
class SocialConnectModel;
class SocialModel;
class SoldiersConfigModel;
class TesselStateModel;

/// Signs the player in to the platform's game service, and ties that account to the player's on the game server. The
/// platform's own service derives from it, and calls Create at the end of its constructor.
class SocialService : public Service
{
    DECLARE_TYPE(SocialService, Service);

public:
    virtual bool IsAuthenticated() const = 0;

    /// The player at the platform.
    virtual std::string GetPlatformPlayerID() const = 0;
    virtual std::string GetPlatformPlayerName() const = 0;

protected:
    SocialService();

    /// Once the platform's service is constructed, so that its overrides are the ones that run.
    void Create();

    void OnReset() override;
    virtual void OnLoggedIn() = 0;
    virtual void OnLoginFailed() = 0;
    virtual void InitializePlatform() {}

    SocialModel& Model() const { return *_socialModel; }

private:
    void OnUpdateSocialAccountCommand(const UpdateSocialAccountCommand& command);
    void WaitForTessel();
    void OnTesselReady();
    void OnNetworkConnected(bool success, int code);
    void OnTapToPlayReady();
    void PrepareForDisplay(PlayerProgressionModel& progression) const;
    static void OpenLinkAccountPopup();

    Handle<TesselStateModel> _tesselStateModel;
    Handle<PlayerModel> _playerModel;
    Handle<SoldiersConfigModel> _soldiersConfigModel;
    Handle<SocialModel> _socialModel;

    Handle<NetworkService> _networkService;
    Handle<SocialConnectModel> _socialConnectModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<LoadingScreenModel> _loadingScreenModel;

    Ref<ShowSocialLoginBehavior> _runningPrompt;
};

} // namespace Halberd
