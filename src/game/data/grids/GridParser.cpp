/*
 * Reads grids and bonuses through one document shape, each parser using only its own list. Rows
 * are applied one at a time to the caller's map, which is added to and not cleared, so a row that
 * throws leaves the ones before it in place.
 */
#include "game/data/grids/GridParser.h"

#include "framework/data/ConvertingReader.h"

namespace Halberd::GridParser {

namespace {

struct SlotRow
{
    static void Describe(TypeBuilder<SlotRow>& type)
    {
        type.Field("Grid_Id", &SlotRow::gridId);
        type.Field("Team", &SlotRow::team);
        type.Field("Line", &SlotRow::line);
        type.Field("Row", &SlotRow::row);
        type.Field("Bonus_Id", &SlotRow::bonusId);
    }

    std::string gridId;
    std::string team;
    int line = 0;
    int row = 0;
    std::string bonusId;
};

struct GridsRoot
{
    static void Describe(TypeBuilder<GridsRoot>& type)
    {
        type.Field("Grid_Define", &GridsRoot::slots);
        type.Field("Bonus_Define", &GridsRoot::bonuses);
    }

    std::vector<SlotRow> slots;
    std::vector<BonusConfig> bonuses;
};

} // namespace

void ParseGridData(std::string_view text, OrderedMap<std::string, Ref<GridConfig>>& idToGridConfig)
{
    ParseGridDocument(Json::Parse(text), idToGridConfig);
}

void ParseBonusData(std::string_view text, OrderedMap<std::string, BonusConfig>& idToBonus)
{
    ParseBonusDocument(Json::Parse(text), idToBonus);
}

void ParseGridDocument(const Json& document, OrderedMap<std::string, Ref<GridConfig>>& idToGridConfig)
{
    const auto root = ConvertingReader().Read<GridsRoot>(document);
    for (const SlotRow& slot : root.slots) {
        // A new id yields a null reference, which marks the grid as not yet created; later rows
        // find the grid and fill more of its slots.
        Ref<GridConfig>& grid = idToGridConfig.GetOrAdd(slot.gridId);
        if (!grid) {
            grid = New<GridConfig>(slot.gridId);
        }
        grid->SetSlot(slot.team, slot.line, slot.row, slot.bonusId);
    }
}

void ParseBonusDocument(const Json& document, OrderedMap<std::string, BonusConfig>& idToBonus)
{
    const auto root = ConvertingReader().Read<GridsRoot>(document);
    for (const BonusConfig& bonus : root.bonuses) {
        // Add, unlike GetOrAdd above, does not accept a known id, so reading the same bonuses into
        // the map twice throws.
        idToBonus.Add(bonus.id, bonus);
    }
}

} // namespace Halberd::GridParser
