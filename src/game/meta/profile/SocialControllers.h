#pragma once

#include "game/controllers/NetworkAbstractCommonController.h"

namespace Halberd {

class SocialConnectModel;

/// Ties the player to the account of a platform's game service. When the server knows another progression for that
/// account, the player's choice between the two is sent in a second connection, after which the game restarts.
class SocialConnectController final : public NetworkAbstractCommonController
{
    DECLARE_TYPE(SocialConnectController, NetworkAbstractCommonController);

    void CreationComplete() override;
    void Execute() override;
    void NetworkActivitySuccess() override;

    // A link that fails in any way ends the sign-in as failed, so that nothing waits for it for ever.
    void NetworkActivityFail() override;
    void SoftErrorCatched(int code) override;

    Handle<SocialConnectModel> _socialConnectModel;
};

/// Unties the player from the account of a platform's game service.
class SocialDisconnectController final : public NetworkAbstractCommonController
{
    DECLARE_TYPE(SocialDisconnectController, NetworkAbstractCommonController);

    void CreationComplete() override;
    void Execute() override;
    void NetworkActivitySuccess() override;

    Handle<SocialConnectModel> _socialConnectModel;
};

} // namespace Halberd
