#pragma once

#include "game/controllers/NetworkAbstractCommonController.h"

namespace Halberd {

class SocialConnectModel;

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
