#pragma once

#include "engine/online/OnlineServices.h"

namespace Halberd {

/// The names under which the online services know the tracked events, and those of the loading times.
namespace TrackingHelper {

// A battle's loading time is "BATTLE_" and its mode.
inline constexpr const char* LOADING_TIMES_LOADING_GAME = "LOADING_GAME";
inline constexpr const char* LOADING_TIMES_STORE = "STORE";
inline constexpr const char* LOADING_TIMES_GACHA_STORE = "GACHA_STORE";
inline constexpr const char* LOADING_TIMES_PURCHASE_ITEM = "PURCHASE_ITEM";
inline constexpr const char* LOADING_TIMES_SOLDIER_SHEET = "SOLDIER_SHEET";
inline constexpr const char* LOADING_TIMES_LEADERBOARD = "LEADERBOARD";
inline constexpr const char* LOADING_TIMES_BACK_TO_HUB = "BACK_TO_HUB";
inline constexpr const char* LOADING_TIMES_CLAIM_REWARD = "CLAIM_REWARD";
inline constexpr const char* LOADING_TIMES_FIND_OPONENT = "FIND_OPONEN";
inline constexpr const char* LOADING_TIMES_FIND_NEW_OPONENT = "FIND_NEW_OPONENT";
inline constexpr const char* LOADING_TIMES_VICTORY_SCREEN = "VICTORY_SCREEN";

/// The 61 tracked events, built anew on each call: the game's start, the player's start, then the game's own.
std::vector<EventTypeInfo> GetEventTypesForSaveGame();

} // namespace TrackingHelper
} // namespace Halberd
