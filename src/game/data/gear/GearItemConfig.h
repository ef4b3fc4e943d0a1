/*
 * Tells pieces from ingredients twice over, by class and by the type that each constructor sets.
 * Code that needs the bonuses casts to GearPieceItemConfig, since only pieces carry them; the tier
 * is common to both.
 */
#pragma once

#include "game/data/Unset.h"
#include "game/data/items/ItemConfig.h"
#include "game/data/stats/StatBonus.h"

namespace Halberd {

/// A piece of gear, or something that pieces are crafted from.
class GearItemConfig : public ItemConfig
{
    DECLARE_TYPE(GearItemConfig, ItemConfig);

public:
    int tier = UNSET_INT;
};

class GearPieceItemConfig final : public GearItemConfig
{
    DECLARE_TYPE(GearPieceItemConfig, GearItemConfig);

public:
    std::vector<StatBonus> bonuses;

    GearPieceItemConfig() { type = ItemType::GEAR_PIECE; }
};

class GearIngredientItemConfig final : public GearItemConfig
{
    DECLARE_TYPE(GearIngredientItemConfig, GearItemConfig);

public:
    GearIngredientItemConfig() { type = ItemType::GEAR_INGREDIENT; }
};

} // namespace Halberd
