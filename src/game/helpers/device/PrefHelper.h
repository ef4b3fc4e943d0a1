/*
 * Gathers the names under which values are kept on the device, so that readers and writers share
 * one spelling. Most are complete keys; the patterns near the end hold a {0} that the Format
 * functions replace with an id or a message key. The quoted text is what identifies a stored
 * value, not the constant's name, and the two differ in several places. A constant can therefore
 * be renamed freely, but its text cannot.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The keys of the device's preferences. Changing one loses what players have stored under it.
namespace Halberd::PrefHelper {

// The version is part of the key, so v4 and v3 are two separate entries. Raising the number starts
// a new entry and leaves the old one in place.
inline constexpr char TUTORIALS[] = "RA1_QMVR_Tutorials_v4";
inline constexpr char TUTORIALS_PREV[] = "RA1_QMVR_Tutorials_v3";
inline constexpr char TUTORIAL_COMPLETE_STARTED[] = "RA1_QMVR_Tutorial_Complete_Started";
/// The soldiers and offers that a report of the forced tutorial's end told the server, until it accepts one.
inline constexpr char TUTORIAL_COMPLETE_REPORT[] = "RA1_QMVR_Tutorial_Complete_Report";
inline constexpr char TUTORIAL_COMPLETED[] = "RA1_QMVR_Tutorial_Completed";
inline constexpr char APP_STATE_CURRENT_ID[] = "RA1_QMVR_App_State_Current_ID";
inline constexpr char APP_STATE_HISTORY[] = "RA1_QMVR_App_State_History";
// This text is also the beginning of the two keys above, so matching keys by this prefix would
// catch all three.
inline constexpr char APP_STATE_MODELS[] = "RA1_QMVR_App_State";
/// This installation's own cipher of the tutorial record, when the deployment sets none.
inline constexpr char TUTORIAL_RECORD_KEY[] = "RA1_QMVR_Tutorial_Record_Key";
// Belongs with the key above: text encrypted with one pair of key and IV decrypts correctly only
// with that same pair.
inline constexpr char TUTORIAL_RECORD_IV[] = "RA1_QMVR_Tutorial_Record_IV";
inline constexpr char FORCE_INTRO_VIDEO[] = "RA1_QMVR_Force_Intro_Video";
inline constexpr char FAVORITE_LANG[] = "RA1_QMVR_Lang";
inline constexpr char FIRST_SESSION[] = "RA1_QMVR_First_Session";
// The stored name ends in Day, although the constant says DATE.
inline constexpr char FIRST_SESSION_DATE[] = "RA1_QMVR_First_Session_Day";
inline constexpr char PURCHASE_COUNT[] = "RA1_QMVR_Purchase_Count";
inline constexpr char IAP_SHOP_VISIT_COUNT[] = "RA1_QMVR_IAP_Shop_Visit_Count";
inline constexpr char SESSION_LAST_DATE[] = "RA1_QMVR_Session_Last_Date";
inline constexpr char SESSION_DAILY_COUNT[] = "RA1_QMVR_Session_Daily_Count";
// The stored names of this and the next key speak of personal offers and tracking ads. Search for
// those words, not the constants' names, when looking at a device's preferences.
inline constexpr char GDPR_ANALYTICS[] = "RA1_QMVR_GDPR_PERSONAL_OFFERS";
inline constexpr char GDPR_MARKETING[] = "RA1_QMVR_GDPR_TRACKING_ADS";
// Also the beginning of the key of RATING_POPULATION, so the two must be told apart by their full
// text.
inline constexpr char RATING[] = "RA1_QMVR_Rating";
inline constexpr char POPULATION[] = "RA1_QMVR_Population";
inline constexpr char RATING_POPULATION[] = "RA1_QMVR_Rating_Population";
inline constexpr char ORDER_POPULATION[] = "RA1_QMVR_Order_Population";
// Lacks the Population ending that the neighbouring population keys have.
inline constexpr char FAST_RPG_POPULATION[] = "RA1_QMVR_Fast_Rpg";
inline constexpr char CINEMATIC_POPULATION[] = "RA1_QMVR_Cinematic_Population";
inline constexpr char DOWNLOAD_POPULATION[] = "RA1_QMVR_Download_Population";
inline constexpr char DOWNLOAD_ALL_BUNDLES_POPULATION[] = "RA1_QMVR_Download_All_Bundles_Population";
inline constexpr char DOWNLOAD_ALL_FORCED_DONE[] = "RA1_QMVR_Download_All_Forced_Done";
inline constexpr char PLAYTIME[] = "RA1_QMVR_Playtime";
inline constexpr char MUSIC_VOLUME[] = "RA1_QMVR_MusicVolume";
inline constexpr char SFX_VOLUME[] = "RA1_QMVR_SfxVolume";
inline constexpr char NOTIFICATION_MASK[] = "RA1_QMVR_NotificationMask";
inline constexpr char COUNTRY[] = "RA1_QMVR_Country";
// The same text ends the key of DEFERRED_PROMPT_OFFER, where it is written out again. Changing it
// here does not change it there.
inline constexpr char PROMPT_OFFER_FORMAT_VERSION[] = "RA1_Version_2";
inline constexpr char DEFERRED_PROMPT_OFFER[] = "RA1_QMVR_PromptOffer_Deferred_RA1_Version_2";
// Carries no format version, unlike the deferred key, so a new version would not give it a new
// name.
inline constexpr char NEXTLOGIN_PROMPT_OFFER[] = "RA1_QMVR_PromptOffer_NextLogin";
inline constexpr char BADGE_NOTIFICATION[] = "RA1_QMVR_Badge_Notification";
inline constexpr char GPGS_POPUP_DISPLAYED[] = "RA1_QMVR_GPGS_POPUP_DISPLAYED";
inline constexpr char GPGS_SIGNEDIN[] = "RA1_QMVR_GPGS_SIGNEDIN";
inline constexpr char GC_SIGNEDIN[] = "RA1_QMVR_GC_SIGNEDIN";
inline constexpr char SOCIAL_SIGN_DISCARDED[] = "RA1_QMVR_SOCIAL_SIGN_DISCARDED";
inline constexpr char AUDIO_IS_SILENCED[] = "RA1_QMVR_Audio_Is_Silenced";
inline constexpr char CINEMATIC_ENABLE[] = "RA1_QMVR_CINEMATIC_ENABLE";
// The stored name has CINEMATIC in the singular, unlike the constant.
inline constexpr char ORDER_CINEMATICS_PLAYED[] = "RA1_QMVR_ORDER_CINEMATIC_PLAYED";
// Has no {0}, so it is not a pattern for FormatText as the templates below are.
inline constexpr char EVENT_ATTEMPT_REFRESH_PREFIX[] = "RA1_QMVR_Event_Attempt_Refresh";
inline constexpr char ALL_AUTO_MODE[] = "RA1_QMVR_All_Auto_Mode";
inline constexpr char APP_RATING_PROMPT_STATUS[] = "RA1_QMVR_APP_RATING_PROMPT_STATUS";
inline constexpr char APP_RATING_READY_TO_DISPLAY[] = "RA1_QMVR_APP_RATING_READY_TO_DISPLAY";
inline constexpr char QUALITY_SETTINGS_TARGET_LEVEL[] = "RA1_QMVR_QUALITY_SETTINGS_TARGET_LEVEL";
inline constexpr char QUALITY_SETTINGS_STATE[] = "RA1_QMVR_QUALITY_SETTINGS_STATE";
inline constexpr char QUALITY_SETTINGS_LEVEL[] = "RA1_QMVR_QUALITY_SETTINGS_LEVEL";
// From here on some keys have RA1_ without QMVR_. A filter on the longer prefix would miss them.
inline constexpr char SWITCHED_TO_VENNIC[] = "RA1_SWITCHED_TO_VENNIC";
inline constexpr char ABILITY_AUTO_MODE[] = "RA1_ABILITY_AUTO_MODE";
inline constexpr char BATTLE_SPEED_UP[] = "RA1_BATTLE_SPEED_UP";
inline constexpr char LAST_SELECTED_SOLDIER[] = "RA1_QMVR_LAST_SELECTED_SOLDIER";

/// What alone ties the device to its account: never log it.
inline constexpr char GUID[] = "GUID";

// Patterns of keys, one for each ability, boss, message or chapter.
inline constexpr char ABILITY_CINEMATIC_TEMPLATE[] = "RA1_ABILITY_CINEMATIC_{0}";
// The word TEMPLATE is part of the stored key: soldier 7 gives RA1_BOSS_CINEMATIC_TEMPLATE_7.
// Dropping it to match the ability pattern would lose what is stored.
inline constexpr char BOSS_CINEMATIC_TEMPLATE[] = "RA1_BOSS_CINEMATIC_TEMPLATE_{0}";
// Differs from the next pattern in its middle part, which keeps the two entries of one message
// apart.
inline constexpr char MOTD_VIEWED_DAY_TEMPLATE[] = "RA1_QMVR_MOTD_VIEWED_DAY_{0}";
inline constexpr char MOTD_VIEWS_COUNT_TEMPLATE[] = "RA1_QMVR_MOTD_VIEWS_COUNT_{0}";
inline constexpr char CHAPTER_CINEMATIC_TEMPLATE[] = "RA1_CHAPTER_CINEMATIC_{0}";

// Use the same function for reading and writing, so that both sides arrive at the same key.
std::string FormatAbilityCinematic(std::uint32_t abilityId);
std::string FormatBossCinematic(std::uint32_t soldierId);
std::string FormatMOTDViewsCount(std::string_view messageKey);

/// Empty for no chapter.
std::string FormatChapterCinematic(std::optional<std::uint32_t> chapterId);

/// Counts up, or stores `startValue` if the key is new, and saves at once.
void IncrementInt(std::string_view key, int startValue);

} // namespace Halberd::PrefHelper
