#pragma once

#include "game/data/items/ADynamicConfig.h"
#include "game/data/items/ItemType.h"

namespace Halberd {

/// One entry of the catalogue of all that a player can own or spend.
class ItemConfig : public ADynamicConfig
{
    DECLARE_TYPE(ItemConfig, ADynamicConfig);

public:
    uint32_t id = 0;
    std::string referenceId;

    /// Text keys.
    std::string name;
    std::string description;

    ItemType type = ItemType::OTHER;
    std::string iconPath;

    /// The designers' name for the item.
    std::string excelRawName;

    void AssignToBundle(bool /*isPrimary*/) override { bundleName = "common_ui_assets"; }
};

} // namespace Halberd
