/*
 * Keeps the orders by id beside a list of their ids, and empties both on Reset.
 */
#pragma once

#include "framework/data/ConfigModel.h"
#include "game/data/orders/OrderConfig.h"

namespace Halberd {

/// Every order, and the constants that they share.
class OrdersConfigModel final : public ConfigModel
{
    DECLARE_TYPE(OrdersConfigModel, ConfigModel);

public:
    // Leaves the three constants below as they are.
    void Reset() override
    {
        ordersById.Clear();
        orderIdsSortedByPlayerLevel.clear();
    }

    // By OrderConfig::id; a CRC must be translated first.
    OrderedMap<uint32_t, Ref<OrderConfig>> ordersById;
    std::vector<uint32_t> orderIdsSortedByPlayerLevel;

    float cooldownBoost = 0;
    float transitionPercentIfUsed = 0;
    float transitionCooldownReduction = 0;
};

} // namespace Halberd
