#pragma once

#include "framework/data/ConfigModel.h"
#include "game/data/gacha/GachaOddsConfig.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/items/ItemRefreshConfig.h"
#include "game/data/weapons/WeaponFamilyConfig.h"

namespace Halberd {

class SoldierConfig;
class WeaponItemConfig;

/// The catalogue of everything that a player can own or spend, apart from gear.
class ItemsConfigModel final : public ConfigModel
{
    DECLARE_TYPE(ItemsConfigModel, ConfigModel);

public:
    /// Fills `itemIds` and `itemIdsByReference`, once all items are parsed. Throws for a reference that repeats.
    void IndexItems(const OrderedMap<uint32_t, Ref<ItemConfig>>& gearItemsById);

    /// Throws for an unknown id, and for an item of another kind.
    WeaponItemConfig& GetWeapon(uint32_t weaponId) const;
    const WeaponFamilyConfig& GetWeaponFamily(const WeaponItemConfig& weapon) const;

    /// The soldier's weapon of that tier, or else the first of their chain.
    uint32_t GetWeaponId(const SoldierConfig& config, int tier) const;

    void Reset() override { *this = ItemsConfigModel(); }

    OrderedMap<uint32_t, Ref<ItemConfig>> itemsById;
    OrderedMap<uint32_t, Ref<ItemConfig>> portraitItemsById;
    OrderedMap<uint32_t, ItemRefreshConfig> itemRefreshesById;

    /// These two include the gear.
    std::vector<uint32_t> itemIds;
    OrderedMap<std::string, uint32_t> itemIdsByReference;

    /// Only the items whose rows name a type, and the bundles.
    OrderedMap<ItemType, std::vector<uint32_t>> itemIdsByType;

    OrderedMap<uint32_t, GachaOddsConfig> gachaOddsById;
    std::vector<uint32_t> gachaOddsIds;
    OrderedMap<uint32_t, uint32_t> gachaOddsCategoryIdByItemId;

    OrderedMap<uint32_t, uint32_t> tokenIdsBySoldierId;
    OrderedMap<uint32_t, uint32_t> guildTokenIdsBySoldierId;
    OrderedMap<uint32_t, uint32_t> fulltokenIdsBySoldierId;

    OrderedMap<uint32_t, WeaponFamilyConfig> weaponFamiliesById;

    /// Each soldier's upgrade chain, from the weapon that they start with.
    OrderedMap<uint32_t, std::vector<uint32_t>> orderedWeaponIdsBySoldierId;

    bool isInitialized = false;
};

} // namespace Halberd
