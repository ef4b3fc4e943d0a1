/*
 * Gives names to the strings that identify the sheets and columns of soldier data, so that the
 * code reading them need not spell them out. Each subject has its own namespace, which lets one
 * word serve two of them: the column Grade is GEAR_LEVEL for gear slots and GRADE for loadouts.
 * Changing a value changes which text is looked up, while renaming a constant affects only the
 * code that uses it.
 */
#pragma once

/// The sheets and columns that describe a soldier.
namespace Halberd::SoldierDataHelper {

// These are inline arrays, so all source files that include the header share one definition. Two
// of them compared with == compare addresses, not text; comparing the text takes something like
// std::string_view.
inline constexpr char ROLE[] = "Role";
inline constexpr char FACTION[] = "Faction";
inline constexpr char ALIGNMENT[] = "Alignment";
inline constexpr char EXPERTISE[] = "Expertise";
inline constexpr char GENDER[] = "Gender";
inline constexpr char SUB_ROLE[] = "SubRole";
inline constexpr char SOLDIER_DESCRIPTION_ROOT[] = "Soldier_Description";
inline constexpr char SOLDIER_DEFINE_ROOT[] = "Soldier_Define";
// The plain key and the one ending in _CRC are two separate columns, as are Role and Role_ID_CRC.
// Both constants are character arrays, so the compiler gives no help when one is used in place of
// the other.
inline constexpr char SOLDIER_KEY[] = "Soldier_Key";
inline constexpr char SOLDIER_KEY_CRC[] = "Soldier_Key_CRC";
inline constexpr char BIO_NAME[] = "Bio_Name";
inline constexpr char FIRST_NAME[] = "First_Name";
inline constexpr char SECOND_NAME[] = "Second_Name";
// The loc_ columns stand beside plain ones with similar names. Bio_Name and loc_bio_name differ in
// letter case as well as in the prefix, so neither can be derived by adding or removing loc_.
inline constexpr char BIO_NAME_LOCALIZED[] = "loc_bio_name";
inline constexpr char FIRST_NAME_LOCALIZED[] = "loc_first_name";
inline constexpr char SECOND_NAME_LOCALIZED[] = "loc_second_name";
inline constexpr char BIO[] = "loc_bio";
inline constexpr char AGE[] = "Age";
inline constexpr char HEIGHT[] = "Height";
inline constexpr char WEIGHT[] = "Weight";
inline constexpr char PORTRAIT[] = "Portrait";
inline constexpr char TIER_CRC[] = "Tier_ID_CRC";
inline constexpr char ALIGNMENT_CRC[] = "Alignment_ID_CRC";
inline constexpr char FACTION_CRC[] = "Faction_ID_CRC";
inline constexpr char ROLE_CRC[] = "Role_ID_CRC";
inline constexpr char EXPERTISE_CRC[] = "Expertise_ID_CRC";
inline constexpr char GENDER_CRC[] = "Gender_ID_CRC";
inline constexpr char WEAPON_CRC[] = "Weapon_Family_ID_CRC";
inline constexpr char SUB_ROLE_CRC[] = "SubRole_ID_CRC";
inline constexpr char MORPHOLOGY[] = "Morphology";
inline constexpr char WEAPON_FAMILY[] = "weaponFamily";
inline constexpr char NATIONALITY[] = "loc_nationality";
inline constexpr char NATION_FLAG[] = "Icon_Nationality";

} // namespace Halberd::SoldierDataHelper

/// The sheet of a soldier's gear slots.
namespace Halberd::SoldierGearSlotConfigHelper {

inline constexpr char SOLDIER_GEAR_SLOT[] = "Soldier_Gear_Slot";
inline constexpr char GEAR_SLOT[] = "Slot";
inline constexpr char GEAR_SLOT_INDEX[] = "slot_index";
inline constexpr char GEAR_LEVEL[] = "Grade";
inline constexpr char GEAR_LEVEL_REQ[] = "Level_Req";
inline constexpr char GEAR_PIECE_CRC[] = "Gear_Piece_CRC";
inline constexpr char GEAR_PIECE[] = "Gear_Piece";
inline constexpr char BUFF_STAT_INDEX[] = "Stat_ID";
inline constexpr char BUFF_STAT_VALUE[] = "Stat_Value";
inline constexpr char EQUIPPED[] = "Equipped";
inline constexpr char FREE[] = "Free";

} // namespace Halberd::SoldierGearSlotConfigHelper

/// The sheet of the enemies' loadouts.
namespace Halberd::SoldierLoadoutConfigHelper {

inline constexpr char ROOT[] = "Soldier_Loadout_Converter";
inline constexpr char STAT_ROOT[] = "stats";
inline constexpr char ID[] = "Loadout_ID";
inline constexpr char NAME[] = "name";
// Unlike SOLDIER_KEY_CRC, this constant does not show in its own name that the column is a CRC
// one.
inline constexpr char SOLDIER_ID[] = "Soldier_ID_CRC";
inline constexpr char SOLDIER_NAME[] = "Soldier_Name";
inline constexpr char LEVEL[] = "Level";
inline constexpr char RANK[] = "Rank";
inline constexpr char GRADE[] = "Grade";
inline constexpr char WEAPON_TIER[] = "Weapon_Tier";
inline constexpr char USE_ABILITY[] = "Use_Ability";
inline constexpr char USE_PASSIVE[] = "Use_Passive";
inline constexpr char BS_HP[] = "Bs_Hp";
inline constexpr char BS_DMG[] = "Bs_Dmg";
inline constexpr char BS_ARMOR[] = "Bs_Armor";
inline constexpr char BS_SKILL_DMG[] = "Bs_Skill_Dmg";
inline constexpr char BS_SKILL_ARMOR[] = "Bs_Skill_Armor";
inline constexpr char BS_CRIT_BONUS[] = "Bs_Crit_Bonus";
inline constexpr char BS_CRIT_CHANCE[] = "Bs_Crit_Chance";
inline constexpr char BS_COOLDOWN[] = "Bs_Cooldown";
inline constexpr char BS_TENACITY[] = "Bs_Tenacity";
inline constexpr char BS_POTENCY[] = "Bs_Potency";
inline constexpr char BS_AIM[] = "Bs_Aim";
inline constexpr char BS_BALANCE[] = "Bs_Balance";
// The sheet mixes spellings: these two columns have neither the Bs_ prefix nor the underscores of
// those above.
inline constexpr char STAT_ID[] = "statId";
inline constexpr char STAT_VALUE[] = "percent";

} // namespace Halberd::SoldierLoadoutConfigHelper
