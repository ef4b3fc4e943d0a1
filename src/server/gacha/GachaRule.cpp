/*
 * Reads the gacha tables into a catalog: the rarity texts as a list in the order of their rows,
 * and the offers by their reference.
 */
#include "server/gacha/GachaRule.h"

#include "base/json/JsonConversions.h"
#include "game/data/SheetRows.h"

namespace GameServer {

GachaCatalog GachaCatalog::Parse(const Json& file)
{
    GachaCatalog catalog;
    ForEachRow(file, "Gacha_Rarity_Define", [&](const Json& row) {
        // The texts are stored without an id, so their place in the list is what tells one rarity
        // from another, and the order of the rows must be kept.
        catalog.rarityTexts.push_back({.title = ConvertTo<std::string>(row.At("loc_title")),
                                       .description = ConvertTo<std::string>(row.At("loc_description"))});
    });
    ForEachRow(file, "Gacha_Offer_Define", [&](const Json& row) {
        GachaRule rule;
        rule.reference = ConvertTo<uint32_t>(row.At("Reference"));
        rule.identifier = ConvertTo<std::string>(row.At("Offer_ID"));
        rule.category = ConvertTo<std::string>(row.At("Category"));
        rule.orderPriority = ConvertTo<int>(row.At("Priority"));
        rule.nameKey = ConvertTo<std::string>(row.At("loc_name"));
        rule.descKey = ConvertTo<std::string>(row.At("loc_description"));
        rule.guaranteeKey = ConvertTo<std::string>(row.At("loc_guarantee"));
        rule.image = ConvertTo<std::string>(row.At("Image"));
        rule.currencyType = ConvertTo<uint32_t>(row.At("Currency_CRC"));
        rule.price = ConvertTo<int>(row.At("Price"));
        rule.freeStack = ConvertTo<int>(row.At("Free_Stack"));
        rule.freeHours = ConvertTo<int>(row.At("Free_Hours"));
        // Either drop may be absent and is then skipped without a gap: an offer with just the
        // second one has it at index 0 of its drops.
        for (const char* drop : {"First_Drop_CRC", "Second_Drop_CRC"}) {
            if (const Json* table = row.Find(drop)) {
                rule.drops.push_back(ConvertTo<uint32_t>(*table));
            }
        }
        rule.sequence = ConvertTo<uint32_t>(row.At("Sequence_CRC"));
        // Reading the reference in the same call as the move does no harm, whichever comes first,
        // because moving the rule merely copies a plain number.
        catalog.gachasByReference.Add(rule.reference, std::move(rule));
    });
    return catalog;
}

} // namespace GameServer
