#pragma once

#include "game/controllers/NetworkAbstractCommonController.h"
#include "game/data/items/Price.h"

namespace Halberd {

/// Buys a quick refill of campaign energy with hard currency, at the price of the constants. Any other item is refused
/// without a request.
class BuyQuickItemController final : public NetworkAbstractCommonController
{
    DECLARE_TYPE(BuyQuickItemController, NetworkAbstractCommonController);

private:
    void Execute() override;
    void NetworkActivitySuccess() override;

    uint32_t _itemId = 0;
    int _gain = 0;
    Price _price;
};

} // namespace Halberd
