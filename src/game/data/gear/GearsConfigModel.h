#pragma once

#include "framework/data/ConfigModel.h"
#include "game/data/gear/GearItemConfig.h"
#include "game/data/items/ItemRecipeConfig.h"

namespace Halberd {

/// Every gear piece and ingredient, and how each is crafted.
class GearsConfigModel final : public ConfigModel
{
    DECLARE_TYPE(GearsConfigModel, ConfigModel);

public:
    /// Per gear level.
    static constexpr int GEAR_SLOT_COUNT = 4;

    OrderedMap<uint32_t, Ref<ItemConfig>> gearItemsById;
    OrderedMap<uint32_t, ItemRecipeConfig> itemRecipesById;

    void Reset() override
    {
        gearItemsById.Clear();
        itemRecipesById.Clear();
    }
};

} // namespace Halberd
