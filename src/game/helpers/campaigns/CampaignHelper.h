#pragma once

#include "base/containers/OrderedMap.h"
#include "base/object/Ref.h"
#include "game/data/campaigns/MissionAvailability.h"

#include <limits>

namespace Halberd {
class CampaignsConfigModel;
class DateModel;
class EventConfig;
class EventMissionConfig;
class EventModel;
class MissionConfig;
class PlayerProgressionModel;
} // namespace Halberd

/// The rules of every screen that offers a mission of a campaign or of an event.
namespace Halberd::CampaignHelper {

inline constexpr int OBJECTIF_PER_MISSION = 3;
inline constexpr int UNLIMITED_RUNS = std::numeric_limits<int>::max();
inline constexpr char MISSION_THAT_UNLOCKED_HARD_MODE[] = "NORMAL_02_06";

/// 0 until the parser has met that mission.
uint32_t MissionIdThatUnlockedHardMode();
void SetMissionIdThatUnlockedHardMode(uint32_t missionId);

/// CALL_TO_ACTION when the mission can be played. NORMAL means that the day's attempts are used up.
MissionAvailability GetNbMissionsPossible(const PlayerProgressionModel& player, const CampaignsConfigModel& campaigns,
                                          uint32_t missionId);
MissionAvailability GetNbMissionsPossible(const PlayerProgressionModel& player, const EventModel& events,
                                          uint32_t missionId);

/// A mission with a daily limit whose runs today have reached it. A mission with no limit (0 attempts) never is.
bool AreAttemptsExhausted(const MissionConfig& mission, const PlayerProgressionModel& player);

/// NORMAL with a count above 0 when the mission can be auto-won, and LOCK until all its stars are won.
MissionAvailability GetNbAutoWinPossible(const PlayerProgressionModel& player, const CampaignsConfigModel& campaigns,
                                         uint32_t missionId);
MissionAvailability GetNbAutoWinPossible(const PlayerProgressionModel& player, const EventModel& events,
                                         const EventConfig& event, uint32_t missionId);

bool HasBeenCompleted(const PlayerProgressionModel& player, const EventMissionConfig& mission);

/// The event has not closed, and the player has an attempt.
bool IsEventPlayable(const EventConfig* event, const DateModel& date, const PlayerProgressionModel& player);

/// Both count from 0: chapter 11 and mission 2 give "12-C". After "Z" come "AA", "AB" and so on.
std::string GetMissionName(int chapterId, int missionIndex);

/// A campaign's first chapter is open once the campaign is; any other once the player has reached it.
bool IsChapterUnlocked(uint32_t chapterId, const CampaignsConfigModel& campaigns, const PlayerProgressionModel& player);

/// 0 when no campaign has the chapter.
uint32_t GetCampaignIdFromChapterId(const OrderedMap<uint32_t, std::vector<uint32_t>>& campaignIdToOrderedChapterIds,
                                    uint32_t chapterId);

} // namespace Halberd::CampaignHelper
