/*
 * Holds scene names as text constants and declares the lookups between them, SceneNameEnum and the
 * application states. The constants feed the table behind SceneEnumToSceneName, from which
 * SceneNameToSceneEnum is derived, so changing the text of a listed scene changes both directions
 * at once. The arenas have no constants apart from New York's, because ArenaSceneName computes
 * their names. IsArena and IsTemplate read no table: they compare positions in SceneNameEnum and
 * therefore depend on its order.
 */
#pragma once

#include "base/containers/OrderedMap.h"
#include "game/data/arenas/ArenaType.h"
#include "game/helpers/scenes/SceneNameEnum.h"

#include <array>

/// The names of the scenes that the game loads.
namespace Halberd::SceneHelper {

// Roots and contexts
inline constexpr char GAME_SCENE_NAME[] = "Game";
inline constexpr char HUB_CONTEXT_SCENE_NAME[] = "HubContext";
inline constexpr char GAMEPLAY_STORY_SCENE_NAME[] = "GameplayStory";
inline constexpr char SANDBOX_SCENE_NAME[] = "Sandbox";
// The constant follows its enumerator with a double underscore, but the scene name has a single
// one.
inline constexpr char IN_BATTLE__CINEMATIC_SCENE_NAME[] = "InBattle_Cinematic";

// Arenas. An arena's scene bears the name of its ArenaType (see ArenaSceneName), but for New York's, which kept the
// name it was first made under.
inline constexpr char NEW_YORK_SCENE_NAME[] = "NYC_Arena";

// Battle templates
inline constexpr char TEMPLATE__SANDBOX_SCENE_NAME[] = "Template_Sandbox";
inline constexpr char TEMPLATE__ART_COVER_SCENE_NAME[] = "Template_ArtCover";
inline constexpr char TEMPLATE_01_SCENE_NAME[] = "Template_01";
inline constexpr char TEMPLATE_02_SCENE_NAME[] = "Template_02";
inline constexpr char TEMPLATE_03_SCENE_NAME[] = "Template_03";
inline constexpr char TEMPLATE_04_SCENE_NAME[] = "Template_04";
inline constexpr char TEMPLATE_05_SCENE_NAME[] = "Template_05";
inline constexpr char TEMPLATE_06_SCENE_NAME[] = "Template_06";
inline constexpr char TEMPLATE_07_SCENE_NAME[] = "Template_07";
inline constexpr char TEMPLATE_08_SCENE_NAME[] = "Template_08";
inline constexpr char TEMPLATE_09_SCENE_NAME[] = "Template_09";
inline constexpr char TEMPLATE_10_SCENE_NAME[] = "Template_10";
inline constexpr char TEMPLATE_11_SCENE_NAME[] = "Template_11";

// Screens and tools
inline constexpr char POP_UPS_SCENE_NAME[] = "Popup";
inline constexpr char HEADER_SCENE_NAME[] = "Header";
inline constexpr char TUTORIAL_SCENE_NAME[] = "Tutorial";
inline constexpr char IN_GAME_LOADING_SCREEN_SCENE_NAME[] = "InGameLoadingScreen";
// A screen split into _2D and _3D is two scenes with separate names and enumerators.
// ApplicationStateToSceneEnum lists both halves for HUBState, but just the 3D half of the team
// order screen for TeamDeploymentState.
inline constexpr char HUB_SCREEN_2D_SCENE_NAME[] = "HUBScreen_2D";
inline constexpr char HUB_SCREEN_3D_SCENE_NAME[] = "HUBScreen_3D";
inline constexpr char SOLDIER_SHEET_SCREEN_2D_SCENE_NAME[] = "SoldierSheetScreen_2D";
inline constexpr char SOLDIER_SHEET_SCREEN_3D_SCENE_NAME[] = "SoldierSheetScreen_3D";
inline constexpr char SOLDIER_COLLECTION_SCREEN_SCENE_NAME[] = "SoldierCollectionScreen";
inline constexpr char PICK_TEAM_ORDER_SCREEN_2D_SCENE_NAME[] = "PickTeamOrderScreen_2D";
inline constexpr char PICK_TEAM_ORDER_SCREEN_3D_SCENE_NAME[] = "PickTeamOrderScreen_3D";
inline constexpr char FIND_ITEM_SCREEN_SCENE_NAME[] = "FindItemScreen";
inline constexpr char CAMPAIGN_CHOICE_SCREEN_SCENE_NAME[] = "CampaignChoiceScreen";
inline constexpr char MISSION_CHOICE_SCREEN_SCENE_NAME[] = "MissionChoiceScreen";
inline constexpr char REWARD_SCREEN_2D_SCENE_NAME[] = "RewardScreen_2D";
inline constexpr char REWARD_SCREEN_3D_SCENE_NAME[] = "RewardScreen_3D";
inline constexpr char PLAYER_LEVEL_UP_SCREEN_SCENE_NAME[] = "PlayerLevelUpScreen";
inline constexpr char TIMELINE_SCREEN_SCENE_NAME[] = "TimelineScreen";
inline constexpr char TIMELINE_UNLOCKS_SCREEN_SCENE_NAME[] = "TimelineUnlocksScreen";
inline constexpr char STORE_SCREEN_SCENE_NAME[] = "StoreScreen";
inline constexpr char STORE_CONTENT_SCREEN_SCENE_NAME[] = "StoreContentScreen";
inline constexpr char OFFER_PURCHASED_SCREEN_SCENE_NAME[] = "OfferPurchasedScreen";
inline constexpr char OBJECTIVE_SCREEN_SCENE_NAME[] = "ObjectiveScreen";
inline constexpr char SETTINGS_SCREEN_SCENE_NAME[] = "SettingsScreen";
inline constexpr char WEAPON_CHANGE_SCREEN_3D_SCENE_NAME[] = "WeaponChangeScreen_3D";
inline constexpr char WEAPON_CHANGE_SCREEN_2D_SCENE_NAME[] = "WeaponChangeScreen_2D";
inline constexpr char NEW_SOLDIER_AVAILABLE_SCREEN_3D_SCENE_NAME[] = "NewSoldierAvailableScreen_3D";
inline constexpr char NEW_SOLDIER_AVAILABLE_SCREEN_2D_SCENE_NAME[] = "NewSoldierAvailableScreen_2D";
inline constexpr char INBOX_SCREEN_SCENE_NAME[] = "InboxScreen";
inline constexpr char GUILD_TEST_SCREEN_SCENE_NAME[] = "GuildTestScreen";
// HUB is in capitals here and in "HUBScreen_2D", but not in "HubContext" or "PvpHubScreen". The
// names are looked up as text, so the case has to be kept.
inline constexpr char GUILDHUB_SCREEN_SCENE_NAME[] = "GuildHUBScreen";
inline constexpr char GUILD_ENLISTMENT_COLLECTION_SCREEN_SCENE_NAME[] = "GuildEnlistmentCollectionScreen";
inline constexpr char PLAYER_PROFILE_SCREEN_SCENE_NAME[] = "PlayerProfileScreen";
inline constexpr char GUILD_INFO_SCREEN_SCENE_NAME[] = "GuildInfoScreen";
inline constexpr char GUILD_WAR_CHOICE_SCREEN_SCENE_NAME[] = "GuildWarChoiceScreen";
inline constexpr char GUILD_WAR_HEADER_SCREEN_SCENE_NAME[] = "GuildWarHeaderScreen";
inline constexpr char GPVP_ENLISTMENT_SCREEN_SCENE_NAME[] = "GPVPEnlistmentScreen";
inline constexpr char GACHA_SEQUENCE_SCREEN_3D_SCENE_NAME[] = "GachaSequenceScreen_3D";
inline constexpr char GACHA_CONTENT_SCREEN_SCENE_NAME[] = "GachaContentScreen";
inline constexpr char GACHA_PURCHASED_SCREEN_SCENE_NAME[] = "GachaPurchasedScreen";
inline constexpr char GACHA_SOLDIER_SCREEN_3D_SCENE_NAME[] = "GachaSoldierScreen_3D";
inline constexpr char GACHA_SOLDIER_SCREEN_2D_SCENE_NAME[] = "GachaSoldierScreen_2D";
inline constexpr char PVP_HUB_SCREEN_SCENE_NAME[] = "PvpHubScreen";
inline constexpr char MANUAL_SETUP_SCENE_NAME[] = "ManualSetup";
inline constexpr char GOD_MODE_SCENE_NAME[] = "GodMode";
inline constexpr char CREDITS_SCREEN_SCENE_NAME[] = "CreditsScreen";
inline constexpr char RESTART_BUTTON_SCREEN_SCENE_NAME[] = "RestartButtonScreen";
inline constexpr char TEAM_DEPLOYMENT_SCREEN_SCENE_NAME[] = "TeamDeploymentScreen";

// Names without a SceneNameEnum of their own
inline constexpr char SOLDIER_SHEET_SCENE_NAME[] = "SoldierSheet";
// This name has no row in SceneEnumToSceneName although it is one of COMMON_SCENES_NAMES, so code
// that goes through the common scenes cannot count on an enumerator for each.
inline constexpr char VIDEO_PLAYER_SCENE_NAME[] = "VideoPlayer";
// The text equals RESTART_BUTTON_SCREEN_SCENE_NAME, so looking it up in SceneNameToSceneEnum leads
// to RESTART_BUTTON_SCREEN.
inline constexpr char RESTART_DEBUG_SCENE_NAME[] = "RestartButtonScreen";

/// These stay loaded for the whole run.
inline constexpr std::array<const char*, 5> COMMON_SCENES_NAMES{
    POP_UPS_SCENE_NAME,      HEADER_SCENE_NAME, TUTORIAL_SCENE_NAME, IN_GAME_LOADING_SCREEN_SCENE_NAME,
    VIDEO_PLAYER_SCENE_NAME,
};

/// An arena's scene: its ArenaType name in title case ("Warehouse" for WAREHOUSE), or NEW_YORK_SCENE_NAME.
std::string ArenaSceneName(ArenaType arena);

// The arena rows are generated from ArenaType and the others come from the constants above:
// NEW_YORK gives "NYC_Arena" and HEADER gives "Header".
const OrderedMap<SceneNameEnum, std::string>& SceneEnumToSceneName();
// The key is the scene's text and not the enumerator's name, so "Popup" leads to POP_UPS.
const OrderedMap<std::string, SceneNameEnum>& SceneNameToSceneEnum();

/// The scenes that each application state shows, by the name of the state's class.
const OrderedMap<std::string, std::vector<SceneNameEnum>>& ApplicationStateToSceneEnum();

// This is a range test, so it holds as long as SceneNameEnum declares the arenas in one unbroken
// block from WAREHOUSE to BUNKER, both included. An arena declared outside that block could still
// have a name in the table but would not count as one here.
constexpr bool IsArena(SceneNameEnum scene)
{
    return scene >= SceneNameEnum::WAREHOUSE && scene <= SceneNameEnum::BUNKER;
}

// Depends on declaration order in the same way as IsArena: the templates have to lie together from
// TEMPLATE__SANDBOX to TEMPLATE_11. A further template placed after the last one would be left out
// until the upper bound is moved.
constexpr bool IsTemplate(SceneNameEnum scene)
{
    return scene >= SceneNameEnum::TEMPLATE__SANDBOX && scene <= SceneNameEnum::TEMPLATE_11;
}

} // namespace Halberd::SceneHelper
