#pragma once

#include "base/tasks/Task.h"
#include "framework/core/GameAccessor.h"

namespace Halberd {

class SocialConnectModel;
class SocialLoginHelper;
class SocialModel;

/// The sign-in prompt at tap-to-play. It announces the start of the sign-in, has the platform ask the player, and
/// announces the end once the player is connected, has cancelled or has closed the failure's popup, or a reset has
/// cancelled it. Its waits go on after the first has ended, and each announces the end when it comes.
class ShowSocialLoginBehavior final : public Object, public GameAccessor
{
    DECLARE_TYPE(ShowSocialLoginBehavior, Object);

public:
    static constexpr char GAME_INFO_BUNDLE[] = "game_info";

    ShowSocialLoginBehavior();

    /// Ends with the first wait to end.
    Task<> Run();

    void SetForceCancelStarted() { _forceCancelStarted = true; }

private:
    Task<> WaitForConnect();
    Task<> WaitForUserCancel();
    Task<> WaitForLoginFailed();
    Task<> WaitForForceCancel();
    void OnLoginFailed() { _hasLoginFailed = true; }

    Handle<SocialModel> _socialModel;
    Handle<SocialConnectModel> _socialConnectModel;
    Ref<SocialLoginHelper> _loginHelper;
    bool _forceCancelStarted = false;
    bool _hasLoginFailed = false;
};

} // namespace Halberd
