/*
 * Keeps the sheet and column names of the campaign file in one place, grouped by subject. Several
 * values come in two columns, a plain one and a _CRC one, and the constants do not name such pairs
 * in one uniform way, so check the text before choosing one. A changed string here needs the same
 * change in the file.
 */
#pragma once

#include "base/Namespaces.h"

/// The sheets and columns of the campaign file.
namespace Halberd::CampaignHelper {

// Sheets
inline constexpr char CAMPAIGN_ROOT[] = "PvE_Campaign_Converter";
inline constexpr char CHAPTERS_ROOT[] = "PvE_Chapter_Converter";
inline constexpr char CHAPTERS_PARAMS[] = "PvE_Chapter_Params";
inline constexpr char MISSIONS_ROOT[] = "PvE_Mission_Converter";

// Campaigns
inline constexpr char CAMPAIGN_ID[] = "Campaign_ID";
inline constexpr char CAMPAIGN_CRC_ID[] = "Campaign_ID_CRC";
inline constexpr char CAMPAIGN_NAME[] = "Campaign_Name";
inline constexpr char CAMPAIGN_INDEX[] = "Index";
inline constexpr char CAMPAIGN_ICON[] = "Icon";
inline constexpr char CAMPAIGN_VISIBLE[] = "Visible";
inline constexpr char CAMPAIGN_DISPLAY_IN_HUB[] = "Display_In_Hub";

// Chapters
inline constexpr char CHAPTER_ID_REFERENCE[] = "Chapter_ID";
// For chapters the short constant is the CRC column and CHAPTER_ID_REFERENCE the plain one. For
// campaigns it is the other way round, with CAMPAIGN_ID plain and CAMPAIGN_CRC_ID the CRC.
inline constexpr char CHAPTER_ID[] = "Chapter_ID_CRC";
inline constexpr char CHAPTER_NAME[] = "Chapter_Name";
inline constexpr char CHAPTER_DESC[] = "Chapter_Desc";
inline constexpr char CHAPTER_DIFFICULTY[] = "Chapter_Difficulty";
inline constexpr char CHAPTER_REWARD_REFERENCE[] = "Completion_Reward";
inline constexpr char CHAPTER_REWARD[] = "Completion_Reward_CRC";
inline constexpr char LEVEL_NEEDED[] = "Level_Needed";
// Same text as CAMPAIGN_INDEX; the sheet being read decides whose index it is.
inline constexpr char INDEX[] = "Index";
inline constexpr char OUTRO_VIDEO[] = "Outro_Video";

// Gatings
inline constexpr char PARAM_GATING_TYPE[] = "Type_Gating";
inline constexpr char PARAM_GATING_OBEDIANCE[] = "Obey_Gating";
inline constexpr char PARAM_GATING_TYPE_PARAM[] = "Type_Param";
// This column and Stat_Boost_CRC hold CRCs, though their constants do not say so.
inline constexpr char PARAM_GATING_VALUE[] = "Value_Param_CRC";
inline constexpr char PARAM_STAT[] = "Stat_Boost_CRC";
inline constexpr char PARAM_BOOST[] = "Value_Boost";
inline constexpr char PARAM_IS_STACKING[] = "Stacking";

// Missions
inline constexpr char CHAPTER[] = "Chapter_CRC";
inline constexpr char MISSION_ID_REFERENCE[] = "Mission_ID";
// Follows the chapters' pattern: MISSION_ID is the CRC column and MISSION_ID_REFERENCE the plain
// one.
inline constexpr char MISSION_ID[] = "Mission_ID_CRC";
inline constexpr char MISSION_NAME[] = "Mission_Name";
inline constexpr char MISSION_ATTEMPTS[] = "Attempts";
inline constexpr char PRICE[] = "Entry_Price";
inline constexpr char SIMULATION_PRICE[] = "Simulation_Cost";
inline constexpr char BATTLE_ID[] = "Battle";
inline constexpr char ENVIRONMENT[] = "Environment";
inline constexpr char MISSION_TIMER[] = "Mission_Timer";
inline constexpr char SURPRISE_WAVE[] = "Surprise_Wave";
// Lower case, unlike the columns around it.
inline constexpr char ORDER[] = "order";
inline constexpr char MISSION_OBJECTIVE_TIMER_VALUE[] = "Objective_Timer_Value";
inline constexpr char MISSION_REWARD_REFERENCE[] = "Reward";
inline constexpr char MISSION_REWARD[] = "Reward_CRC";
inline constexpr char SUPERVISOR[] = "Supervisor";
inline constexpr char INTRO[] = "Intro";
inline constexpr char OUTRO[] = "Outro";

} // namespace Halberd::CampaignHelper
