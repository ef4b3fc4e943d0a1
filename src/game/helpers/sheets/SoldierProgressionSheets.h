/*
 * Holds the names for three groups of soldier data: progression, the overview and the stat
 * calculations. Most are complete as they stand, but those with "{0}" are patterns that need a
 * number filled in before they name a column. The overview group has camel-case keys besides its
 * sheet columns.
 */
#pragma once

/// The sheets of levels, ranks and training. "{0}" stands for a rank or a VIP index.
namespace Halberd::SoldierEcoHelper {

inline constexpr char SOLDIER_LEVEL_ROOT[] = "Soldier_Level_Define";
// The constant says tiers and the sheet says rank; the tier columns below keep the word Tier.
inline constexpr char SOLDIER_TIERS_ROOT[] = "Soldier_Rank_Define";
inline constexpr char TRAINING_CALC_ROOT[] = "Training_Calc";
inline constexpr char SOLDIER_LEVEL[] = "Level";
inline constexpr char SOLDIER_XP[] = "XP_For_Inc";
inline constexpr char SOLDIER_TIER_ID[] = "Tier_ID";
inline constexpr char SOLDIER_TIER_ID_CRC[] = "Tier_ID_CRC";
// Rank 3 gives "R3_Shards", and SOLDIER_RANK_COST gives "R3_SC" for the same rank.
inline constexpr char SOLDIER_RANK_TOKEN[] = "R{0}_Shards";
inline constexpr char SOLDIER_RANK_COST[] = "R{0}_SC";
inline constexpr char XP_VALUE[] = "XP_Value";
inline constexpr char XP_VIP_VALUE[] = "XP_VIP_{0}_Value";
inline constexpr char SC_COST[] = "SC_Cost";
// Goes with XP_VIP_VALUE: it counts 2 VIP columns, so a further one in the sheet means raising it.
inline constexpr int XP_VIP_COUNT = 2;

} // namespace Halberd::SoldierEcoHelper

/// The sheets of the overview on a soldier's page.
namespace Halberd::SoldierOverviewConfigHelper {

inline constexpr char OVERVIEW_DEFINE[] = "Overview_Define";
inline constexpr char OVERVIEW_CALC[] = "Overview_Calc";
inline constexpr char OVERVIEW_KEY[] = "Overview_ID";
inline constexpr char OVERVIEW_KEY_CRC[] = "Overview_ID_CRC";
inline constexpr char OVERVIEW_NAME[] = "Overview_Name";
inline constexpr char OVERVIEW_PARENT_STAT[] = "Parent_Stat";
inline constexpr char OVERVIEW_SOLDIER_ID_CRC[] = "Soldier_Key_CRC";
inline constexpr char ID[] = "overviewId";
inline constexpr char NAME[] = "name";
// Not the same text as OVERVIEW_PARENT_STAT, which names the sheet's Parent_Stat column.
inline constexpr char STAT_ID[] = "parentStatId";

} // namespace Halberd::SoldierOverviewConfigHelper

/// The sheets from which a soldier's stats are computed.
namespace Halberd::SoldierStatHelper {

inline constexpr char PARENT_STAT_CALC_ROOT[] = "Parent_Stat_Calc";
inline constexpr char PARENT_STAT_RANK_CALC_ROOT[] = "Parent_Stat_Rank_Calc";
inline constexpr char BATTLE_STAT_BASE_CALC_ROOT[] = "Battle_Stat_Base_Calc";
inline constexpr char BATTLE_STAT_MOD_CALC_ROOT[] = "Battle_Stat_Mod_Calc";
inline constexpr char BATTLE_STAT_GEAR_CALC_ROOT[] = "Battle_Stat_Gear_Calc";
inline constexpr char SOLDIER_STAT_MISC_ROOT[] = "Soldier_Stat_Misc";
// The five curve keys differ by their last letter alone, so a mix-up would silently name another
// curve entry.
inline constexpr char RANGE_CURVE_A_KEY[] = "Range_Curve_A";
inline constexpr char RANGE_CURVE_B_KEY[] = "Range_Curve_B";
inline constexpr char RANGE_CURVE_C_KEY[] = "Range_Curve_C";
inline constexpr char RANGE_CURVE_D_KEY[] = "Range_Curve_D";
inline constexpr char RANGE_CURVE_E_KEY[] = "Range_Curve_E";
inline constexpr char MAX_RANGE_KEY[] = "Max_Range";

} // namespace Halberd::SoldierStatHelper
