/*
 * Names the strings for the weapon sheets, their stat columns and the fire type sheet. Weapons and
 * fire types share one namespace, so prefixes keep their constants apart: WS_NAME and
 * FIRE_TYPE_NAME both stand for a column called Name.
 */
#pragma once

/// The sheets and columns of the weapons and their fire types.
namespace Halberd::WeaponConfigHelper {

inline constexpr char WEAPON_DEFINE_ROOT[] = "Weapon_Define";
inline constexpr char WEAPON_STAT_ROOT[] = "Weapon_Stat_Calc";
// The shorter constant is the CRC column, and the one ending in _REFERENCE is the plain key.
// FIRE_TYPE_ID and FIRE_TYPE_ID_REFERENCE follow the same pattern.
inline constexpr char WS_KEY[] = "Weapon_Key_CRC";
inline constexpr char WS_KEY_REFERENCE[] = "Weapon_Key";
inline constexpr char WS_FAMILY[] = "Family_CRC";
inline constexpr char WS_NAME[] = "Name";
inline constexpr char WS_WEAPON_DMG[] = "Ws_Weapon_Dmg";
inline constexpr char WS_RATE_OF_FIRE[] = "Ws_Rate_Of_Fire";
inline constexpr char WS_ACCURACY[] = "Ws_Accuracy";
inline constexpr char WS_BURST_LIMIT[] = "Ws_Burst_Limit";
inline constexpr char WS_CRIT_BULLETS_COUNT[] = "Ws_Crit_Bullets";
inline constexpr char WS_BREAK_TIME[] = "Ws_Break_Time";
inline constexpr char WS_FIRETYPE[] = "Ws_FireType_CRC";
inline constexpr char WS_AMMO[] = "Ws_Ammo";
inline constexpr char WS_RELOAD[] = "Ws_Reload";
inline constexpr char WS_ARMOR_PEN[] = "Ws_Armor_Pen";
inline constexpr char WS_CRIT_POWER[] = "Ws_Crit_Power";
inline constexpr char WS_CRIT_CHANCE[] = "Ws_Crit_Chance";
// Letter case varies from column to column, so a value cannot be worked out from the constant's
// name.
inline constexpr char RANGE[] = "range";
inline constexpr char MAX_RANGE[] = "maxRange";
inline constexpr char BUNDLE_NAME[] = "bundleName";
inline constexpr char FIRE_TYPE_DEFINE[] = "Fire_Type_Define";
inline constexpr char FIRE_TYPE_ID_REFERENCE[] = "Fire_Type_ID";
inline constexpr char FIRE_TYPE_ID[] = "Fire_Type_ID_CRC";
inline constexpr char FIRE_TYPE_NAME[] = "Name";
inline constexpr char FIRE_TYPE_DESC[] = "Desc";
inline constexpr char FURE_TYPE_ICON[] = "Icon";
inline constexpr char TEMPLATE_PATH[] = "prefabPath";
inline constexpr char TEMPLATE_LOW_PATH[] = "prefabLowPath";

} // namespace Halberd::WeaponConfigHelper
