/*
 * Holds fixed lookup tables that relate item ids, item types and training levels, and tells which
 * items can be refilled. Each table is built on the first call of its function and then shared by
 * reference. Two kinds of id occur here, those of items and those of item types, and both are
 * plain uint32_t, so the compiler does not notice a mix-up.
 */
#include "game/helpers/ids/ItemIdHelper.h"

#include "base/containers/Lists.h"

namespace Halberd::ItemIdHelper {

const OrderedMap<uint32_t, int>& TrainingMaterialIdsToLevel()
{
    // Levels count from zero, so TRAINING_TOKEN_01 has 0 and TRAINING_TOKEN_06 has 5. They equal
    // the positions in TRAINING_MATERIAL_IDS, and a new token has to keep both in step.
    static const OrderedMap<uint32_t, int> TABLE{
        {TRAINING_TOKEN_01, 0}, {TRAINING_TOKEN_02, 1}, {TRAINING_TOKEN_03, 2},
        {TRAINING_TOKEN_04, 3}, {TRAINING_TOKEN_05, 4}, {TRAINING_TOKEN_06, 5},
    };
    return TABLE;
}

bool IsItemRefillable(uint32_t itemId)
{
    // An item is refillable only if listed: ARENA_ENERGY gives true, while SILVER_PRESTIGE,
    // AUTOWIN_TOKEN and unknown ids give false. A new energy or currency in Id stays false until
    // it is added here.
    static constexpr Id REFILLABLE_ITEM_IDS[] = {CASH,
                                                 GOLD,
                                                 PLATINUM_PRESTIGE,
                                                 GOLD_PRESTIGE,
                                                 RAID_TOKENS,
                                                 CAMPAIGN_ENERGY,
                                                 ARENA_ENERGY,
                                                 EVENT_ENERGY__CAMPAIGN,
                                                 EVENT_ENERGY__RAID,
                                                 EVENT_ENERGY__WEAPON_RESEARCH};
    return Contains(REFILLABLE_ITEM_IDS, itemId);
}

const OrderedMap<uint32_t, ItemType>& ItemTypeIdToItemTypeEnum()
{
    // The numbers are ids of types, not of items: 741486923 is the type ENERGY, whereas the item
    // CAMPAIGN_ENERGY is 775435253. FixedIds::All names its ItemType entries from these rows, so a
    // change here shows up there too.
    static const OrderedMap<uint32_t, ItemType> TABLE{
        {168655776, ItemType::FULL_TOKEN},
        {3687825641, ItemType::SOLDIER_TOKEN},
        {1214182479, ItemType::HARD_CURRENCY},
        {3797368004, ItemType::PORTRAIT},
        {3380244231, ItemType::GACHA_KEY},
        {2997951685, ItemType::PLAYER_EXPERIENCE},
        {1363526926, ItemType::SOFT_CURRENCY},
        {3215132141, ItemType::GEAR_PIECE},
        {3268735400, ItemType::GEAR_INGREDIENT},
        {2375378799, ItemType::WEAPON_BLUEPRINT},
        {891879434, ItemType::TRAINING_MATERIAL},
        {2053674701, ItemType::PVP_CURRENCY},
        {119497352, ItemType::SIMULATE_CURRENCY},
        {503600073, ItemType::GUILD_CURRENCY},
        {741486923, ItemType::ENERGY},
        {2880056708, ItemType::GUILD_CHALLENGE_TOKEN},
        {3925451371, ItemType::GATCHA},
        {4041380650, ItemType::BONUS},
        {2797089964, ItemType::WEAPON},
        {2492356142, ItemType::ATTEMPT},
        {320228065, ItemType::EVENT_POINTS},
        {3496042054, ItemType::LOOT_TABLE},
        {4216065413, ItemType::ORDER_CURRENCY},
        {2903943683, ItemType::ASSIGNMENT_PASS},
        {3020790594, ItemType::EVENT_REFRESH},
        {2669725825, ItemType::PLATINUM_PRESTIGE},
        {2252077504, ItemType::GEAR_CONSUMABLE},
    };
    return TABLE;
}

const OrderedMap<ItemType, uint32_t>& ItemTypeToItemId()
{
    // One item stands for a whole type, so going from item to type and back can end at another
    // item. ENERGY gives CAMPAIGN_ENERGY even for arena energy, and TRAINING_MATERIAL gives the
    // weakest token. Types such as PORTRAIT or WEAPON have no row, so callers must handle a failed
    // lookup.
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
