/*
 * Reads the rows of "Battle_Tech_Define" and adds one BattleTechConfig for each to the caller's
 * map, under the row's id. Battles refer to their techs by such ids in
 * BattleConfig::battleTechIds.
 */
#include "game/data/battle-config/BattleTechParser.h"

#include "framework/data/ConvertingReader.h"
#include "game/data/DesignText.h"

namespace Halberd::BattleTechParser {

namespace {

// Name and description each come in two columns, a plain one and one prefixed "loc_". Both are
// kept here because Parse needs the pair to settle on a single text for the config.
struct TechRow
{
    static void Describe(TypeBuilder<TechRow>& type)
    {
        type.Field("Battle_Tech_Id_CRC", &TechRow::id);
        type.Field("Name", &TechRow::name);
        type.Field("loc_name", &TechRow::nameKey);
        type.Field("Description", &TechRow::description);
        type.Field("loc_description", &TechRow::descriptionKey);
        type.Field("Icon", &TechRow::icon);
        type.Field("Archetype", &TechRow::archetype);
        type.Field("Visible", &TechRow::visible);
    }

    uint32_t id = 0;
    std::string name;
    std::string nameKey;
    std::string description;
    std::string descriptionKey;
    std::string icon;
    std::string archetype;
    bool visible = false;
};

struct TechsRoot
{
    static void Describe(TypeBuilder<TechsRoot>& type) { type.Field("Battle_Tech_Define", &TechsRoot::techs); }

    std::vector<TechRow> techs;
};

} // namespace

void Parse(std::string_view text, OrderedMap<uint32_t, Ref<BattleTechConfig>>& battleTechById)
{
    const auto root = ConvertingReader().Read<TechsRoot>(Json::Parse(text));
    for (const TechRow& row : root.techs) {
        const auto tech = New<BattleTechConfig>();
        tech->id = row.id;
        // KeyOrDesignText receives the "loc_" column first and the plain column second. Both are
        // strings, so the compiler would not notice a swap.
        tech->name = KeyOrDesignText(row.nameKey, row.name);
        tech->description = KeyOrDesignText(row.descriptionKey, row.description);
        tech->icon = row.icon;
        tech->archetype = row.archetype;
        tech->visible = row.visible;
        // A repeated id throws here, and the techs from earlier rows stay in the map.
        battleTechById.Add(row.id, tech);
    }
}

} // namespace Halberd::BattleTechParser
