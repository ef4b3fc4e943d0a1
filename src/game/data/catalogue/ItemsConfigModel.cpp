/*
 * Indexes the parsed items together with the gear, and answers weapon lookups from the maps that
 * ItemParser fills.
 */
#include "game/data/catalogue/ItemsConfigModel.h"

#include "base/containers/Lists.h"
#include "game/data/items/WeaponItemConfig.h"
#include "game/data/soldiers/SoldierConfig.h"

namespace Halberd {

void ItemsConfigModel::IndexItems(const OrderedMap<uint32_t, Ref<ItemConfig>>& gearItemsById)
{
    // Both indexes grow here and nothing is cleared first, so a second run without Reset would
    // throw at the first repeated reference.
    for (const auto* items : {&std::as_const(itemsById), &gearItemsById}) {
        for (const auto& [id, item] : *items) {
            itemIds.push_back(id);
            itemIdsByReference.Add(item->referenceId, id);
        }
    }
}

WeaponItemConfig& ItemsConfigModel::GetWeapon(uint32_t weaponId) const
{
    return CastOrThrow<WeaponItemConfig>(*itemsById.At(weaponId));
}

const WeaponFamilyConfig& ItemsConfigModel::GetWeaponFamily(const WeaponItemConfig& weapon) const
{
    return weaponFamiliesById.At(weapon.familyId);
}

uint32_t ItemsConfigModel::GetWeaponId(const SoldierConfig& config, int tier) const
{
    // Looked up before the search, so a soldier without an upgrade chain throws even if
    // idToWeapons holds the tier.
    const uint32_t firstWeaponId = At(orderedWeaponIdsBySoldierId.At(config.id), 0);
    for (const auto& [weaponId, weapon] : config.idToWeapons) {
        if (GetWeapon(weaponId).tier == tier) {
            return weaponId;
        }
    }
    return firstWeaponId;
}

} // namespace Halberd
