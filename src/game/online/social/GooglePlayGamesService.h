#pragma once

#include "game/data/social/SocialModel.h"
#include "game/online/social/SocialManager.h"
#include "game/online/social/SocialService.h"

namespace Halberd {

/// Signs in to Play Games through the social manager. Its answers may come at any time: they take effect, in the
/// preferences and as the model's events, in the next frame.
class GooglePlayGamesService final : public SocialService
{
    DECLARE_TYPE(GooglePlayGamesService, SocialService);

public:
    static constexpr char CONFIG_PATH[] = "GooglePlayGames/PlayGamesConfig";

    GooglePlayGamesService();

    bool IsAuthenticated() const override;
    std::string GetPlatformPlayerID() const override;
    std::string GetPlatformPlayerName() const override;

    /// Once; nothing while the model is ready.
    void Initialize();

private:
    void Signin(const GooglePlayGamesSignInCommand& command);
    void Signout(const GooglePlayGamesSignOutCommand& command);
    void InitializePlatform() override;
    void OnLoggedIn() override;
    void OnLoginFailed() override;
    void OnReset() override;
    void OnAuthenticationResult(const TypeInfo& provider, bool success, const PlayerData& data,
                                const std::string& error);
    void AfterAuthenticationAttempt();
    void WatchNextFrame();

    Ref<SocialManager> _socialManager;
    Ref<PlayGamesConfig> _config;
    bool _shouldUpdatePlayerPrefs = false;
    bool _executeAfterAuthenticationAttempt = false;
};

} // namespace Halberd
