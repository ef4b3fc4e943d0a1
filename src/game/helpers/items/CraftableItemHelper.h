/*
 * Picks the colour that shows an item's crafting state, grouping states that read alike to the
 * player.
 */
#pragma once

#include "game/data/items/CraftableItemStateEnum.h"
#include "game/helpers/ui/CustomColorHelper.h"

namespace Halberd::CraftableItemHelper {

constexpr Color GetCraftableStateColor(CraftableItemStateEnum state)
{
    using enum CraftableItemStateEnum;
    switch (state) {
    case OWNED:
    case EQUIPED:
        return CustomColorHelper::VALID_GREEN;
    case CAN_UPGRADE:
    case CAN_CRAFT:
        return CustomColorHelper::SUN_YELLOW;
    case LOCKED:
    case FIND:
    case OWNED_BUT_LOCK:
        return CustomColorHelper::ACTIVE_BLUE;
    // Magenta stands out on screen, so a state without a colour here is easily noticed.
    default:
        return Color::MAGENTA;
    }
}

} // namespace Halberd::CraftableItemHelper
