/*
 * Gives the code compile-time constants for addressing animator parameters and states. Most are
 * integer hashes of the animators' own names; a smaller group keeps the text itself, and a few
 * hashes are built from that text. Prefixes such as BOOL_, INT_, FLOAT_ and TRIGGER_ record the
 * kind of parameter, because the plain int no longer shows it. The quoted text is the contract
 * with the animators: renaming a constant leaves its value alone, while editing its string gives a
 * hash that must be matched on the animator's side.
 */
#pragma once

#include "engine/animation/AnimationName.h"

/// The names that the code shares with the animators of soldiers, cameras and cinematics.
namespace Halberd::AnimatorHelper {

// Parameters
inline constexpr int TRIGGER_DEAD = AnimationHash("Dead");
// These two flags are parameters of their own, separate from the start and end triggers of the
// same abilities further down.
inline constexpr int BOOL_ABILITY_ACTIVE = AnimationHash("Ability_Active");
inline constexpr int BOOL_ABILITY_PASSIVE = AnimationHash("Ability_Passive");
inline constexpr int BOOL_HOLD = AnimationHash("Hold");
inline constexpr int BOOL_STUN = AnimationHash("Stun");
inline constexpr int BOOL_SMALL_RUN = AnimationHash("SmallRun");
inline constexpr int BOOL_POSE_CROUCH = AnimationHash("Pose_Crouch");
inline constexpr int BOOL_POSE_STAND = AnimationHash("Pose_Stand");
inline constexpr int BOOL_POSE_STRAFING = AnimationHash("Pose_Strafing");
inline constexpr int BOOL_POSE_FASTWALK = AnimationHash("Pose_FastWalk");
inline constexpr int BOOL_POSE_RUN = AnimationHash("Pose_Run");
// Hashes "Sprint", without the "Pose_" that the five pose flags above have in their text. The
// string decides the value, not the constant's name.
inline constexpr int BOOL_POSE_SPRINT = AnimationHash("Sprint");
inline constexpr int BOOL_EXIT_SPRINT = AnimationHash("ExitSprint");
inline constexpr int FLOAT_BLEND_VERTICAL = AnimationHash("Blend_Vertical");
inline constexpr int FLOAT_BLEND_HORIZONTAL = AnimationHash("Blend_Horizontal");
inline constexpr int BOOL_RELOAD = AnimationHash("Reload");
inline constexpr int TRIGGER_FORCE_RELOAD = AnimationHash("Force_Reload");
inline constexpr int BOOL_IDLE = AnimationHash("Idle");
inline constexpr int INT_PACE = AnimationHash("Pace");
// Each axis has two parameters, a plain one and a "Blend" one. Their hashes are unrelated, so
// setting one does not set the other.
inline constexpr int FLOAT_X_DIR = AnimationHash("XDir");
inline constexpr int FLOAT_X_DIR_BLEND = AnimationHash("XDirBlend");
inline constexpr int FLOAT_Z_DIR = AnimationHash("ZDir");
inline constexpr int FLOAT_Z_DIR_BLEND = AnimationHash("ZDirBlend");
inline constexpr int FLOAT_FASTWALK_BLEND = AnimationHash("FastWalkBlend");
inline constexpr int FLOAT_SHOOTING_RATE = AnimationHash("ShootingRate");
inline constexpr int BOOL_SHOOTING = AnimationHash("Shooting");
inline constexpr int BOOL_SHOT_BREAK = AnimationHash("ShotBreak");
inline constexpr int TRIGGER_INTRO = AnimationHash("Intro");
inline constexpr int INT_SHOOT_TYPE = AnimationHash("ShootType");
inline constexpr int TRIGGER_SHOOT = AnimationHash("ShootTrigger");
inline constexpr int TRIGGER_COVER_LEFT = AnimationHash("CoverLeft");
inline constexpr int TRIGGER_COVER_RIGHT = AnimationHash("CoverRight");
inline constexpr int BOOL_SHOOT_LOOP = AnimationHash("ShootLoop");
inline constexpr int TRIGGER_ABILITY_ACTIVE_START = AnimationHash("Ability_Active_Start");
inline constexpr int TRIGGER_ABILITY_PASSIVE_START = AnimationHash("Ability_Passive_Start");
inline constexpr int TRIGGER_ABILITY_ACTIVE_END = AnimationHash("Ability_Active_End");
inline constexpr int TRIGGER_ABILITY_PASSIVE_END = AnimationHash("Ability_Passive_End");
inline constexpr int TRIGGER_CINEMATIC = AnimationHash("Cinematic");
inline constexpr int TRIGGER_CINEMATIC_ACTION = AnimationHash("Cinematic_Action");
inline constexpr int TRIGGER_CINEMATIC_ANIM = AnimationHash("CinematicAnim");
// The hashed text ends in "Anim", which the constant's name leaves out; the same holds for the
// defeat trigger.
inline constexpr int TRIGGER_VICTORY = AnimationHash("VictoryAnim");
inline constexpr int TRIGGER_DEFEAT = AnimationHash("DefeatAnim");
// Same text as TRIGGER_CINEMATIC, hence the same number: both address one parameter, and the two
// cannot both be case labels of one switch.
inline constexpr int TRIGGER_ORDER_CINEMATIC = AnimationHash("Cinematic");
inline constexpr int TRIGGER_ORDER_BATTLE = AnimationHash("Battle");
inline constexpr int TRIGGER_ORDER_POST_ORDER = AnimationHash("PostOrder");
inline constexpr int BOOL_TURN_180 = AnimationHash("Turn180");
inline constexpr int BOOL_TURN_90R = AnimationHash("Turn90R");
inline constexpr int BOOL_TURN_90L = AnimationHash("Turn90L");
inline constexpr int BOOL_TURN_45R = AnimationHash("Turn45R");
inline constexpr int BOOL_TURN_45L = AnimationHash("Turn45L");
inline constexpr int TRIGGER_TURN = AnimationHash("Turn");
inline constexpr int TRIGGER_ROOT_SYNC = AnimationHash("RootSync");

// Soldier sheet parameters
inline constexpr int SOLDIERSHEET_SPECIAL_ANIM = AnimationHash("SpecialAnim");
// The SOLDIERSHEET_ prefix does not tell the parameter's kind, so a caller has to know whether it
// is setting a trigger, a flag or a number.
inline constexpr int SOLDIERSHEET_SPECIAL_ANIM_IDX = AnimationHash("SpecialAnimIdx");
inline constexpr int SOLDIERSHEET_STAND_ANIM = AnimationHash("StandAnim");
inline constexpr int SOLDIERSHEET_UPGRADE_ANIM = AnimationHash("UpgradeAnim");
inline constexpr int SOLDIERSHEET_WEAPON_IDX = AnimationHash("WeaponIdx");

// States, by name or by full path
inline constexpr int STATE_UNIT_STAND = AnimationHash("Unit_Stand");
// The spelling with a single "l" is part of the hash. Three full paths below end in the same state
// name and have to agree with it.
inline constexpr int NULL_STATE = AnimationHash("NulState");
// A full path is the layer's name, a dot and the state's name. It hashes differently from
// "Camera_Victory" alone, so compare it only with full-path hashes.
inline constexpr int CAMERA_VICTORY_FULL_HASH = AnimationHash("Base Layer.Camera_Victory");
inline constexpr int CAMERA_STAND = AnimationHash("Camera_Stand");
inline constexpr int CAMERA_NOTHING = AnimationHash("Nothing");
inline constexpr int BATTLE_CINEMATIC = AnimationHash("Cinematic.Cinematic");
inline constexpr int BATTLE_CINEMATIC_POST_ORDER = AnimationHash("Cinematic.PostOrder");
// Equal to BATTLE_CINEMATIC, as both hash the same path; a comparison cannot tell them apart.
inline constexpr int CINEMATIC_CINEMATIC = AnimationHash("Cinematic.Cinematic");

// Names that are needed as text
inline constexpr char OVERRIDE_ABILITIES_LAYER[] = "Override_Abilities";
inline constexpr char UNIT_RELOAD_NAME[] = "Override_Idle.Unit Reload";
inline constexpr char UNIT_RELOAD_LOOP_NAME[] = "Override_Idle.Unit Reload Loop";
inline constexpr char UNIT_RELOAD_NULL_NAME[] = "Override_Idle.NulState";
// This and the next name point at the "NulState" of their layers, not at a state that plays a
// recoil.
inline constexpr char UNIT_MICRO_RECOIL_FULL_NAME[] = "Additive_ShootMicroRecoil.NulState";
inline constexpr char UNIT_RECOIL_FULL_NAME[] = "Additive_Shoot_Recoils.NulState";
inline constexpr char IDLE[] = "Idle";
// The text that STATE_UNIT_STAND hashes from its own literal, so a rename has to be made in both
// places.
inline constexpr char UNIT_STAND[] = "Unit_Stand";
inline constexpr char UNIT_CROUCH[] = "Unit_Crouch";
inline constexpr char SOLDIER_CINEMATIC_ACTION[] = "Soldier_Cinematic_Action";
inline constexpr char SOLDIER_CINEMATIC_IDLE[] = "Soldier_Cinematic_Idle";
inline constexpr char PROPS_CINEMATIC[] = "Props_Cinematic";
inline constexpr char IN_BATTLE_INTRO[] = "InBattleIntro";
inline constexpr char IN_BATTLE_END[] = "InBattle_Intro.InBattle_Intro_End";
inline constexpr char UNIT_INTRO_FULL_NAME[] = "Main Layer Stances.Unit_Intro";
inline constexpr char UNIT_DEATH_FULL_NAME[] = "Override_Death.Unit_Death";

// Hashed from the text constants above, not from repeated literals, so that a change to
// UNIT_RELOAD_NAME reaches both the name and its hash.
inline constexpr int UNIT_RELOAD_FULLPATH = AnimationHash(UNIT_RELOAD_NAME);
inline constexpr int UNIT_RELOAD_LOOP_FULLPATH = AnimationHash(UNIT_RELOAD_LOOP_NAME);
inline constexpr int UNIT_RELOAD_NULL_FULLPATH = AnimationHash(UNIT_RELOAD_NULL_NAME);

/// The hash of no state at all.
inline constexpr int NULL_HASH = EMPTY_ANIMATION_HASH;
inline constexpr int RELOAD_LAYER = 1;
inline constexpr float WALK_PRECISION = 0.04f;

} // namespace Halberd::AnimatorHelper
