/*
 * Supplies the tag texts shared by code and archetype data, some complete and some to be finished
 * at run time with an order's key or a wave's number. Changing a text here without changing the
 * data that uses it breaks the match between them, with no error at compile time.
 */
#pragma once

/// The tags that agents carry in a battle. Archetype files refer to them by these texts.
namespace Halberd::TagHelper {

inline constexpr char CAN_SHOOT[] = "CAN_SHOOT";
inline constexpr char AT_COVER[] = "AT_COVER";
inline constexpr char HAS_SMART_COVER[] = "HAS_SMART_COVER";
inline constexpr char HAS_TARGET[] = "HAS_TARGET";
inline constexpr char HAS_TARGET_IN_RANGE[] = "HAS_TARGET_IN_RANGE";
inline constexpr char KILLED[] = "KILLED";
inline constexpr char DYING[] = "DYING";
inline constexpr char RELOAD[] = "RELOAD";
inline constexpr char BURST[] = "BURST";
// BURST is the beginning of this text, so tags have to be compared whole and not by their start.
inline constexpr char BURSTED[] = "BURSTED";
inline constexpr char HOLD[] = "HOLD";
inline constexpr char SLEEP[] = "SLEEP";
inline constexpr char IDLE[] = "IDLE";
inline constexpr char FREE[] = "FREE";
inline constexpr char FIRESUPPORT[] = "FIRESUPPORT";
inline constexpr char AGAIN[] = "AGAIN";
// Upper case, unlike the "Cover" of the blackboard key and of the smart objects' layer.
inline constexpr char COVER[] = "COVER";
inline constexpr char MOVE[] = "MOVE";
inline constexpr char ADD_GRID_BUFF[] = "ADD_GRID_BUFF";
// This and the next three are four separate tags; setting one does not imply another.
inline constexpr char DEPLOY[] = "DEPLOY";
inline constexpr char DEPLOY_TANK[] = "DEPLOY_TANK";
inline constexpr char DEPLOYING[] = "DEPLOYING";
inline constexpr char DEPLOYING_TANK[] = "DEPLOYING_TANK";
inline constexpr char OOCOVER[] = "OOCOVER";
inline constexpr char FIRING[] = "FIRING";
// One of the tags for which SoldierAgentExtension::CanBeForceMove refuses a move, together with
// TUTORIAL_ROOT, REVIVE and SELF_REVIVE.
inline constexpr char FORCED_MOVE[] = "FORCED_MOVE";
inline constexpr char SOLDIER_ORDER_SHOW[] = "SOLDIER_ORDER_SHOW";
inline constexpr char SOLDIER_ORDER_HIDE[] = "SOLDIER_ORDER_HIDE";
inline constexpr char MAIN_AGENT_KILLED[] = "MAIN_AGENT_KILLED";
inline constexpr char TENACITY_SUCCEED[] = "TENACITY_SUCCEED";
inline constexpr char SANDBOX[] = "SANDBOX";
inline constexpr char PLACEMENT[] = "PLACEMENT";
inline constexpr char EXIT_SPRINT[] = "EXIT_SPRINT";
// Does not begin with the WAVE prefix below, so it cannot be mistaken for a numbered wave tag.
inline constexpr char LAST_WAVE[] = "LAST_WAVE";
inline constexpr char REPOSITIONING[] = "REPOSITIONING";
inline constexpr char SELF_REVIVE[] = "SELF_REVIVE";
inline constexpr char REVIVE[] = "REVIVE";
inline constexpr char ALLY_KILLED[] = "ALLY_KILLED";
inline constexpr char PRESELECTED[] = "PRESELECTED";
inline constexpr char TUTORIAL_ROOT[] = "TUTORIAL_ROOT";
inline constexpr char PVP[] = "PVP";

// Patterns that an order's event key fills.
inline constexpr char ORDER_INIT[] = "ORDER_INIT_{0}";
// With the key "X" this becomes "ORDER_START_X". The pattern itself, braces included, is not a
// usable tag.
inline constexpr char ORDER_START[] = "ORDER_START_{0}";
inline constexpr char ORDER_RUNNING[] = "ORDER_RUNNING_{0}";
inline constexpr char ORDER_STOP[] = "ORDER_STOP_{0}";

/// Followed by the wave's number, which counts from 1.
inline constexpr char WAVE[] = "WAVE_";

} // namespace Halberd::TagHelper
