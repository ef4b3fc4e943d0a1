#pragma once

#include "base/Namespaces.h"
#include "base/object/Ref.h"
#include "game/data/grids/GridHelper.h"

#include <array>
#include <optional>
#include <string>

namespace Halberd {

class SoldierConfig;
class SoldierProgression;

/// The soldier on a slot of a deployment grid.
struct SelectedGridPointData
{
    Ref<SoldierProgression> soldierProgression;
    Ref<SoldierConfig> soldierConfig;
};

/// One side's grid, by slot. A free slot holds nothing.
using SelectedGrid = std::array<std::optional<SelectedGridPointData>, GridHelper::SLOT_COUNT>;

/// The bonus of a slot, as it is shown.
struct GridSlotBonusData
{
    std::string bonusText;
    float bonusValue = 0;
    std::string iconPath;
};

} // namespace Halberd
