/*
 * Lists the text names used to find the sheets of the constants file and the columns within them.
 */
#pragma once

/// The sheets and columns of the constants file.
namespace Halberd::ConstantHelper {

inline constexpr char CONSTANT_DEFINE[] = "Constant_Define";
inline constexpr char LOADING_TIPS[] = "Loading_Tips";
inline constexpr char LOADING_BG[] = "Loading_BG";
inline constexpr char VARIABLE_CRC[] = "Variable_CRC";
inline constexpr char VALUE[] = "Value";
inline constexpr char LOADING_ID[] = "ID";
inline constexpr char LOADING_STRING[] = "loc_string";
inline constexpr char LOADING_PATH[] = "Path";
inline constexpr char ABILITY_CINEMATIC[] = "Ability_Cinematic";
// Spelled with "Id", whereas CampaignHelper::MISSION_ID has "Mission_ID_CRC", so neither can
// replace the other.
inline constexpr char MISSION_ID_CRC[] = "Mission_Id_CRC";
inline constexpr char SOLDIER_ID_CRC[] = "Soldier_Id_CRC";

} // namespace Halberd::ConstantHelper
