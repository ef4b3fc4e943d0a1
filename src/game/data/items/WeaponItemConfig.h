#pragma once

#include "game/data/Unset.h"
#include "game/data/items/ItemConfig.h"

namespace Halberd {

/// A weapon as an item: what it looks like, and what it takes to unlock.
class WeaponItemConfig final : public ItemConfig
{
    DECLARE_TYPE(WeaponItemConfig, ItemConfig);

public:
    uint32_t familyId = 0;
    int tier = UNSET_INT;
    std::string smallIconPath;
    std::string modelName;

    /// The weapon that this one upgrades; 0 for the first of its chain.
    uint32_t previousWeaponId = 0;
    OrderedMap<uint32_t, int> materialCostByMaterialId;

    WeaponItemConfig() { type = ItemType::WEAPON; }

    void AssignToBundle(bool isPrimary) override
    {
        bundleName = isPrimary ? "primary_weapon_assets" : "weapon_ui_assets";
    }
};

} // namespace Halberd
