#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The placeholders of the translated texts, and the pieces from which text keys are put together.
namespace Halberd::LocalizationHelper {

// Placeholders
inline constexpr char PLAYER_LEVEL[] = "{:PlayerLevel}";
inline constexpr char COMPLETION_PERCENTAGE[] = "{:CompletionPercentage}";
inline constexpr char GATING_CONDITION[] = "{:GatingCondition}";
inline constexpr char GATING_VALUE[] = "{:GatingValue}";
inline constexpr char SOLDIER_LEVEL[] = "{:SoldierLevel}";
inline constexpr char SOLDIER_RANK[] = "{:SoldierRank}";
inline constexpr char SOLDIER_GEAR_GRADE[] = "{:SoldierGearGrade}";
inline constexpr char SOLDIER_GEAR_SLOT[] = "{:SoldierGearSlot}";
inline constexpr char REMAINING_ATTEMPTS[] = "{:RemainingAttempts}";
inline constexpr char TIMER[] = "{:Timer}";
inline constexpr char QUANTITY[] = "{:Quantity}";
inline constexpr char ITEM_NAME[] = "{:ItemName}";
inline constexpr char GAME_MODE[] = "{:GameMode}";
inline constexpr char PLAYER_ORDER[] = "{:PlayerOrder}";
inline constexpr char PLAYER_ORDER_RANK[] = "{:PlayerOrderRank}";
inline constexpr char RANK[] = "{:Rank}";
inline constexpr char PLAYER_NAME[] = "{:PlayerName}";
inline constexpr char CHAPTER_NUMBER[] = "{:ChapterNumber}";
inline constexpr char SOLDIER_NAME[] = "{:SoldierName}";
inline constexpr char SOLDIER_FIRST_NAME[] = "{:FirstName}";
inline constexpr char SOLDIER_SECOND_NAME[] = "{:SecondName}";
inline constexpr char INT_DIFF_THREE_DIGITS[] = "{:IntDiffThreeDigits}";
inline constexpr char REWARD_COUNT[] = "{:RewardCount}";
inline constexpr char INDEX[] = "{:Index}";
inline constexpr char NUMBER[] = "{:Number}";
inline constexpr char POSITION[] = "{:Position}";
inline constexpr char GATING_COUNT_CONDITION[] = "{:TeamSize}";
inline constexpr char LANGUAGE[] = "{:Lang}";
inline constexpr char BAN_REASON[] = "{:BanReason}";
inline constexpr char BAN_END_TIME[] = "{:BanEndTime}";
inline constexpr char FACTION_OR_TRAIT[] = "{:FactionOrTrait}";
inline constexpr char ACTIVE_GUILDS_COUNT[] = "{:NumActiveGuilds}";
inline constexpr char LABEL[] = "{:Label}";
inline constexpr char VALUE[] = "{:Value}";

// Pieces of keys
inline constexpr char SUFFIX_DESCRIPTION[] = "_DESCRIPTION";
inline constexpr char SUFFIX_EVENT_HEADER_TITLE[] = "_EVENT_TITLE";
inline constexpr char EVENT_TYPE_NAME[] = "EVENT_TYPE_NAME_";
inline constexpr char CAMPAIGN_TITLE[] = "CAMPAIGN_TITLE_";
inline constexpr char CAMPAIGN_SUBTITLE[] = "CAMPAIGN_SUBTITLE_";
inline constexpr char ARENA_DEFINE_NAME[] = "ARENA_DEFINE_NAME_";
inline constexpr char GATING_TYPE_NAME[] = "GATING_TYPE_";
inline constexpr char WEAPON_TIER[] = "WEAPON_TIER_";
inline constexpr char STORE_CATEGORY_NAME[] = "STORE_OFFER_CATEGORY_";
inline constexpr char COUNTRY_NAME[] = "GUILD_ADVANCED_SEARCH_DESCRIPTION_";

/// The key of the text that says how often an offer comes back, given its period in hours.
std::string GetStoreFrequencyKey(int refreshValue);

/// A value after its label, "Order 1: Focus fire", with the colon and spaces of the current culture: French puts a
/// space before the colon, Japanese and Chinese a full-width colon and no space.
std::string WithLabel(std::string_view label, std::string_view value);

/// Turns each backslash before an "n" or "N", with the spaces that follow, into a line feed.
std::string ConvertToMultiline(std::string_view rawText);

/// The names of a text's placeholders, in order: "{:PlayerLevel}" gives "PlayerLevel".
std::vector<std::string> FindArgumentNames(std::string_view text);

} // namespace Halberd::LocalizationHelper
