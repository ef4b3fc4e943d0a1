/*
 * Builds gear items from two tables of the same shape and stores them in one map by id. Parse only
 * turns the text into a document for ParseDocument, which reads all rows first and then creates an
 * item per row, pieces before ingredients. As both kinds share the map, an ingredient replaces a
 * piece with the same id.
 */
#include "game/data/gear/GearPiecesParser.h"

#include "framework/data/ConvertingReader.h"
#include "game/data/DesignText.h"
#include "game/data/gear/GearItemConfig.h"

namespace Halberd::GearPiecesParser {
namespace {

// Serves both tables, so the kind of item is decided by the list a row came from, not by the row.
struct GearRow
{
    static void Describe(TypeBuilder<GearRow>& type)
    {
        type.Field("Item_ID", &GearRow::referenceId);
        type.Field("Item_ID_CRC", &GearRow::id);
        type.Field("Name", &GearRow::name);
        type.Field("Tier", &GearRow::tier);
        type.Field("Description", &GearRow::description);
        type.Field("Icon", &GearRow::icon);
        type.Field("loc_name", &GearRow::nameKey);
        type.Field("loc_description", &GearRow::descriptionKey);
    }

    std::string referenceId;
    uint32_t id = 0;
    std::string name;
    int tier = UNSET_INT;
    std::string description;
    std::string icon;
    std::string nameKey;
    std::string descriptionKey;
};

struct GearRoot
{
    static void Describe(TypeBuilder<GearRoot>& type)
    {
        type.Field("Gear_Define", &GearRoot::pieces);
        type.Field("Ingredient_Define", &GearRoot::ingredients);
    }

    std::vector<GearRow> pieces;
    std::vector<GearRow> ingredients;
};

// Copies the fields that both kinds share. A piece's bonuses are not set here;
// GearItemsRecipeParser::ParseStats adds them later and needs the pieces in the map by then.
Ref<ItemConfig> Fill(Ref<GearItemConfig> item, const GearRow& row)
{
    item->id = row.id;
    item->referenceId = row.referenceId;
    item->name = KeyOrDesignText(row.nameKey, row.name);
    item->description = KeyOrDesignText(row.descriptionKey, row.description);
    item->iconPath = row.icon;
    item->tier = row.tier;
    return item;
}

} // namespace

void Parse(std::string_view json, OrderedMap<uint32_t, Ref<ItemConfig>>& gearItemsById)
{
    ParseDocument(Json::Parse(json), gearItemsById);
}

void ParseDocument(const Json& document, OrderedMap<uint32_t, Ref<ItemConfig>>& gearItemsById)
{
    const auto root = ConvertingReader().Read<GearRoot>(document);
    for (const GearRow& row : root.pieces) {
        gearItemsById.Set(row.id, Fill(New<GearPieceItemConfig>(), row));
    }
    for (const GearRow& row : root.ingredients) {
        gearItemsById.Set(row.id, Fill(New<GearIngredientItemConfig>(), row));
    }
}

} // namespace Halberd::GearPiecesParser
