/*
 * Builds the list that pairs each tracked event name with its type. The names sit in one constant
 * array whose order carries over to the result, behind two entries that have types of their own.
 * The rest share EventType::Custom, so only the name and the position tell them apart.
 */
#include "game/helpers/tracking/TrackingHelper.h"

#include <array>

namespace Halberd {
namespace {

/// In the order that the online services were given them first; they rely on it.
constexpr std::array<const char*, 59> CUSTOM_EVENT_NAMES = {
    "mobile.start",
    "mobile.stop",
    "player.info",
    "player.info_supported",
    "game.consentpopup_display",
    "game.consentpopup",
    "player.mode",
    "PLAYER_STATE_UPDATE",
    "PLAYER_ECO_STATE_UPDATE",
    "SOLDIER_STATE_UPDATE",
    "BATTLE_PVE_START",
    "BATTLE_PVE_END",
    "BATTLE_PVP_START",
    "BATTLE_PVP_END",
    "PROFILE_UPDATE",
    "ECO_CURRENCY",
    "ECO_ITEM",
    "UI_SCENE",
    "GUILD_CREATE",
    "GUILD_UPDATE",
    "GUILD_PVP_ENLISTMENT",
    "GUILD_PVP_ENLISTMENT_END",
    "GUILD_PVP_WAR_START",
    "GUILD_PVP_WAR_END",
    "STORE_EXIT",
    "STORE_OFFER_VIEW",
    "BATTLE_SIM",
    "MOTD_EXIT",
    "CONTEXT_OFFER_EXIT",
    "BLACK_MARKET",
    "NEW_SOLDIER_POPUP",
    "REWARD_GACHA_UPGRADE",
    "ORDER_UPDATE",
    "SETTING_UPDATE",
    "ACHIEVEMENT_STATE",
    "DAILY_ACTIVITIES",
    "INGAME_QUESTION",
    "GAME_RATING",
    "BATTLE_PERFORMANCE",
    "DAILY_REWARD",
    "INBOX_MESSAGE",
    "EXTERNAL_URL",
    "NETWORK_STATE",
    "LOADING_BUNDLES_START",
    "LOADING_BUNDLES",
    "LOADING_BATTLE",
    "LOADING_SCENE",
    "notification.open",
    "notification.send",
    "INTRO_VIDEO",
    "APPLICATION_STARTING_EVENT",
    "game.crash",
    "PROMPT_OFFER_EXIT",
    "BATTLE_CINEMATIC",
    "LOADING_KPI",
    "LOADING_GAME",
    "TUTORIAL_INFO",
    "LOADING_SERVER_CALL",
    "player.attpopup",
};

} // namespace

std::vector<EventTypeInfo> TrackingHelper::GetEventTypesForSaveGame()
{
    // These two come first and shift the array by two: "mobile.start", at index 0 there, lands at
    // index 2 here.
    std::vector<EventTypeInfo> table = {
        {EventType::GameStart, "game.start"},
        {EventType::PlayerStart, "player.start"},
    };
    // The loop covers the declared size of the array, so 59 has to change along with the names.
    // Too many names fail to compile, but too few leave null pointers at the end, which would be
    // added as events.
    for (const char* name : CUSTOM_EVENT_NAMES) {
        table.push_back({EventType::Custom, name});
    }
    return table;
}

} // namespace Halberd
