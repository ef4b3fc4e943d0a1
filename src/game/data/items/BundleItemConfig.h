#pragma once

#include "game/data/items/ItemConfig.h"

namespace Halberd {

/// An item that stands for several others. The three lists run in parallel.
class BundleItemConfig final : public ItemConfig
{
    DECLARE_TYPE(BundleItemConfig, ItemConfig);

public:
    BundleItemConfig() { type = ItemType::BUNDLE; }

    std::vector<uint32_t> itemIds;
    std::vector<int> quantities;
    std::vector<int> firstBonus;
};

} // namespace Halberd
