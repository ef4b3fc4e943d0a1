/*
 * Crafts ingredients and gear pieces, puts pieces into a soldier's slots and raises the gear level
 * once they are filled. `FillSlot` makes all the checks on a slot and marks it, and leaves it to
 * its caller to pay for the piece: `AssignPiece` takes it from the stock, `CraftPiece` makes it
 * first. `Craft` works through recipes recursively and makes missing parts on the way.
 */
#include "server/routes/GearRoutes.h"

#include "base/containers/Lists.h"
#include "game/helpers/ids/ConstantsIdHelper.h"

namespace GameServer {

using enum RuleCode;

void GearRoutes::Register(RouteTable& table)
{
    table.Activity(RouteHelper::INGREDIENT_CRAFT, &GearRoutes::CraftIngredient);
    table.Activity(RouteHelper::PIECE_CRAFT, &GearRoutes::CraftPiece);
    table.Activity(RouteHelper::PIECE_ASSIGN, &GearRoutes::AssignPiece);
    table.Activity(RouteHelper::GEARSLOT_LEVELUP, &GearRoutes::UpgradeGearLevel);
}

void GearRoutes::CraftIngredient()
{
    Craft(_form.Get<uint32_t>(RouteHelper::INGREDIENT_REFERENCE));
}

void GearRoutes::CraftPiece()
{
    const uint32_t pieceId = FillSlot();
    Craft(pieceId);
    // Takes back the piece that `Craft` has just given, so pieces already in stock are left alone.
    _player.Spend(pieceId, 1);
}

void GearRoutes::AssignPiece()
{
    _player.Spend(FillSlot(), 1);
}

void GearRoutes::UpgradeGearLevel()
{
    SoldierProgression& soldier = _player.Soldier(Reference());
    Require(soldier.CanUpgradeGearLevel(_rules.IntConstant(ConstantsIdHelper::GEAR_GRADE_MAX)), NOT_EARNED,
            "The soldier has an empty slot, or the highest grade");
    soldier.UpgradeModLevel();
}

uint32_t GearRoutes::FillSlot()
{
    SoldierProgression& soldier = _player.Soldier(_form.Get<uint32_t>(RouteHelper::SOLDIER_REFERENCE));
    const SoldierConfig& config = *_rules.soldiers.soldiersById.At(soldier.soldierId);
    const std::vector<GearSlotConfig>& slots = config.soldierGearLevelToSoldierGearSlotConfig.At(soldier.gearLevel);
    const int slotNumber = _form.Get<int>(RouteHelper::SLOT);
    // The client counts slots from 1, the list and the bits from 0.
    Require(slotNumber >= 1 && slotNumber <= Count(slots), INVALID_CHOICE, "There is no such slot");

    const int index = slotNumber - 1;
    const GearSlotConfig& slot = At(slots, index);
    Require(slot.gearItemId == _form.Get<uint32_t>(RouteHelper::PIECE_REFERENCE), INVALID_CHOICE,
            "The piece does not fit the slot");
    Require(!soldier.IsSlotEquipped(index), ALREADY_DONE, "The slot is filled");
    Require(soldier.soldierLevel >= slot.levelRequired, LOCKED, "The slot is locked");
    // One bit for each slot: slot 3 has index 2 and sets the bit of value 4.
    soldier.slotEquipped |= 1 << index;
    return slot.gearItemId;
}

void GearRoutes::Craft(uint32_t itemId, int depth)
{
    const auto& recipes = _rules.gears.itemRecipesById;
    const ItemRecipeConfig& recipe = Referenced(recipes, itemId);

    // A path that is longer than the list of recipes runs in a circle.
    Require(depth < recipes.Size(), NOT_ENOUGH_ITEMS, "A part is made from itself");
    for (int index = 0; index < Count(recipe.recipeParts); ++index) {
        const uint32_t partId = At(recipe.recipeParts, index);
        const int quantity = At(recipe.recipeQuantities, index);
        // Makes one part at a time until there are enough: with 1 of 3 in stock it crafts twice. A
        // part without a recipe ends the loop at once and is left to `Spend`.
        while (_player.Quantity(partId) < quantity && recipes.Contains(partId)) {
            Craft(partId, depth + 1);
        }
        // Spent before the next part is looked at, so that crafting that one cannot count on the
        // same items.
        _player.Spend(partId, quantity);
    }
    _player.Give(itemId, 1);
}

} // namespace GameServer
