#pragma once

#include "base/containers/OrderedMap.h"
#include "game/data/items/ItemType.h"

#include <array>

/// The items that the code knows by name.
namespace Halberd::ItemIdHelper {

enum Id : uint32_t
{
    // Experience and currencies
    COMMANDER_XP = 2409588177,
    VIP_XP = 17850930,
    CASH = 2525254800,
    GOLD = 3181971283,
    PLATINUM_PRESTIGE = 2763142674,
    GOLD_PRESTIGE = 3958612181,
    SILVER_PRESTIGE = 1583210136,
    RAID_TOKENS = 1195831257,

    // Energies and tickets
    CAMPAIGN_ENERGY = 775435253,
    ARENA_ENERGY = 85286966,
    AUTOWIN_TOKEN = 470700407,
    EVENT_ENERGY__CAMPAIGN = 1635362098,
    EVENT_ENERGY__RAID = 2019726451,
    EVENT_ENERGY__WEAPON_RESEARCH = 4294609084,

    // Materials
    BLUEPRINTS = 4075327892,
    CRAFTING_TOOLS = 2868132365,
    TRAINING_TOKEN_01 = 1015913499,
    TRAINING_TOKEN_02 = 396414936,
    TRAINING_TOKEN_03 = 247201433,
    TRAINING_TOKEN_04 = 1106929758,
    TRAINING_TOKEN_05 = 1491163423,
    TRAINING_TOKEN_06 = 1942751964,

    // Orb keys
    EVENT_ORB_KEY__RESEARCH = 1142094574,
};

// Not in any stock, but they stand in prices and have icons as items do.
inline constexpr uint32_t SC_DYNAMIC = 3666666666;
inline constexpr uint32_t EVENT_ATTEMPT_REFRESH = 3666666667;
inline constexpr uint32_t CAMPAIGN_ATTEMPT_REFRESH = 3666666668;
inline constexpr uint32_t CYCLIC_SHOP_REFRESH = 3666666669;

/// From the weakest to the strongest, which is also their order in the items file.
inline constexpr std::array<uint32_t, 6> TRAINING_MATERIAL_IDS{TRAINING_TOKEN_01, TRAINING_TOKEN_02, TRAINING_TOKEN_03,
                                                               TRAINING_TOKEN_04, TRAINING_TOKEN_05, TRAINING_TOKEN_06};

/// The item that represents a type. Only some types have one.
const OrderedMap<ItemType, uint32_t>& ItemTypeToItemId();

} // namespace Halberd::ItemIdHelper
