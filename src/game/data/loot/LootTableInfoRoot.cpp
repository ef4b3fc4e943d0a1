/*
 * Maps the columns of the four loot sheets to the row structs, so that ConvertingReader can fill a
 * LootTableInfoRoot. The values are taken over as written, and LootTableParser interprets them
 * later.
 */
#include "game/data/loot/LootTableInfoRoot.h"

namespace Halberd {

void LootTableRow::Describe(TypeBuilder<LootTableRow>& type)
{
    type.Field("Table_ID_CRC", &LootTableRow::id);
    type.Field("Table_ID", &LootTableRow::referenceId);
    // Here the two columns bound the number of rows drawn, while in the reward sheet the same
    // names bound the quantity of one drop.
    type.Field("Item_Min", &LootTableRow::minQuantity);
    type.Field("Item_Max", &LootTableRow::maxQuantity);
    type.Field("Frequency_Type", &LootTableRow::frequency);
    type.Field("Gacha_Odds", &LootTableRow::displayOdds);
}

void LootRewardRow::Describe(TypeBuilder<LootRewardRow>& type)
{
    // The join to the table sheet, where the same id stands under `Table_ID_CRC`.
    type.Field("Table_Key_CRC", &LootRewardRow::tableId);
    // For a row of the category LOOT_TABLE this is the id of another table.
    type.Field("Item_ID_CRC", &LootRewardRow::itemId);
    type.Field("Item_ID", &LootRewardRow::itemReference);
    type.Field("Item_Category", &LootRewardRow::category);
    type.Field("Item_Category_CRC", &LootRewardRow::categoryId);
    type.Field("Item_Min", &LootRewardRow::minQuantity);
    type.Field("Item_Max", &LootRewardRow::maxQuantity);
    type.Field("Freq_Value", &LootRewardRow::frequency);
    type.Field("Special", &LootRewardRow::special);
    type.Field("Rarity_CRC", &LootRewardRow::rarity);
    // Read as text, like `Gacha_Odds`; ParseFlag turns both into a bool and throws for other
    // words.
    type.Field("Duplicate", &LootRewardRow::duplicate);
}

void GachaAssetRow::Describe(TypeBuilder<GachaAssetRow>& type)
{
    type.Field("Asset_ID_CRC", &GachaAssetRow::id);
    type.Field("Asset_ID", &GachaAssetRow::referenceId);
    type.Field("Asset_Location", &GachaAssetRow::location);
}

void GachaSequenceRow::Describe(TypeBuilder<GachaSequenceRow>& type)
{
    type.Field("Sequence_ID_CRC", &GachaSequenceRow::id);
    type.Field("Sequence_ID", &GachaSequenceRow::referenceId);
    // Tells the assets of one sequence apart.
    type.Field("Asset_Type_ID_CRC", &GachaSequenceRow::assetTypeId);
    type.Field("Asset_ID_CRC", &GachaSequenceRow::assetId);
}

void LootTableInfoRoot::Describe(TypeBuilder<LootTableInfoRoot>& type)
{
    type.Field("Loot_Table_Define", &LootTableInfoRoot::tables);
    type.Field("Loot_Table_Item_List", &LootTableInfoRoot::rewards);
    type.Field("Gacha_Asset_Define", &LootTableInfoRoot::gachaAssets);
    type.Field("Gacha_Sequence_Define", &LootTableInfoRoot::gachaSequences);
}

} // namespace Halberd
