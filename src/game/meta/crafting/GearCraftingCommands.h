#pragma once

#include "framework/commands/Command.h"

namespace Halberd {

/// A command about one of a soldier's gear slots. Two of them wait as one when they name the same slot of the same
/// soldier, whatever they ask.
struct BaseGearCraftingSlotCommand : Command
{
    uint32_t SoldierId = 0;
    /// The slot's place in its gear level's row, from 0.
    uint32_t SlotId = 0;

    bool operator==(const BaseGearCraftingSlotCommand& other) const
    {
        return SoldierId == other.SoldierId && SlotId == other.SlotId;
    }
};

/// A command about one item of a recipe. Two of them wait as one when they name the same item.
struct BaseGearCraftingItemCommand : Command
{
    uint32_t ItemId = 0;

    bool operator==(const BaseGearCraftingItemCommand& other) const { return ItemId == other.ItemId; }
};

struct SelectGearSlotCommand : BaseGearCraftingSlotCommand
{
};

struct CraftGearPieceCommand : BaseGearCraftingSlotCommand
{
};

/// Equips a piece that the player holds.
struct AssignGearPieceCommand : CraftGearPieceCommand
{
};

struct CraftGearItemCommand : BaseGearCraftingItemCommand
{
};

/// Opens an ingredient below the item on display.
struct IncreaseGearCraftingHistoryCommand : BaseGearCraftingItemCommand
{
};

/// Goes back up the trail to the item.
struct DecreaseGearCraftingHistoryCommand : BaseGearCraftingItemCommand
{
};

struct ResetGearCraftingHictoryCommand : Command
{
};

} // namespace Halberd
