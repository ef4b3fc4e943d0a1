/*
 * Ties the column names of the item, weapon, refresh and gacha sheets to the fields of the row
 * structs, so that rows can be filled from the data by name. Row types that extend ItemRow list
 * only the columns they add, and the two root types tie a sheet's name to a vector of its rows.
 * The strings are the contract with the data: a field can be renamed freely, but a renamed column
 * needs its string changed here.
 */
#include "game/data/items/ItemRows.h"

namespace Halberd {

void ItemRow::Describe(TypeBuilder<ItemRow>& type)
{
    type.Field("Item_ID_CRC", &ItemRow::id);
    type.Field("Item_ID", &ItemRow::referenceId);
    type.Field("Item_Type_CRC", &ItemRow::typeId);
    type.Field("Name", &ItemRow::name);
    // The "loc_" columns hold text keys, while "Name" holds a plain name, so the two must not be
    // swapped.
    type.Field("loc_name", &ItemRow::nameKey);
    type.Field("loc_description", &ItemRow::descriptionKey);
    type.Field("Icon", &ItemRow::icon);
}

void ItemTypeRow::Describe(TypeBuilder<ItemTypeRow>& type)
{
    type.Field("Item_Type_Id_CRC", &ItemTypeRow::id);
    type.Field("Enum", &ItemTypeRow::enumName);
}

void EventItemRow::Describe(TypeBuilder<EventItemRow>& type)
{
    // A plain text of its own, beside the text key that ItemRow reads from "loc_description".
    type.Field("Description", &EventItemRow::description);
    type.Field("Giftable", &EventItemRow::giftable);
    type.Field("Recharge", &EventItemRow::recharge);
}

void TokenRow::Describe(TypeBuilder<TokenRow>& type)
{
    type.Field("Soldier_CRC", &TokenRow::soldierId);
    type.Field("Soldier", &TokenRow::soldierReferenceId);
}

void WeaponFamilyRow::Describe(TypeBuilder<WeaponFamilyRow>& type)
{
    type.Field("Family_ID_CRC", &WeaponFamilyRow::id);
    type.Field("Family_ID", &WeaponFamilyRow::referenceId);
    type.Field("Name", &WeaponFamilyRow::name);
    type.Field("loc_name", &WeaponFamilyRow::nameKey);
    type.Field("Description", &WeaponFamilyRow::description);
    type.Field("loc_description", &WeaponFamilyRow::descriptionKey);
    type.Field("Icon", &WeaponFamilyRow::icon);
}

void WeaponItemRow::Describe(TypeBuilder<WeaponItemRow>& type)
{
    type.Field("Soldier_CRC", &WeaponItemRow::soldierId);
    type.Field("Family_ID_CRC", &WeaponItemRow::familyId);
    type.Field("Weapon_Tier", &WeaponItemRow::tier);
    // Refers to another row of the same sheet by its "Item_ID_CRC".
    type.Field("Previous_Weapon_CRC", &WeaponItemRow::previousWeaponId);
    type.Field("Small_Icon", &WeaponItemRow::smallIcon);
    type.Field("Model", &WeaponItemRow::model);
    type.Field("Readable", &WeaponItemRow::readable);
    type.Field("Primary_Bundle", &WeaponItemRow::primaryBundle);
}

void WeaponUnlockRow::Describe(TypeBuilder<WeaponUnlockRow>& type)
{
    type.Field("Item_ID_CRC", &WeaponUnlockRow::weaponId);
    // The two columns are easily confused: "Item_ID_CRC" above is the weapon being unlocked,
    // "Item_CRC" is the material that pays for it.
    type.Field("Item_CRC", &WeaponUnlockRow::materialId);
    type.Field("Price", &WeaponUnlockRow::price);
}

void ItemRefreshRow::Describe(TypeBuilder<ItemRefreshRow>& type)
{
    // Spelled with "Id" in this sheet, where the other rows have "Item_ID_CRC".
    type.Field("Item_Id_CRC", &ItemRefreshRow::itemId);
    type.Field("Max_Type", &ItemRefreshRow::capping);
    type.Field("Max_Value", &ItemRefreshRow::maxValue);
    // The unit of the interval, such as Minute or Hour; "Refresh_Value" below is the amount that
    // one step adds.
    type.Field("Refresh_Scale", &ItemRefreshRow::frequence);
    type.Field("Refresh_Interval", &ItemRefreshRow::interval);
    type.Field("Refresh_Value", &ItemRefreshRow::amount);
}

void GachaOddsItemRow::Describe(TypeBuilder<GachaOddsItemRow>& type)
{
    type.Field("Item_ID_CRC", &GachaOddsItemRow::itemId);
    type.Field("Odds_Category_CRC", &GachaOddsItemRow::categoryId);
}

void ItemInfoRoot::Describe(TypeBuilder<ItemInfoRoot>& type)
{
    type.Field("Item_Type_Define", &ItemInfoRoot::types);
    type.Field("Item_Define", &ItemInfoRoot::items);
    type.Field("Event_Define", &ItemInfoRoot::eventItems);
}

void WeaponInfoRoot::Describe(TypeBuilder<WeaponInfoRoot>& type)
{
    type.Field("Weapon_Family_Define", &WeaponInfoRoot::families);
    type.Field("Weapon_Define", &WeaponInfoRoot::weapons);
    type.Field("Weapon_Unlock", &WeaponInfoRoot::unlocks);
}

} // namespace Halberd
