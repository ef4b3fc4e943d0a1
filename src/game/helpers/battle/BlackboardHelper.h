/*
 * Holds the string constants that let code writing a blackboard entry and code reading it agree on
 * the key. The text is what counts: a constant can be renamed with its uses, while a changed text
 * no longer matches an entry written under the old one. The texts follow no single style, as
 * "Soldier" beside "anchor" shows, so copy them exactly. Being inline constexpr, the arrays can be
 * included from several sources without clashing definitions.
 */
#pragma once

/// The keys of the entries of an agent's blackboard.
namespace Halberd::BlackboardHelper {

inline constexpr char SOLDIER[] = "Soldier";
inline constexpr char MARKED[] = "Marked";
inline constexpr char ANCHOR[] = "anchor";
inline constexpr char INDEX[] = "index";
inline constexpr char CAN_MOVE_WHILE_SHOOT[] = "canMoveWhileShoot";
inline constexpr char MAGAZINE_SIZE[] = "magazineSize";
inline constexpr char DMG[] = "dmg";
// A different key from RANGE below, so setting one entry leaves the other untouched.
inline constexpr char MAX_RANGE[] = "maxRange";
inline constexpr char RANGE_CURVE[] = "rangeCurve";
inline constexpr char BULLET_COUNT[] = "bulletCount";
inline constexpr char BULLET_ROOT_ANCHOR[] = "bulletRootAnchor";
inline constexpr char BULLET_TEMPLATE_PATH[] = "bulletTemplatePath";
inline constexpr char BULLET_SPEED[] = "bulletSpeed";
inline constexpr char MUZZLE_FLASH_ROOT_ANCHOR[] = "muzzleFlashRootAnchor";
inline constexpr char ARE_MUZZLE_FLASH_ANIMATED[] = "areMuzzleFlashAnimated";
inline constexpr char MUZZLE_FLASH_LIFETIME[] = "muzzleFlashLifetime";
inline constexpr char RANGE[] = "range";
inline constexpr char RELOAD_TIME[] = "reloadTime";
inline constexpr char SHOOT_PER_SECOND[] = "shootPerSecond";
inline constexpr char ACCURACY[] = "accuracy";
inline constexpr char NAME[] = "name";
inline constexpr char SPAWN_INDEX[] = "SpawnIndex";
inline constexpr char DEPLOY_COVER[] = "DeployCover";
inline constexpr char TARGET_POSITION[] = "TargetPosition";
inline constexpr char TARGET_COVER[] = "TargetCover";
inline constexpr char CURRENT_COVER[] = "CurrentCover";
inline constexpr char TARGET_COVER_POSITION[] = "TargetCoverPosition";
inline constexpr char ACTIVE_ABILITY_WEAPON[] = "ActiveAbilityWeapon";
inline constexpr char PASSIVE_ABILITY_WEAPON[] = "PassiveAbilityWeapon";
inline constexpr char BATTLE_WEAPON[] = "BattleWeapon";
inline constexpr char HISTORICS[] = "Historics";
inline constexpr char ASSISTING_AGENTS[] = "AssistingAgents";
// The text differs from the constant's name, so search for both when tracing this entry.
inline constexpr char ASSISTING_AGENT_POSITION[] = "FireSupportOutOfCover";
inline constexpr char COVER[] = "Cover";
// Shortened here to "OOCover", while the smart objects' layer is "OutOfCover"; the two texts are
// not interchangeable.
inline constexpr char OUT_OF_COVER[] = "OOCover";
inline constexpr char COVER_ANIMATION__MODE[] = "CoverAnimationMode";
// The agents' tag of the same constant name has the text "ALLY_KILLED", so the one cannot stand in
// for the other.
inline constexpr char ALLY_KILLED[] = "AllyKilled";
inline constexpr char BUFF_ID_1[] = "BuffId1";
inline constexpr char BUFF_ID_2[] = "BuffId2";
inline constexpr char DEBUFF_ID_1[] = "DebuffId1";
inline constexpr char DEBUFF_ID_2[] = "DebuffId2";
inline constexpr char GRID_ROW[] = "gridRow";
inline constexpr char GRID_LINE[] = "gridLine";
inline constexpr char GRID_BUFF_ID[] = "gridBuffId";
inline constexpr char DESTINATION[] = "Destination";

} // namespace Halberd::BlackboardHelper
