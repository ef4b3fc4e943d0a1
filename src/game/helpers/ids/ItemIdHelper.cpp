#include "game/helpers/ids/ItemIdHelper.h"

namespace Halberd::ItemIdHelper {

const OrderedMap<ItemType, uint32_t>& ItemTypeToItemId()
{
    static const OrderedMap<ItemType, uint32_t> TABLE{
        {ItemType::PLAYER_EXPERIENCE, COMMANDER_XP},
        {ItemType::SOFT_CURRENCY, CASH},
        {ItemType::HARD_CURRENCY, GOLD},
        {ItemType::WEAPON_BLUEPRINT, BLUEPRINTS},
        {ItemType::GACHA_KEY, SILVER_PRESTIGE},
        {ItemType::ENERGY, CAMPAIGN_ENERGY},
        {ItemType::SIMULATE_CURRENCY, AUTOWIN_TOKEN},
        {ItemType::TRAINING_MATERIAL, TRAINING_TOKEN_01},
        {ItemType::GEAR_CONSUMABLE, CRAFTING_TOOLS},
        {ItemType::LOOT_TABLE, EVENT_ORB_KEY__RESEARCH},
    };
    return TABLE;
}

} // namespace Halberd::ItemIdHelper
