#pragma once

#include "game/controllers/NetworkAbstractCommonController.h"

namespace Halberd {

class OrdersConfigModel;
class CampaignsConfigModel;

/// Buys the next rank of an order with order currency, which unlocks its tactic in every loadout.
class UnlockOrderRankController final : public NetworkAbstractCommonController
{
    DECLARE_TYPE(UnlockOrderRankController, NetworkAbstractCommonController);

private:
    void CreationComplete() override;
    void Reset() override {}
    void Execute() override;
    void NetworkActivitySuccess() override;

    Handle<OrdersConfigModel> _ordersModel;
    Handle<CampaignsConfigModel> _campaignsModel;
};

} // namespace Halberd
