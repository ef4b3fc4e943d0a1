#pragma once

#include "base/types/Type.h"
#include "game/data/grids/GridHelper.h"

#include <array>
#include <string>

namespace Halberd {

/// What a soldier gains by standing on a slot of the grid.
struct BonusConfig
{
    static void Describe(TypeBuilder<BonusConfig>& type);

    std::string id;
    std::string icon;

    /// The name of the battle stat that it raises.
    std::string stat;
    float value = 0;
};

/// The bonuses on both sides' deployment grids. Any team but Blue means the enemy's side.
class GridConfig final : public Object
{
    DECLARE_TYPE(GridConfig, Object);

public:
    /// A bonus id for each slot, empty where there is none.
    using Bonuses = std::array<std::string, GridHelper::SLOT_COUNT>;

    explicit GridConfig(std::string gridId) : id(std::move(gridId)) {}

    /// Throws for a place outside the grid.
    void SetSlot(std::string_view teamName, int line, int row, std::string bonusId);

    /// Both log an error, and give no bonus, for an index outside the grid.
    std::string GetBonusIdBySlot(std::string_view teamName, int line, int row) const;
    std::string GetBonusIdBySlotIndex(std::string_view teamName, int slotIndex) const;

    std::string id;
    Bonuses playerGridBonuses;
    Bonuses enemyGridBonuses;
};

} // namespace Halberd
