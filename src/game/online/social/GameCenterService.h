#pragma once

#include "game/data/social/SocialModel.h"
#include "game/online/social/SocialService.h"

namespace Halberd {

/// Signs in to Game Center. No platform of this build has it: away from a device the sign-in can only be played.
class GameCenterService final : public SocialService
{
    DECLARE_TYPE(GameCenterService, SocialService);

public:
    GameCenterService();

    bool IsAuthenticated() const override { return false; }
    std::string GetPlatformPlayerID() const override { return {}; }
    std::string GetPlatformPlayerName() const override { return {}; }

private:
    void Signin(const GameCenterSignInCommand& command);
    void OnLoggedIn() override;
    void OnLoginFailed() override;
};

} // namespace Halberd
