#pragma once

#include "game/controllers/NetworkAbstractCommonController.h"

namespace Halberd {

/// Takes the server's count of one item, through the stock's own additions and removals so that its signals are raised.
class GetInventoryInfoController final : public NetworkAbstractCommonController
{
    DECLARE_TYPE(GetInventoryInfoController, NetworkAbstractCommonController);

private:
    void Execute() override;
    void NetworkActivitySuccess() override;
};

} // namespace Halberd
