#pragma once

#include "game/controllers/NetworkAbstractLootController.h"

namespace Halberd {

/// Collects a daily or lifetime login reward. The reward leaves the list of those waiting when the request leaves, and
/// comes back to it when the server does not give it.
class ClaimDailyLoginController final : public NetworkAbstractLootController
{
    DECLARE_TYPE(ClaimDailyLoginController, NetworkAbstractLootController);

private:
    void Execute() override;
    void NetworkActivityFail() override;
    void SoftErrorCatched(int code) override;

    void PutRewardBack();
};

} // namespace Halberd
