/*
 * Builds the lookup tables between scene enumerators, scene names and application states.
 * NameScenes collects the enum-to-name table from two literal lists, with the arena rows from
 * AddArenas added between them. SceneEnumToSceneName keeps the result and SceneNameToSceneEnum
 * inverts that same table, so the two directions cannot drift apart. ApplicationStateToSceneEnum
 * is a separate literal table that refers to scenes by enumerator. Each table is a static local,
 * built on the first call that needs it and shared by reference from then on.
 */
#include "game/helpers/scenes/SceneHelper.h"

#include "base/containers/Maps.h"
#include "base/text/Unicode.h"

namespace Halberd::SceneHelper {

using enum SceneNameEnum;

namespace {

using SceneNames = OrderedMap<SceneNameEnum, std::string>;

/// The arena block of SceneNameEnum bears the names of ArenaType, which numbers the same arenas.
void AddArenas(SceneNames& names)
{
    // Walking ArenaType instead of listing the arenas gives a new arena its row without a change
    // here, provided SceneNameEnum has an enumerator of the same name for ParseEnum to find.
    // WAREHOUSE, for instance, is parsed to the WAREHOUSE scene and paired with "Warehouse".
    for (const ArenaType arena : EnumValues<ArenaType>()) {
        // NONE has no scene; without this test it would be parsed as a scene enumerator and paired
        // with "None".
        if (arena != ArenaType::NONE) {
            names.Add(ParseEnum<SceneNameEnum>(EnumName(arena)), ArenaSceneName(arena));
        }
    }
}

// Gathers the pairs into one map and returns it by value, to fill the table in
// SceneEnumToSceneName. A new scene that is not an arena needs an enumerator, a name constant in
// the header and a row in one of the two lists.
SceneNames NameScenes()
{
    SceneNames names{
        {GAME, GAME_SCENE_NAME},
        {HUB_CONTEXT, HUB_CONTEXT_SCENE_NAME},
        {GAMEPLAY_STORY, GAMEPLAY_STORY_SCENE_NAME},
        {SANDBOX, SANDBOX_SCENE_NAME},
        {IN_BATTLE__CINEMATIC, IN_BATTLE__CINEMATIC_SCENE_NAME},
    };
    AddArenas(names);
    // These rows start as a map of their own and reach the result through the loop below, after
    // the arenas. None of their scenes appears in the first list, so the two lists never supply
    // two names for one scene.
    const SceneNames others{
        {TEMPLATE__SANDBOX, TEMPLATE__SANDBOX_SCENE_NAME},
        {TEMPLATE__ART_COVER, TEMPLATE__ART_COVER_SCENE_NAME},
        {TEMPLATE_01, TEMPLATE_01_SCENE_NAME},
        {TEMPLATE_02, TEMPLATE_02_SCENE_NAME},
        {TEMPLATE_03, TEMPLATE_03_SCENE_NAME},
        {TEMPLATE_04, TEMPLATE_04_SCENE_NAME},
        {TEMPLATE_05, TEMPLATE_05_SCENE_NAME},
        {TEMPLATE_06, TEMPLATE_06_SCENE_NAME},
        {TEMPLATE_07, TEMPLATE_07_SCENE_NAME},
        {TEMPLATE_08, TEMPLATE_08_SCENE_NAME},
        {TEMPLATE_09, TEMPLATE_09_SCENE_NAME},
        {TEMPLATE_10, TEMPLATE_10_SCENE_NAME},
        {TEMPLATE_11, TEMPLATE_11_SCENE_NAME},
        {POP_UPS, POP_UPS_SCENE_NAME},
        {HEADER, HEADER_SCENE_NAME},
        {TUTORIAL, TUTORIAL_SCENE_NAME},
        {IN_GAME_LOADING_SCREEN, IN_GAME_LOADING_SCREEN_SCENE_NAME},
        {HUB_SCREEN_2D, HUB_SCREEN_2D_SCENE_NAME},
        {HUB_SCREEN_3D, HUB_SCREEN_3D_SCENE_NAME},
        {SOLDIER_SHEET_SCREEN_2D, SOLDIER_SHEET_SCREEN_2D_SCENE_NAME},
        {SOLDIER_SHEET_SCREEN_3D, SOLDIER_SHEET_SCREEN_3D_SCENE_NAME},
        {SOLDIER_COLLECTION_SCREEN, SOLDIER_COLLECTION_SCREEN_SCENE_NAME},
        {PICK_TEAM_ORDER_SCREEN_2D, PICK_TEAM_ORDER_SCREEN_2D_SCENE_NAME},
        {PICK_TEAM_ORDER_SCREEN_3D, PICK_TEAM_ORDER_SCREEN_3D_SCENE_NAME},
        {FIND_ITEM_SCREEN, FIND_ITEM_SCREEN_SCENE_NAME},
        {CAMPAIGN_CHOICE_SCREEN, CAMPAIGN_CHOICE_SCREEN_SCENE_NAME},
        {MISSION_CHOICE_SCREEN, MISSION_CHOICE_SCREEN_SCENE_NAME},
        {REWARD_SCREEN_2D, REWARD_SCREEN_2D_SCENE_NAME},
        {REWARD_SCREEN_3D, REWARD_SCREEN_3D_SCENE_NAME},
        {PLAYER_LEVEL_UP_SCREEN, PLAYER_LEVEL_UP_SCREEN_SCENE_NAME},
        {TIMELINE_SCREEN, TIMELINE_SCREEN_SCENE_NAME},
        {TIMELINE_UNLOCKS_SCREEN, TIMELINE_UNLOCKS_SCREEN_SCENE_NAME},
        {STORE_SCREEN, STORE_SCREEN_SCENE_NAME},
        {STORE_CONTENT_SCREEN, STORE_CONTENT_SCREEN_SCENE_NAME},
        {OFFER_PURCHASED_SCREEN, OFFER_PURCHASED_SCREEN_SCENE_NAME},
        {OBJECTIVE_SCREEN, OBJECTIVE_SCREEN_SCENE_NAME},
        {SETTINGS_SCREEN, SETTINGS_SCREEN_SCENE_NAME},
        {WEAPON_CHANGE_SCREEN_3D, WEAPON_CHANGE_SCREEN_3D_SCENE_NAME},
        {WEAPON_CHANGE_SCREEN_2D, WEAPON_CHANGE_SCREEN_2D_SCENE_NAME},
        {NEW_SOLDIER_AVAILABLE_SCREEN_3D, NEW_SOLDIER_AVAILABLE_SCREEN_3D_SCENE_NAME},
        {NEW_SOLDIER_AVAILABLE_SCREEN_2D, NEW_SOLDIER_AVAILABLE_SCREEN_2D_SCENE_NAME},
        {INBOX_SCREEN, INBOX_SCREEN_SCENE_NAME},
        {GUILD_TEST_SCREEN, GUILD_TEST_SCREEN_SCENE_NAME},
        {GUILDHUB_SCREEN, GUILDHUB_SCREEN_SCENE_NAME},
        {GUILD_ENLISTMENT_COLLECTION_SCREEN, GUILD_ENLISTMENT_COLLECTION_SCREEN_SCENE_NAME},
        {PLAYER_PROFILE_SCREEN, PLAYER_PROFILE_SCREEN_SCENE_NAME},
        {GUILD_INFO_SCREEN, GUILD_INFO_SCREEN_SCENE_NAME},
        {GUILD_WAR_CHOICE_SCREEN, GUILD_WAR_CHOICE_SCREEN_SCENE_NAME},
        {GUILD_WAR_HEADER_SCREEN, GUILD_WAR_HEADER_SCREEN_SCENE_NAME},
        {GPVP_ENLISTMENT_SCREEN, GPVP_ENLISTMENT_SCREEN_SCENE_NAME},
        {GACHA_SEQUENCE_SCREEN_3D, GACHA_SEQUENCE_SCREEN_3D_SCENE_NAME},
        {GACHA_CONTENT_SCREEN, GACHA_CONTENT_SCREEN_SCENE_NAME},
        {GACHA_PURCHASED_SCREEN, GACHA_PURCHASED_SCREEN_SCENE_NAME},
        {GACHA_SOLDIER_SCREEN_3D, GACHA_SOLDIER_SCREEN_3D_SCENE_NAME},
        {GACHA_SOLDIER_SCREEN_2D, GACHA_SOLDIER_SCREEN_2D_SCENE_NAME},
        {PVP_HUB_SCREEN, PVP_HUB_SCREEN_SCENE_NAME},
        {MANUAL_SETUP, MANUAL_SETUP_SCENE_NAME},
        {GOD_MODE, GOD_MODE_SCENE_NAME},
        {CREDITS_SCREEN, CREDITS_SCREEN_SCENE_NAME},
        {RESTART_BUTTON_SCREEN, RESTART_BUTTON_SCREEN_SCENE_NAME},
        {TEAM_DEPLOYMENT_SCREEN, TEAM_DEPLOYMENT_SCREEN_SCENE_NAME},
    };
    for (const auto& [scene, name] : others) {
        names.Add(scene, name);
    }
    return names;
}

} // namespace

// Only the first character ends up in upper case. The whole tail is lowered, underscores stay and
// later words get no capital, so NEW_YORK would come out as "New_york" without its own branch.
std::string ArenaSceneName(ArenaType arena)
{
    if (arena == ArenaType::NEW_YORK) {
        return NEW_YORK_SCENE_NAME;
    }
    const std::string name = EnumName(arena);
    // On a one-character name substr(1) gives an empty tail, but on an empty name it throws
    // std::out_of_range, so the arena passed in must have a name.
    return Unicode::ToUpper(name.substr(0, 1)) + Unicode::ToLower(name.substr(1));
}

const OrderedMap<SceneNameEnum, std::string>& SceneEnumToSceneName()
{
    // The initialisation of a static local runs once, even when several threads arrive together,
    // and the map then lives until the program ends, so callers can hold on to the reference.
    static const SceneNames TABLE = NameScenes();
    return TABLE;
}

const OrderedMap<std::string, SceneNameEnum>& SceneNameToSceneEnum()
{
    // Calling SceneEnumToSceneName here makes sure that its table exists before it is inverted,
    // whichever of the two is asked for first. The inverted map holds one scene for a name, so
    // scene names have to stay distinct.
    static const auto TABLE = Invert(SceneEnumToSceneName());
    return TABLE;
}

const OrderedMap<std::string, std::vector<SceneNameEnum>>& ApplicationStateToSceneEnum()
{
    // The keys are plain text that the compiler does not tie to the state classes, so renaming a
    // class calls for the same change here. States may share scenes: StoreState and
    // StoreContentState both list the store and its content, while CyclicStoreState and
    // GachaStoreState list the store alone. TeamDeploymentState pairs its own screen with the 3D
    // team order screen, not the 2D one.
    static const OrderedMap<std::string, std::vector<SceneNameEnum>> TABLE{
        {"BattleState", {GAMEPLAY_STORY, IN_BATTLE__CINEMATIC}},
        {"SoldierSheetState", {SOLDIER_SHEET_SCREEN_2D, SOLDIER_SHEET_SCREEN_3D}},
        {"SoldierSheetActivatePopupState", {SOLDIER_SHEET_SCREEN_2D, SOLDIER_SHEET_SCREEN_3D}},
        {"SoldierCollectionState", {SOLDIER_COLLECTION_SCREEN}},
        {"TeamDeploymentState", {TEAM_DEPLOYMENT_SCREEN, PICK_TEAM_ORDER_SCREEN_3D}},
        {"HUBState", {HUB_SCREEN_2D, HUB_SCREEN_3D}},
        {"FindItemState", {FIND_ITEM_SCREEN}},
        {"DailyCampaignChoiceState", {CAMPAIGN_CHOICE_SCREEN}},
        {"EventCampaignChoiceState", {CAMPAIGN_CHOICE_SCREEN}},
        {"EventChildCampaignChoiceState", {CAMPAIGN_CHOICE_SCREEN}},
        {"PVECampaignChoiceState", {CAMPAIGN_CHOICE_SCREEN}},
        {"RewardBattleEventState", {REWARD_SCREEN_2D, REWARD_SCREEN_3D}},
        {"RewardBattleGuildEnlistmentState", {REWARD_SCREEN_2D, REWARD_SCREEN_3D}},
        {"RewardBattleGuildPVPState", {REWARD_SCREEN_2D, REWARD_SCREEN_3D}},
        {"RewardBattlePVEState", {REWARD_SCREEN_2D, REWARD_SCREEN_3D}},
        {"RewardBattlePVPState", {REWARD_SCREEN_2D, REWARD_SCREEN_3D}},
        {"PlayerLevelUpState", {PLAYER_LEVEL_UP_SCREEN}},
        {"TimelineState", {TIMELINE_SCREEN, TIMELINE_UNLOCKS_SCREEN}},
        {"TimelineUnlocksState", {TIMELINE_SCREEN, TIMELINE_UNLOCKS_SCREEN}},
        {"CyclicStoreState", {STORE_SCREEN}},
        {"GachaStoreState", {STORE_SCREEN}},
        {"StoreState", {STORE_SCREEN, STORE_CONTENT_SCREEN}},
        {"StoreContentState", {STORE_SCREEN, STORE_CONTENT_SCREEN}},
        {"ObjectiveState", {OBJECTIVE_SCREEN}},
        {"SettingsState", {SETTINGS_SCREEN}},
        {"WeaponChangeState", {WEAPON_CHANGE_SCREEN_3D, WEAPON_CHANGE_SCREEN_2D}},
        {"NewSoldierAvailableState", {NEW_SOLDIER_AVAILABLE_SCREEN_3D, NEW_SOLDIER_AVAILABLE_SCREEN_2D}},
        {"InboxState", {INBOX_SCREEN}},
        {"GuildTestState", {GUILD_TEST_SCREEN}},
        {"GuildHUBState", {GUILDHUB_SCREEN}},
        {"GuildEnlistmentCollectionState", {GUILD_ENLISTMENT_COLLECTION_SCREEN}},
        {"PlayerProfileState", {PLAYER_PROFILE_SCREEN}},
        {"GuildInfoState", {GUILD_INFO_SCREEN}},
        {"GuildWarChoiceState", {GUILD_WAR_CHOICE_SCREEN, GUILD_WAR_HEADER_SCREEN}},
        {"GuildEnlistementMissionChoiceState", {GUILD_WAR_HEADER_SCREEN, MISSION_CHOICE_SCREEN}},
        {"GPVPEnlistmentState", {GUILD_WAR_HEADER_SCREEN, GPVP_ENLISTMENT_SCREEN}},
        {"DailyMissionChoiceState", {MISSION_CHOICE_SCREEN}},
        {"EventMissionChoiceState", {MISSION_CHOICE_SCREEN}},
        {"PVEMissionChoiceState", {MISSION_CHOICE_SCREEN}},
        {"OfferPurchasedState", {OFFER_PURCHASED_SCREEN}},
        {"GachaPurchasedState", {GACHA_SEQUENCE_SCREEN_3D, GACHA_PURCHASED_SCREEN}},
        {"GachaSequenceState", {GACHA_SEQUENCE_SCREEN_3D, GACHA_PURCHASED_SCREEN, GACHA_SOLDIER_SCREEN_2D}},
        {"GachaContentState", {GACHA_CONTENT_SCREEN}},
        {"GachaSoldierState", {GACHA_SOLDIER_SCREEN_3D}},
        {"SoloPVPMainState", {PVP_HUB_SCREEN}},
        {"CreditsState", {CREDITS_SCREEN}},
    };
    return TABLE;
}

} // namespace Halberd::SceneHelper
