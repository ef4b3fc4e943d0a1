/*
 * Gathers as text constants the names under which ability data is stored, so that its readers can
 * share one spelling of each. Sheet and column names are capitalised with underscores, whereas the
 * keys from abilityId onwards are in camel case.
 */
#pragma once

/// The sheets, columns and record keys of the abilities.
namespace Halberd::AbilityConfigHelper {

inline constexpr char ACTIVE_ABILITY_ROOT[] = "Soldier_Active_Calc";
inline constexpr char PASSIVE_ABILITY_ROOT[] = "Soldier_Passive_Calc";
inline constexpr char ABILITY_KEY[] = "Ability_Key";
// The CRC column is separate from Ability_Key, so the two constants are not interchangeable.
inline constexpr char ABILITY_KEY_CRC[] = "Ability_Key_CRC";
inline constexpr char ABILITY_COOLDOWN[] = "Cooldown";
inline constexpr char ABILITY_DURATION[] = "Duration";
inline constexpr char ABILITY_USAGE_LIMIT[] = "Usage_Limit";
inline constexpr char ABILITY_NAME[] = "Ability_Name";
inline constexpr char ABILITY_DESCRIPTION[] = "Ability_Description";
// The _Localized columns stand beside Ability_Name and Ability_Description and do not replace
// them.
inline constexpr char ABILITY_NAME_LOCALIZED[] = "Ability_Name_Localized";
inline constexpr char ABILITY_DESCRIPTION_LOCALIZED[] = "Ability_Description_Localized";
inline constexpr char ABILITY_TYPE[] = "Ability_Type";
inline constexpr char ABILITY_ICON[] = "Ability_Icon";
// Constant and text differ here: the column to look for is Transition_Use.
inline constexpr char ABILITY_RUN_ON_TRANSITION[] = "Transition_Use";
inline constexpr char DEPLOYED_AGENT_NAME[] = "Deployed_Agent_Name";
inline constexpr char MODE[] = "Mode";
inline constexpr char ABILITY_ID[] = "abilityId";
inline constexpr char TAG[] = "tag";
inline constexpr char BEHAVIOUR_TREE_PATH[] = "behaviourTreePath";
inline constexpr char BT_NAME[] = "btName";
inline constexpr char COLOR[] = "color";
inline constexpr char START_ANIMATION[] = "startAnimation";
inline constexpr char RUN_ANIMATION[] = "runAnimation";
inline constexpr char STOP_ANIMATION[] = "stopAnimation";

// Colour tags
inline constexpr char AB_OFF[] = "ab_off";
inline constexpr char AB_DEF[] = "ab_def";
inline constexpr char AB_HEAL[] = "ab_heal";

} // namespace Halberd::AbilityConfigHelper

/// The tags of a soldier's two abilities.
namespace Halberd::SoldierConfigHelper {

// This is a value to compare a tag with, not the name of a column.
inline constexpr char ACTIVE_ABILITY_TAG_VALUE[] = "ACTIVE_ABILITY";
inline constexpr char PASSIVE_ABILITY_TAG_VALUE[] = "PASSIVE_ABILITY";

} // namespace Halberd::SoldierConfigHelper
