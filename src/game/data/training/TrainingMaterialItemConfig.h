#pragma once

#include "game/data/items/ItemConfig.h"

namespace Halberd {

/// An item that training turns into a soldier's experience.
class TrainingMaterialItemConfig final : public ItemConfig
{
    DECLARE_TYPE(TrainingMaterialItemConfig, ItemConfig);

public:
    static void Describe(TypeBuilder<TrainingMaterialItemConfig>& type);

    /// The item's reference number, and its id.
    uint32_t itemId = 0;
    uint32_t itemIdCRC = 0;
    std::string itemName;

    /// The experience that one unit gives, without and with each VIP level.
    int xpValue = 0;
    int xpVip1Value = 0;
    int xpVip2Value = 0;

    /// The soft currency that it costs to use one unit.
    int scCost = 0;

    TrainingMaterialItemConfig() { type = ItemType::TRAINING_MATERIAL; }
};

} // namespace Halberd
