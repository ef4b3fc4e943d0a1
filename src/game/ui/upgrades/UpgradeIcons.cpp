/*
 * Finds the configuration for an item or soldier and loads the sprite that its path names. The two
 * item overloads differ just in where they look: the first searches the items alone, the second
 * goes through ItemHelper with the gears as well. Portraits are picked by index out of a sheet.
 */
#include "game/ui/upgrades/UpgradeIcons.h"

#include "engine/render/textures/Sprite.h"
#include "framework/core/GameAccessor.h"
#include "framework/core/GameParts.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/items/ItemHelper.h"
#include "game/helpers/paths/AssetBundlesHelper.h"

namespace Halberd::UpgradeIcons {

Ref<Sprite> ItemIcon(const ItemsConfigModel& items, uint32_t itemId)
{
    const Ref<ItemConfig> item = items.itemsById.GetOr(itemId, nullptr);
    return item ? AssetBundlesHelper::LoadSpriteOrFallback(item->iconPath) : nullptr;
}

Ref<Sprite> ItemIcon(const ItemsConfigModel& items, const GearsConfigModel& gears, uint32_t itemId)
{
    const Ref<ItemConfig> item = ItemHelper::GetItem(itemId, items, gears);
    return item ? AssetBundlesHelper::LoadSpriteOrFallback(item->iconPath) : nullptr;
}

Ref<Sprite> SoldierPortrait(const SoldierConfig& soldier)
{
    // One path leads to a sheet of several sprites, so the index chooses among them.
    return GameAccessor::Assets().LoadSubassetByIndex<Sprite>(soldier.portrait, PORTRAIT_SUB_SPRITE,
                                                              AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
}

} // namespace Halberd::UpgradeIcons
