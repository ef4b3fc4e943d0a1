/*
 * Reads the slot rows, groups them by soldier, sorts them by level and slot, and works out their
 * bonuses. The order of steps matters: pieces get their stats first, as the slot bonuses are
 * copied from them, and sorting precedes accumulation, which finds the previous level by position.
 */
#include "game/data/gear/SoldierGearSlotConfigParser.h"

#include "base/containers/Lists.h"
#include "framework/data/ConvertingReader.h"
#include "game/data/gear/GearItemsRecipeParser.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/helpers/sheets/SoldierSheets.h"

namespace Halberd::SoldierGearSlotConfigParser {
namespace {

using namespace SoldierGearSlotConfigHelper;

struct GearSlotRow : GearSlotConfig
{
    static void Describe(TypeBuilder<GearSlotRow>& type)
    {
        type.Field(SoldierDataHelper::SOLDIER_KEY_CRC, &GearSlotRow::soldierId);
        type.Field(GEAR_LEVEL, &GearSlotRow::gearLevel);
        type.Field(GEAR_SLOT, &GearSlotRow::slotId);
        type.Field(GEAR_PIECE_CRC, &GearSlotRow::gearItemId);
        type.Field(GEAR_LEVEL_REQ, &GearSlotRow::levelRequired);
    }

    uint32_t soldierId = 0;
};

struct GearSlotRoot : GearRecipeRoot
{
    using Super = GearRecipeRoot;

    static void Describe(TypeBuilder<GearSlotRoot>& type) { type.Field(SOLDIER_GEAR_SLOT, &GearSlotRoot::slots); }

    std::vector<GearSlotRow> slots;
};

/// A slot keeps, for free, all that it gave when equipped one gear level earlier. An incomplete last level gets
/// nothing.
void AccumulateBonuses(std::vector<GearSlotConfig>& slots, const OrderedMap<uint32_t, Ref<ItemConfig>>& gearItemsById)
{
    constexpr size_t PER_LEVEL = GearsConfigModel::GEAR_SLOT_COUNT;
    // With 10 slots, 10 - 10 % 4 leaves 8, so the last two are skipped.
    const size_t countInWholeLevels = slots.size() - slots.size() % PER_LEVEL;

    for (size_t index = 0; index < countInWholeLevels; ++index) {
        GearSlotConfig& slot = slots[index];
        // Four places back is the same slot one level earlier, provided that every earlier level
        // has all four slots.
        if (index >= PER_LEVEL) {
            slot.freeBonuses = slots[index - PER_LEVEL].equippedBonuses;
        }
        slot.equippedBonuses = CastOrThrow<GearPieceItemConfig>(*gearItemsById.At(slot.gearItemId)).bonuses;
        // The free bonuses follow the piece's own. If a slot's pieces at levels 1 to 3 give A, B
        // and C, level 3 has B, A for free and C, B, A when equipped.
        AddRange(slot.equippedBonuses, slot.freeBonuses);
    }
}

} // namespace

OrderedMap<uint32_t, std::vector<GearSlotConfig>>
ParseFromGameData(std::string_view json, OrderedMap<uint32_t, Ref<ItemConfig>>& gearItemsById)
{
    const auto root = ConvertingReader().Read<GearSlotRoot>(Json::Parse(json));
    GearItemsRecipeParser::ParseStats(root, gearItemsById);

    OrderedMap<uint32_t, std::vector<GearSlotConfig>> slotsBySoldierId;
    for (const GearSlotRow& row : root.slots) {
        // Only the GearSlotConfig part of the row is stored; the soldier's id lives on as the key.
        slotsBySoldierId.GetOrAdd(row.soldierId).push_back(row);
    }
    for (auto& [soldierId, slots] : slotsBySoldierId) {
        StableSortBy(slots, [](const GearSlotConfig& slot) { return std::pair(slot.gearLevel, slot.slotId); });
        AccumulateBonuses(slots, gearItemsById);
    }
    return slotsBySoldierId;
}

} // namespace Halberd::SoldierGearSlotConfigParser
