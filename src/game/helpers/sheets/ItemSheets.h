/*
 * Holds the sheet and column names for items and, in a second namespace, those for loot tables and
 * the gacha. ITEM_ID and ITEM_ID_CRC exist in both with equal text, so code that uses both
 * namespaces has to qualify them: with two using-directives the bare name is ambiguous. Constant
 * and text do not always agree in wording, and it is the text that has to match the data.
 */
#pragma once

/// The sheets and columns of the items.
namespace Halberd::ItemHelper {

inline constexpr char ITEM_DEFINE[] = "Item_Define";
inline constexpr char KEY_DEFINE[] = "Key_Define";
inline constexpr char TOKEN_DEFINE[] = "Token_Define";
inline constexpr char GUILD_EVENT_POINT_DEFINE[] = "Guild_Event_Point_Define";
inline constexpr char GUILD_TOKEN_DEFINE[] = "Guild_Token_Define";
inline constexpr char GEAR_DEFINE[] = "Gear_Define";
inline constexpr char INGREDIENT_DEFINE[] = "Ingredient_Define";
inline constexpr char ITEM_TYPE_DEFINE[] = "Item_Type_Define";
inline constexpr char WEAPON_DEFINE[] = "Weapon_Define";
inline constexpr char WEAPON_FAMILY_DEFINE[] = "Weapon_Family_Define";
// The sheet's name has no "Item" in it, unlike the constant.
inline constexpr char EVENT_ITEM_DEFINE[] = "Event_Define";
// The sheet ends in _Calc although the constant ends in _DEFINE.
inline constexpr char ITEM_REFRESH_DEFINE[] = "Item_Refresh_Calc";
inline constexpr char ITEM_TYPE_CRC[] = "Item_Type_CRC";
// Differs from ITEM_TYPE_CRC just by the "Id" in the middle; these are two separate columns.
inline constexpr char ITEM_TYPE_ID_CRC[] = "Item_Type_Id_CRC";
inline constexpr char ENUM[] = "Enum";
inline constexpr char ITEM_ID_CRC[] = "Item_ID_CRC";
inline constexpr char ITEM_ID[] = "Item_ID";
inline constexpr char NAME_KEY[] = "Name";
inline constexpr char DESCRIPTION_KEY[] = "Description";
inline constexpr char ICON[] = "Icon";
inline constexpr char SOLDIER_CRC[] = "Soldier_CRC";
inline constexpr char SOLDIER[] = "Soldier";
inline constexpr char GIFTABLE[] = "Giftable";
inline constexpr char RECHARGE[] = "Recharge";
inline constexpr char TIER[] = "Tier";
inline constexpr char WEAPON_TIER[] = "Weapon_Tier";
// The text drops the word Weapon: the column is Family_ID, with Family_ID_CRC beside it.
inline constexpr char WEAPON_FAMILY_ID[] = "Family_ID";
inline constexpr char WEAPON_FAMILY_ID_CRC[] = "Family_ID_CRC";
inline constexpr char SMALL_ICON[] = "Small_Icon";
inline constexpr char BLUEPRINT_PRICE[] = "BP_Price";
inline constexpr char ADVANCED_BLUEPRINT_PRICE[] = "ABP_Price";
// The text has no "ID" in it, unlike the constant.
inline constexpr char PREVIOUS_WEAPON_ID_CRC[] = "Previous_Weapon_CRC";
inline constexpr char MODEL[] = "Model";

} // namespace Halberd::ItemHelper

/// The sheets and columns of the loot tables and the gacha.
namespace Halberd::LootTableHelper {

inline constexpr char LOOT_TABLE_DEFINE[] = "Loot_Table_Define";
inline constexpr char LOOT_TABLE_ITEM_LIST[] = "Loot_Table_Item_List";
inline constexpr char LOOT_CATEGORY_DEFINE[] = "Loot_Category_Define";
inline constexpr char LOOT_TABLE_QUANTITIES[] = "Loot_Table_Quantities";
inline constexpr char LOOT_TABLE_ODDS[] = "Loot_Table_Odds";
inline constexpr char LOOT_REWARD_QUANTITIES[] = "Loot_Reward_Quantities";
inline constexpr char GACHA_ASSET_DEFINE[] = "Gacha_Asset_Define";
inline constexpr char GACHA_SEQUENCE_DEFINE[] = "Gacha_Sequence_Define";
inline constexpr char GACHA_CRATE_DEFINE[] = "Gacha_Crate_Define";
inline constexpr char TABLE_ID_CRC[] = "Table_ID_CRC";
inline constexpr char TABLE_ID[] = "Table_ID";
inline constexpr char CATEGORY[] = "Category";
inline constexpr char DESCRIPTION[] = "Description";
// "Item Min" and "Item Max" are written with a space, while ITEM_MIN_REWARD and ITEM_MAX_REWARD
// further down have an underscore. Swapping one spelling for the other would look for a different
// column.
inline constexpr char ITEM_MIN[] = "Item Min";
inline constexpr char ITEM_MAX[] = "Item Max";
inline constexpr char FREQUENCY_TYPE[] = "Frequency_Type";
// Table_Key and Table_ID are different columns, each with a CRC twin.
inline constexpr char TABLE_KEY_CRC[] = "Table_Key_CRC";
inline constexpr char TABLE_KEY[] = "Table_Key";
inline constexpr char ROW[] = "Row";
inline constexpr char ITEM_ID_CRC[] = "Item_ID_CRC";
inline constexpr char ITEM_ID[] = "Item_ID";
inline constexpr char ITEM_MIN_REWARD[] = "Item_Min";
inline constexpr char ITEM_MAX_REWARD[] = "Item_Max";
inline constexpr char ITEM_CATEGORY[] = "Item_Category";
inline constexpr char FREQ_VALUE[] = "Freq_Value";
inline constexpr char DUPLICATE[] = "Duplicate";
inline constexpr char RARITY_CRC[] = "Rarity_CRC";
inline constexpr char SPECIAL[] = "Special";
// Written without underscores, unlike First_Drop below.
inline constexpr char FIRST_DROP_QUANTITY[] = "FirstDropQuantity";
inline constexpr char FLEX_DATA[] = "Flex_Data";
// The final "id" is lower case here, while CATEGORY_ID has it in capitals.
inline constexpr char ODDS_CATEGORY_ID[] = "Odds_Category_id";
inline constexpr char ODDS[] = "Odds";
inline constexpr char CATEGORY_ID[] = "Category_ID";
inline constexpr char FIRST_DROP[] = "First_Drop";
inline constexpr char ASSET_ID_CRC[] = "Asset_ID_CRC";
// The text includes "ID", which the constant leaves out.
inline constexpr char ASSET_TYPE_CRC[] = "Asset_Type_ID_CRC";
inline constexpr char ASSET_LOCATION[] = "Asset_Location";
inline constexpr char SEQUENCE_ID_CRC[] = "Sequence_ID_CRC";
inline constexpr char CRATE_MESH_CRC[] = "Crate_Mesh_CRC";
inline constexpr char CRATE_LOGO_CRC[] = "Crate_Logo_CRC";

} // namespace Halberd::LootTableHelper
