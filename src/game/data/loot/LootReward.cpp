/*
 * Tells first-time bonus rows apart and picks the tile style.
 */
#include "game/data/loot/LootReward.h"

#include "game/data/items/ItemTileConfig.h"
#include "game/helpers/sheets/ItemSheets.h"

namespace Halberd {

bool LootReward::IsFirstDrop() const
{
    return special == LootTableHelper::FIRST_DROP;
}

int LootReward::GetComputedTileMask(int mask) const
{
    // Only a merged entry with a bonus can get IS_FIRST_CLEAR.
    return mask == 0 && firstDropQuantity != 0 ? ItemTileStyleEnum::IS_FIRST_CLEAR : ItemTileStyleEnum::NAKED;
}

} // namespace Halberd
